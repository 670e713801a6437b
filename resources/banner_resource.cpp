#include "resources/banner_resource.h"

#include <windows.h>

#include <cstdint>

#include "platform/error.h"
#include "resources/resource_ids.h"

namespace vantrel::resources {

Bitmap LoadBannerResource() {
  // Resource data stays mapped as long as the module is loaded: nothing to free.
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_BANNER), RT_RCDATA);
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) throw platform::Error("The banner picture is missing from the program");
  return DecodeJpeg(static_cast<const std::uint8_t*>(bytes), SizeofResource(nullptr, found));
}

}  // namespace vantrel::resources
