#pragma once
// A dialog's push button: the system's own, drawn as the theme draws it; the default one answers
// Enter as well (the form says which key does what).
#include <functional>

#include "ui/control.h"

namespace vantrel::ui {

class PushButton : public Control {
 public:
  struct Options {
    bool is_default = false;
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  std::function<void()> on_click;
  bool OnMnemonic(char letter) override;
  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace vantrel::ui
