#pragma once
// A plain area that holds controls: the banner's frame (a raised 1-pixel bevel) or a notebook page.
#include "app/ui/control.h"

namespace vantrel::app::ui {

class Panel : public Control, public Container {
 public:
  struct CreateArgs {
    Bounds bounds;
    bool raised_bevel = false;
  };
  void Create(Container& parent, const CreateArgs& args);
  // Placed in pixels (a notebook puts its pages where its tabs leave room).
  void CreateAt(Container& parent, const RECT& pixels);

  HWND container_hwnd() const override { return hwnd(); }
  Form& form() override { return *form_; }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Form* form_ = nullptr;
  bool raised_bevel_ = false;
};

}  // namespace vantrel::app::ui
