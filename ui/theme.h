#pragma once
// The visual styles' drawing, for controls we draw ourselves: the theme's parts where visual
// styles are on, nothing (and the classic look) where they are off or uxtheme.dll is missing. The
// functions are looked up at first use, so that the program imports nothing from uxtheme.dll.
#include <windows.h>

#include <uxtheme.h>

#include "platform/win32/handles.h"

namespace vantrel::ui {

namespace theme_detail {
void Close(HTHEME theme);
}

// One class's theme data, closed with it.
using ThemeHandle =
    platform::win32::UniqueAny<platform::win32::handle_traits::NullInvalid<HTHEME, &theme_detail::Close>>;

// The theme of `theme_class` ("Toolbar", "Progress") for `window`; empty without visual styles.
ThemeHandle OpenTheme(HWND window, const wchar_t* theme_class);

// Draws a part of an open theme.
void DrawThemePart(HTHEME theme, HDC dc, int part, int state, const RECT& box);

}  // namespace vantrel::ui
