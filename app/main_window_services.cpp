/*
 * Completes the set of services a caller hands over: a pointer left null is pointed at a Win32
 * object, and an empty update address becomes the built-in one. After the constructor no pointer
 * in used_ is null, so the getters dereference without a check. The Win32 objects share one heap
 * block owned by win32_, while given objects stay the caller's and must outlive this one.
 */
#include "app/main_window_services.h"

#include "app/build_settings.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/winsock_transport.h"

namespace vantrel::app {
namespace {

// Winsock starts with the first update check instead of with the window, so its DLL loads only
// when the About page asks for an update.
class TransportOnFirstUse : public platform::Transport {
 public:
  bool Connect(const std::string& host, std::uint16_t port) override { return Get().Connect(host, port); }
  bool SendAll(std::string_view bytes) override { return Get().SendAll(bytes); }
  long Receive(char* buffer, std::size_t size) override { return Get().Receive(buffer, size); }
  // Goes round Get(), so closing a connection that was never opened doesn't create the Winsock
  // transport.
  void Close() override {
    if (inner_) inner_->Close();
  }

 private:
  platform::Transport& Get() {
    if (!inner_) inner_ = std::make_unique<platform::win32::WinsockTransport>();
    return *inner_;
  }
  std::unique_ptr<platform::win32::WinsockTransport> inner_;
};

}  // namespace

struct PlatformServices::Win32 {
  platform::win32::Win32FileSystem files;
  platform::win32::Win32Profile profile;
  platform::win32::Win32Folders folders;
  platform::win32::Win32GameFileDialog game_dialog;
  platform::win32::Win32Question question;
  platform::win32::Win32Screen screen;
  platform::win32::Win32Shell shell;
  TransportOnFirstUse transport;
};

// The whole Win32 set is built even when every service is given; its heap address keeps the
// pointers taken below valid.
PlatformServices::PlatformServices(const MainWindowServices& given) : win32_(std::make_unique<Win32>()), used_(given) {
  if (!used_.files) used_.files = &win32_->files;
  if (!used_.profile) used_.profile = &win32_->profile;
  if (!used_.folders) used_.folders = &win32_->folders;
  if (!used_.game_dialog) used_.game_dialog = &win32_->game_dialog;
  if (!used_.question) used_.question = &win32_->question;
  if (!used_.screen) used_.screen = &win32_->screen;
  if (!used_.shell) used_.shell = &win32_->shell;
  if (!used_.transport) used_.transport = &win32_->transport;
  if (used_.update_url.empty()) used_.update_url = kUpdateUrl;
}

// Defined here because unique_ptr needs the complete Win32 type to delete it.
PlatformServices::~PlatformServices() = default;

// Reaches the Win32 objects alone: a given dialog, question or shell isn't told of the owner.
void PlatformServices::SetOwner(HWND owner) {
  win32_->game_dialog.SetOwner(owner);
  win32_->question.SetOwner(owner);
  win32_->shell.SetOwner(owner);
}

run::RunEnvironment PlatformServices::Environment() const {
  return run::RunEnvironment{*used_.files,    *used_.profile, *used_.folders, *used_.game_dialog,
                             *used_.question, *used_.screen,  *used_.shell};
}

}  // namespace vantrel::app
