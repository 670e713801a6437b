#pragma once
// Tabs over pages of controls. The tab strip takes the focus; the page changes on a click on a
// tab, on the arrow keys (wrapping at both ends) and on the "&" letter of a caption with Alt.
#include <functional>
#include <memory>
#include <vector>

#include "ui/control.h"
#include "ui/panel.h"

namespace vantrel::ui {

class Notebook : public Control {
 public:
  struct Options {
    std::vector<std::string> captions;
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  Panel& Page(int index) { return *pages_[index]; }
  int PageIndex() const { return index_; }
  // Changes the page as the user does: on_changing hears of it first.
  void SelectPage(int index);
  std::string Caption(int index) const { return captions_[index]; }

  // Before the page shown changes; given the index of the new page.
  std::function<void(int new_index)> on_changing;

  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool OnMnemonic(char letter) override;

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void ShowPage(int index);
  // Where the pages lie: the tabs' display area, in the parent's pixels.
  RECT PageArea() const;

  std::vector<std::string> captions_;
  std::vector<std::unique_ptr<Panel>> pages_;
  int index_ = 0;
};

}  // namespace vantrel::ui
