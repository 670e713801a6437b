#pragma once
// The customize window: hidden at start-up, holds the custom level detail. Its controls are the
// settings: hiding the window keeps every check mark and choice.
#include <string>
#include <vector>

#include "app/ui/check_list.h"
#include "app/ui/combo_box.h"
#include "app/ui/form.h"
#include "app/ui/label.h"
#include "run/custom_detail.h"

namespace vantrel::app {

class TForm2 : public ui::Form {
 public:
  TForm2();
  ~TForm2() override { Destroy(); }

  // The custom level detail as the window's controls hold it now.
  run::CustomDetailSettings CustomSettings() const;

  // Handler of the close button: slides the window back, then it hides.
  void FormClose();

  // Controls.
  ui::CheckList clbCustomize;
  ui::Label Label1;
  ui::ComboBox ComboBox1;
  ui::Label Label2;
  ui::ComboBox ComboBox2;
  ui::Label Label3;
  ui::ComboBox ComboBox3;
  ui::Label Label4;
  ui::ComboBox ComboBox4;
  ui::Label Label5;
  ui::ComboBox ComboBox5;
  ui::Label Label6;
  ui::ComboBox ComboBox6;

 protected:
  std::vector<ui::Control*> FocusOrder() override;
  ui::CloseAction OnClose() override;

 private:
  // The value settings' lists, in the order their keys are written.
  std::vector<const ui::ComboBox*> ValueLists() const;
};

// Appends a toggle to the check list with the given check mark.
void AddCustomizeItem(ui::CheckList& list, const std::string& name, bool checked);
// Puts the toggles into the check list in order, each in its default state; done once, when the
// main window has faded in.
void FillCustomizeList(TForm2& form2);

}  // namespace vantrel::app
