// OpenGL asked through opengl32.dll (under Wine, the host's GL): a context needs a window, so a
// hidden one of the calling thread's own is made and destroyed around the question.
#include "platform/win32/win32_graphics_driver.h"

namespace vantrel::platform::win32 {

namespace {

constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
constexpr unsigned kVersion = 0x1F02;   // GL_VERSION

using CreateContext = HGLRC(WINAPI*)(HDC);
using DeleteContext = BOOL(WINAPI*)(HGLRC);
using MakeCurrent = BOOL(WINAPI*)(HDC, HGLRC);
using GetString = const unsigned char*(WINAPI*)(unsigned);

template <typename Function>
Function Find(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

std::string Text(const unsigned char* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

class HiddenWindow {
 public:
  HiddenWindow() {
    WNDCLASSW type{};
    type.style = CS_OWNDC;
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = kClass;
    RegisterClassW(&type);  // already there on a second reading
    window_ = CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, type.hInstance, nullptr);
    if (window_ != nullptr) dc_ = GetDC(window_);
  }
  ~HiddenWindow() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
    if (window_ != nullptr) DestroyWindow(window_);
  }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;
  HDC dc() const { return dc_; }

 private:
  static constexpr wchar_t kClass[] = L"VantrelGraphicsQuestion";
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

}  // namespace

GraphicsDriver ReadOpenGlDriver() {
  GraphicsDriver driver;
  HMODULE gl = LoadLibraryW(L"opengl32.dll");
  if (gl == nullptr) return driver;
  auto create = Find<CreateContext>(gl, "wglCreateContext");
  auto remove = Find<DeleteContext>(gl, "wglDeleteContext");
  auto make_current = Find<MakeCurrent>(gl, "wglMakeCurrent");
  auto get_string = Find<GetString>(gl, "glGetString");
  if (create != nullptr && remove != nullptr && make_current != nullptr && get_string != nullptr) {
    const HiddenWindow window;
    PIXELFORMATDESCRIPTOR format{sizeof format, 1};
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cDepthBits = 24;
    const int chosen = window.dc() != nullptr ? ChoosePixelFormat(window.dc(), &format) : 0;
    if (chosen != 0 && SetPixelFormat(window.dc(), chosen, &format)) {
      if (HGLRC context = create(window.dc())) {
        if (make_current(window.dc(), context)) {
          driver.opengl_renderer = Text(get_string(kRenderer));
          driver.opengl_version = Text(get_string(kVersion));
          make_current(nullptr, nullptr);
        }
        remove(context);
      }
    }
  }
  FreeLibrary(gl);
  return driver;
}

}  // namespace vantrel::platform::win32
