#include "ui/theme.h"

#include "platform/win32/system_function.h"

namespace vantrel::ui {
namespace {

struct ThemeFunctions {
  decltype(IsAppThemed)* is_app_themed = nullptr;
  decltype(OpenThemeData)* open = nullptr;
  decltype(CloseThemeData)* close = nullptr;
  decltype(DrawThemeBackground)* draw_background = nullptr;
};

template <typename Function>
Function* FindThemeFunction(const char* name) {
  FARPROC found = platform::win32::FindSystemFunction("uxtheme.dll", name);
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(found));
}

// All null where any is missing.
const ThemeFunctions& Themes() {
  static const ThemeFunctions functions = [] {
    ThemeFunctions found{FindThemeFunction<decltype(IsAppThemed)>("IsAppThemed"),
                         FindThemeFunction<decltype(OpenThemeData)>("OpenThemeData"),
                         FindThemeFunction<decltype(CloseThemeData)>("CloseThemeData"),
                         FindThemeFunction<decltype(DrawThemeBackground)>("DrawThemeBackground")};
    if (!found.is_app_themed || !found.open || !found.close || !found.draw_background) return ThemeFunctions{};
    return found;
  }();
  return functions;
}

}  // namespace

void theme_detail::Close(HTHEME theme) { Themes().close(theme); }

ThemeHandle OpenTheme(HWND window, const wchar_t* theme_class) {
  const ThemeFunctions& themes = Themes();
  if (themes.is_app_themed == nullptr || !themes.is_app_themed()) return ThemeHandle{};
  return ThemeHandle(themes.open(window, theme_class));
}

void DrawThemePart(HTHEME theme, HDC dc, int part, int state, const RECT& box) {
  Themes().draw_background(theme, dc, part, state, &box, nullptr);
}

}  // namespace vantrel::ui
