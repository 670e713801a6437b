#include "resources/banner_decoder.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <string>

#include <jpeglib.h>

#include "platform/error.h"

namespace vantrel::resources {
namespace {

// libjpeg's own error_exit ends the process. Ours jumps back into Decode with the message kept,
// and warnings (a cut-off or damaged file that libjpeg would paint grey) count as errors too.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  trap->manager.format_message(info, trap->message);
  std::longjmp(trap->jump, 1);
}

void WarningIsError(j_common_ptr info, int level) {
  if (level < 0) JumpOut(info);  // level >= 0 are trace messages, which stay silent
}

void Silent(j_common_ptr) {}

// All of libjpeg's work happens in this frame, which owns nothing that needs destroying, so the
// jump out of libjpeg skips no destructor. Returns false after a libjpeg error.
bool Decode(jpeg_decompress_struct& info, ErrorTrap& trap, const std::uint8_t* data, std::size_t size, Bitmap& out) {
  if (setjmp(trap.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGRX;  // straight into the layout of a 32-bit DIB
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const std::size_t stride = std::size_t{info.output_width} * 4;
  out.bgrx.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.bgrx.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  ErrorTrap trap{};
  jpeg_decompress_struct info{};  // zeroed, so destroying it is safe even if creating it failed
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = JumpOut;
  trap.manager.emit_message = WarningIsError;
  trap.manager.output_message = Silent;

  Bitmap bitmap;
  bool decoded = false;
  try {
    decoded = Decode(info, trap, data, size, bitmap);
  } catch (...) {  // out of memory for the pixels
    jpeg_destroy_decompress(&info);
    throw;
  }
  jpeg_destroy_decompress(&info);
  if (!decoded) throw platform::Error(std::string("The picture cannot be read: ") + trap.message);
  return bitmap;
}

Size ScaledSize(Size picture, Size control) {
  if (picture.width <= control.width && picture.height <= control.height) return picture;
  // Compare the two scale factors without division: control.w / picture.w against
  // control.h / picture.h. The smaller one decides; the other side is cut to whole pixels.
  const std::int64_t pw = picture.width, ph = picture.height;
  const std::int64_t cw = control.width, ch = control.height;
  if (cw * ph <= ch * pw) return {control.width, static_cast<int>(ph * cw / pw)};
  return {static_cast<int>(pw * ch / ph), control.height};
}

}  // namespace vantrel::resources
