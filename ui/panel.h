#pragma once
// A plain area that holds controls: the banner's frame (a raised 1-pixel bevel) or a notebook page.
#include "ui/control.h"

namespace vantrel::ui {

class Panel : public Control, public Container {
 public:
  struct Options {
    bool raised_bevel = false;
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);
  // Placed in pixels (a notebook puts its pages where its tabs leave room).
  void CreateAt(Container& parent, const RECT& pixels);

  HWND container_hwnd() const override { return hwnd(); }
  const Metrics& metrics() const override { return parent_->metrics(); }
  void Adopt(Control& control) override { parent_->Adopt(control); }

 protected:
  std::optional<LRESULT> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Container* parent_ = nullptr;
  bool raised_bevel_ = false;
};

}  // namespace vantrel::ui
