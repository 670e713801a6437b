/*
 * Abstract source of one width and height pair, zero by default.
 */
#pragma once

namespace vantrel::platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual ScreenSize PrimarySize() = 0;
};

}  // namespace vantrel::platform
