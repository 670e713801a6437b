// A Windows program without any resource: GetFileVersionString must give "0" for it, and so must
// its own reading of its version, which the exit status tells (0 when it read "0").
#include "platform/version_info.h"

int main() { return vantrel::platform::OwnFileVersionString() == "0" ? 0 : 1; }
