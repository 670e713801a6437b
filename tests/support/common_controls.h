#pragma once
// The common controls the program's windows use, registered as the program's start registers
// them; once per test program, before the first window.
namespace vantrel::test_support {

void RegisterCommonControls();

}  // namespace vantrel::test_support
