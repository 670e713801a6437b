#pragma once
// The band under a saved picture that says what it shows: the headline in bold, then the lines
// that name what differs and the machine, each wrapped at the picture's width. Measured in the
// font it is drawn in, so it always holds its text.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrel::results_app {

// The band's height for `lines` across `width` pixels in `font`, drawn in `dc`; 0 for none.
int CaptionHeight(HDC dc, HFONT font, const std::vector<std::string>& lines, int width);
// Draws the band into `band`, which CaptionHeight measured.
void DrawCaption(HDC dc, HFONT font, const std::vector<std::string>& lines, const RECT& band);

}  // namespace vantrel::results_app
