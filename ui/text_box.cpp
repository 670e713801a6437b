#include "ui/text_box.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/win32/wide_text.h"
#include "ui/long_lines.h"

namespace vantrel::ui {
namespace {

// The widths of the first 1, 2, ... characters of `text` in `font`; empty when they cannot be measured.
std::vector<int> Extents(std::wstring_view text, HFONT font) {
  std::vector<int> extents(text.size());
  HDC dc = MeasuringDc();
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  const BOOL measured =
      GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), 0, nullptr, extents.data(), &size);
  SelectObject(dc, old);
  if (!measured) extents.clear();
  return extents;
}

int AverageCharWidth(HFONT font) {
  HDC dc = MeasuringDc();
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 6;
}

}  // namespace

void TextBox::Create(Container& parent, const CreateArgs& args) {
  content_ = args.text;
  CreateWindowOf(parent, args,
                 {.system_class = L"EDIT",
                  .style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                  .ex_style = WS_EX_CLIENTEDGE,
                  .subclass = true});
}

void TextBox::SetContent(const std::string& text) {
  content_ = text;
  Show();
}

int TextBox::FormattingWidth() const {
  RECT rect{};
  SendMessageW(hwnd(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  return rect.right - rect.left;
}

void TextBox::Show() {
  const std::wstring text = platform::win32::Utf16Replacing(content_);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
  shown_width_ = FormattingWidth();
  // Before the box has a size, as lines of about 80 characters: cheap to lay out again at its size.
  const int width = shown_width_ > 0 ? shown_width_ : 80 * AverageCharWidth(font);
  has_long_paragraph_ = false;
  // The edit control breaks lines at "\r\n" only.
  std::wstring shown;
  shown.reserve(text.size() + text.size() / 8);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(L'\n', start), text.size());
    const std::wstring_view paragraph = std::wstring_view(text).substr(start, end - start);
    if (start > 0) shown += L"\r\n";
    const std::vector<int> extents =
        paragraph.size() > long_lines::kLongParagraph ? Extents(paragraph, font) : std::vector<int>();
    if (extents.empty()) {
      shown += paragraph;
    } else {
      has_long_paragraph_ = true;
      std::size_t line = 0;
      for (const long_lines::LineBreak& at : long_lines::BreakLines(paragraph, extents, width)) {
        shown.append(paragraph.substr(line, at.at - line - (at.at_space ? 1 : 0))).append(L"\r\n");
        line = at.at;
      }
      shown += paragraph.substr(line);
    }
    start = end + 1;
  }
  SetWindowTextW(hwnd(), shown.c_str());
}

std::optional<LRESULT> TextBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_SIZE) return std::nullopt;
  const LRESULT result = DefaultProc(message, wparam, lparam);
  if (has_long_paragraph_ && FormattingWidth() != shown_width_) Show();
  return result;
}

}  // namespace vantrel::ui
