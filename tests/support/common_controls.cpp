#include "tests/support/common_controls.h"

#include <windows.h>

#include <commctrl.h>

namespace vantrel::test_support {

void RegisterCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS |
                                                     ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
}

}  // namespace vantrel::test_support
