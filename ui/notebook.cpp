#include "ui/notebook.h"

#include <commctrl.h>

#include "platform/win32/wide_text.h"

namespace vantrel::ui {

void Notebook::Create(Container& parent, const CreateArgs& args, const Options& options) {
  captions_ = options.captions;
  CreateWindowOf(parent, args,
                 {.system_class = WC_TABCONTROLW,
                  .style = WS_TABSTOP | WS_CLIPSIBLINGS | TCS_FOCUSONBUTTONDOWN,
                  .subclass = true});
  // Narrow tab padding: all four captions fit on one row of the window's width.
  SendMessageW(hwnd(), TCM_SETPADDING, 0, MAKELPARAM(parent.metrics().Scale(1), parent.metrics().Scale(3)));
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    std::wstring caption = platform::win32::Utf16Replacing(captions_[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(hwnd(), TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  // The pages are siblings laid over the tabs' display area, above the tab control.
  const RECT area = PageArea();
  for (std::size_t i = 0; i < captions_.size(); ++i) {
    auto page = std::make_unique<Panel>();
    page->CreateAt(parent, area);
    page->SetVisible(i == 0);
    pages_.push_back(std::move(page));
  }
  SetWindowPos(hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

RECT Notebook::PageArea() const {
  RECT area = BoundsInParent();
  SendMessageW(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  return area;
}

void Notebook::SelectPage(int index) {
  if (index == index_ || index < 0 || index >= PageCount()) return;
  if (on_changing) on_changing(index);
  SendMessageW(hwnd(), TCM_SETCURSEL, index, 0);
  ShowPage(index);
}

void Notebook::ShowPage(int index) {
  const bool focus_was_on_page = pages_[index_]->HasFocus();
  index_ = index;
  for (int i = 0; i < PageCount(); ++i) pages_[i]->SetVisible(i == index);
  if (focus_was_on_page) Focus();
}

std::optional<LRESULT> Notebook::OnReflected(UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lparam)->code != TCN_SELCHANGE) {
    return std::nullopt;
  }
  // The tab strip has already moved; the page follows once the handler has heard of it.
  const int index = static_cast<int>(SendMessageW(hwnd(), TCM_GETCURSEL, 0, 0));
  if (index != index_) {
    if (on_changing) on_changing(index);
    ShowPage(index);
  }
  return 0;
}

bool Notebook::OnMnemonic(char letter) {
  for (int i = 0; i < PageCount(); ++i) {
    if (letter != 0 && MnemonicOf(captions_[i]) == letter) {
      SelectPage(i);
      return true;
    }
  }
  return false;
}

std::optional<LRESULT> Notebook::HandleMessage(UINT message, WPARAM wparam, LPARAM) {
  // The strip uses arrows but no typed character, so a plain letter is a mnemonic (the system's
  // tab control claims characters too).
  if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
  if (message == WM_WINDOWPOSCHANGED) {
    // The pages follow when the window grows the strip (the system's handling comes after).
    const RECT area = PageArea();
    for (const auto& page : pages_) page->MoveTo(area);
    return std::nullopt;
  }
  if (message != WM_KEYDOWN || PageCount() == 0) return std::nullopt;
  switch (wparam) {
    case VK_LEFT:
    case VK_UP: SelectPage((index_ + PageCount() - 1) % PageCount()); return 0;
    case VK_RIGHT:
    case VK_DOWN: SelectPage((index_ + 1) % PageCount()); return 0;
    default: return std::nullopt;
  }
}

}  // namespace vantrel::ui
