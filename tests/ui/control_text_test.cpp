// Texts outside the ANSI code page in every kind of control that carries one: what the program
// gives in UTF-8 is what Windows holds in UTF-16 (asked from outside with the wide calls), and what
// the program reads back is the same UTF-8 again. Under a single-byte code page, a control spoken
// to in ANSI shows UTF-8's bytes as other letters, and a letter the code page lacks as "?".
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/common_controls.h"
#include "ui/check_box.h"
#include "ui/check_list.h"
#include "ui/combo_box.h"
#include "ui/flat_button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/message_loop.h"
#include "ui/notebook.h"
#include "ui/text_box.h"

namespace vantrel::ui {
namespace {

// A level's name with a letter of Western Europe and two of Central Europe: "DM-Café Łódź".
constexpr const char* kUtf8 =
    "DM-Caf\xC3\xA9 \xC5\x81\xC3\xB3"
    "d\xC5\xBA";
constexpr const wchar_t* kUtf16 = L"DM-Caf\u00E9 \u0141\u00F3d\u017A";

std::wstring WindowTextOf(HWND hwnd) {
  std::wstring text(GetWindowTextLengthW(hwnd) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size())));
  return text;
}

std::wstring ComboItemOf(HWND combo, int index) {
  std::wstring text(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  text.resize(SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

std::wstring ListItemOf(HWND list, int index) {
  wchar_t buffer[256] = {};
  LVITEMW item{};
  item.pszText = buffer;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
  return buffer;
}

std::wstring TabCaptionOf(HWND tabs, int index) {
  wchar_t buffer[256] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer;
  item.cchTextMax = 256;
  SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
  return buffer;
}

// One of each control that carries a text, every text the same non-ASCII name.
class TextForm : public ui::Form {
 public:
  TextForm() {
    Create({.class_name = L"VantrelControlTextTest",
            .caption = kUtf8,
            .style = WS_OVERLAPPEDWINDOW,
            .position = {40, 40},
            .client_width = 400,
            .client_height = 300});
    label.Create(*this, {.text = kUtf8, .bounds = {8, 8}});
    check.Create(*this, {.text = kUtf8, .bounds = {8, 28, 160, 17}}, {});
    button.Create(*this, {.text = kUtf8, .bounds = {8, 50, 160, 23}});
    combo.Create(*this, {.bounds = {8, 80, 160, 0}}, {.items = {"DM-Deck", kUtf8}, .selected = 1});
    list.Create(*this, {.bounds = {8, 110, 160, 60}});
    list.Add(kUtf8, true);
    text.Create(*this, {.bounds = {8, 180, 160, 40}});
    text.SetContent(kUtf8);
    tabs.Create(*this, {.bounds = {200, 8, 190, 100}}, {.captions = {kUtf8}});
    Show();
  }
  ~TextForm() override { Destroy(); }

  ui::Label label;
  ui::CheckBox check;
  ui::FlatButton button;
  ui::ComboBox combo;
  ui::CheckList list;
  ui::TextBox text;
  ui::Notebook tabs;

 protected:
  std::vector<ui::Control*> FocusOrder() override { return {&check, &button, &combo, &list, &text, &tabs}; }
};

class ControlTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }

  TextForm form_;
};

TEST_F(ControlTextTest, EveryControlHoldsTheTextAsUtf16AndGivesItBackAsUtf8) {
  struct Case {
    const char* control;
    std::function<std::wstring()> held;      // what Windows holds, asked with the wide calls
    std::function<std::string()> read_back;  // what the program reads back
  };
  TextForm& f = form_;
  const Case cases[] = {
      {"window caption", [&] { return WindowTextOf(f.hwnd()); }, nullptr},
      {"label", [&] { return WindowTextOf(f.label.hwnd()); }, [&] { return f.label.Text(); }},
      {"check box", [&] { return WindowTextOf(f.check.hwnd()); }, [&] { return f.check.Text(); }},
      {"flat button", [&] { return WindowTextOf(f.button.hwnd()); }, [&] { return f.button.Text(); }},
      {"combo box item", [&] { return ComboItemOf(f.combo.hwnd(), 1); }, [&] { return f.combo.Item(1); }},
      {"combo box selection", [&] { return WindowTextOf(f.combo.hwnd()); }, [&] { return f.combo.SelectedText(); }},
      {"check list item", [&] { return ListItemOf(f.list.hwnd(), 0); }, [&] { return f.list.ItemText(0); }},
      {"text box", [&] { return WindowTextOf(f.text.hwnd()); }, [&] { return f.text.Content(); }},
      {"tab caption", [&] { return TabCaptionOf(f.tabs.hwnd(), 0); }, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.held(), kUtf16) << c.control;
    if (c.read_back) {
      EXPECT_EQ(c.read_back(), kUtf8) << c.control;
    }
  }
}

TEST_F(ControlTextTest, ATextSetLaterIsHeldAndReadBackTheSame) {
  form_.label.SetText("Level");
  form_.label.SetText(kUtf8);
  EXPECT_EQ(WindowTextOf(form_.label.hwnd()), kUtf16);
  EXPECT_EQ(form_.label.Text(), kUtf8);
}

// A character typed as the message loop delivers it.
void Type(wchar_t character) {
  MSG message{};
  message.hwnd = GetFocus();
  message.message = WM_CHAR;
  message.wParam = character;
  ui::Deliver(message);
}

TEST_F(ControlTextTest, LettersTypedIntoAFieldArriveWhole) {
  form_.combo.SetText("");
  form_.combo.Focus();
  Type(L'\u00E9');
  Type(L'\u0141');
  EXPECT_EQ(WindowTextOf(form_.combo.hwnd()), L"\u00E9\u0141");
  EXPECT_EQ(form_.combo.Text(), "\xC3\xA9\xC5\x81");
}

TEST_F(ControlTextTest, ALetterBeyondAsciiIsNoMnemonic) {
  // U+0431 cut to a byte is '1': it must not press the control whose caption has "&1".
  form_.check.SetText("&1 bot");
  form_.button.Focus();  // a flat button takes no characters: a plain letter is a mnemonic there
  Type(L'\u0431');
  EXPECT_FALSE(form_.check.Checked());
  Type(L'1');
  EXPECT_TRUE(form_.check.Checked()) << "the ASCII letter still is the mnemonic";
}

}  // namespace
}  // namespace vantrel::ui
