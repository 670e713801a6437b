// The text box under Wine: a paragraph of thousands of figures (a long series' every run) is shown
// whole, as lines that fit the box, which the edit control then shows as they are, again when the
// box changes its width; a paragraph of ordinary length stays the edit control's to wrap.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "tests/support/common_controls.h"
#include "ui/form.h"
#include "ui/message_loop.h"
#include "ui/text_box.h"

namespace vantrel::ui {
namespace {

class TextBoxForm : public ui::Form {
 public:
  TextBoxForm() {
    Create({.class_name = L"VantrelTextBoxTest",
            .caption = "Text box",
            .style = WS_OVERLAPPEDWINDOW,
            .position = {40, 40},
            .client_width = 400,
            .client_height = 120});
    text.Create(*this, {.bounds = {8, 8, 300, 80}});
    Show();
  }
  ~TextBoxForm() override { Destroy(); }

  ui::TextBox text;

 protected:
  std::vector<ui::Control*> FocusOrder() override { return {&text}; }
};

// The lines the box was given, split at its "\r\n".
std::vector<std::string> GivenLines(const TextBox& box) {
  const std::string text = box.Text();
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

int ShownLineCount(const TextBox& box) { return static_cast<int>(SendMessageW(box.hwnd(), EM_GETLINECOUNT, 0, 0)); }

class TextBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test_support::RegisterCommonControls(); }
  TextBoxForm form;
};

TEST_F(TextBoxTest, AParagraphOfThousandsOfFiguresIsShownWholeInLinesThatFitTheBox) {
  std::string figures;
  for (int i = 0; i < 3000; ++i) {
    const int hundredths = 3500 + i * 379 % 1000;
    if (i > 0) figures += ' ';
    figures.append(std::to_string(hundredths / 100)).append(1, '.').append(std::to_string(hundredths % 100 / 10));
    figures.append(std::to_string(hundredths % 10));
  }
  const std::string content = "3000 runs\nEach run's average (FPS): " + figures + "\nSettled.";
  form.text.SetContent(content);
  EXPECT_EQ(form.text.Content(), content);
  int lines_before = 0;
  for (const int width : {300, 180, 420}) {
    MoveWindow(form.text.hwnd(), 8, 8, width, 80, TRUE);
    const std::vector<std::string> lines = GivenLines(form.text);
    ASSERT_GT(lines.size(), 3u) << width;
    EXPECT_EQ(lines.front(), "3000 runs") << width;
    EXPECT_EQ(lines.back(), "Settled.") << width;
    std::string joined;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) joined.append(i > 1 ? " " : "").append(lines[i]);
    EXPECT_EQ(joined, "Each run's average (FPS): " + figures) << width;
    // Every line fits: the edit control wraps none of them again (the short ones fit the narrowest box).
    EXPECT_EQ(ShownLineCount(form.text), static_cast<int>(lines.size())) << width;
    // A narrower box, more lines.
    if (lines_before) {
      EXPECT_EQ(static_cast<int>(lines.size()) > lines_before, width < 300) << width;
    }
    if (width == 300) lines_before = static_cast<int>(lines.size());
  }
  EXPECT_EQ(form.text.Content(), content);
}

TEST_F(TextBoxTest, AParagraphOfOrdinaryLengthIsTheEditControlsToWrap) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word ";
  form.text.SetContent("First\n" + words);
  EXPECT_EQ(form.text.Text(), "First\r\n" + words);
  EXPECT_GT(ShownLineCount(form.text), 2);
}

}  // namespace
}  // namespace vantrel::ui
