#pragma once
// A list of rows with columns under a header (a list view in report mode), several rows
// selectable, whole rows highlighted. Texts are UTF-8. A click on a column's header and a change of
// the selection reach the handlers below.
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace vantrel::ui {

class ListView : public Control {
 public:
  struct Column {
    std::string title;
    int width = 0;  // 96-DPI units
    bool right_aligned = false;
  };
  struct Options {
    std::vector<Column> columns;
    // The list holds no texts of its own: it asks `cell_text` for the cells it shows, so a list of
    // any length is filled and reordered at once (SetRowCount instead of SetRows).
    std::function<std::string(int row, int column)> cell_text;
    // Rows for which this is true are drawn in the grey of disabled text.
    std::function<bool(int row)> greyed;
  };
  void Create(Container& parent, const CreateArgs& args, const Options& options);

  // Replaces every row; nothing is selected afterwards. The selection handler is not called.
  void SetRows(const std::vector<std::vector<std::string>>& rows);
  // For a list given `cell_text`: the number of rows, whose texts are asked for again; nothing is
  // selected afterwards. The selection handler is not called.
  void SetRowCount(int count);
  int Count() const;
  int ColumnCount() const;
  std::string ColumnTitle(int column) const;
  std::string CellText(int row, int column) const;
  // In the list's order.
  std::vector<int> SelectedRows() const;
  // Selects exactly `rows` and puts the focus mark on the first; the selection handler runs once.
  void Select(const std::vector<int>& rows);
  // The header's arrow on `column` (pointing up for an ascending order), none on the others.
  void SetSortMark(int column, bool ascending);

  std::function<void(int column)> on_column_click;
  std::function<void()> on_selection_change;

 protected:
  std::optional<LRESULT> OnReflected(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool quiet_ = false;  // while rows or the selection are set from the program
  std::function<std::string(int row, int column)> cell_text_;
  std::function<bool(int row)> greyed_;
};

}  // namespace vantrel::ui
