#pragma once
// What the main window reaches the system through. The program passes nothing and gets the Win32
// implementations, owned by the window; tests pass their own for any of them.
#include <memory>
#include <string>

#include <windows.h>

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "platform/transport.h"
#include "run/run_command.h"

namespace vantrel::app {

struct MainWindowServices {
  platform::FileSystem* files = nullptr;
  platform::Profile* profile = nullptr;
  platform::Folders* folders = nullptr;
  platform::GameFileDialog* game_dialog = nullptr;
  platform::Question* question = nullptr;
  platform::Screen* screen = nullptr;
  platform::Shell* shell = nullptr;
  // The update check's connection, and the update page's address (the built-in one when empty).
  platform::Transport* transport = nullptr;
  std::string update_url{};
};

// The services in use: the given ones, the Win32 ones in the gaps.
class PlatformServices {
 public:
  explicit PlatformServices(const MainWindowServices& given);
  ~PlatformServices();
  // Dialogs, questions and shell windows belong to the main window once it exists.
  void SetOwner(HWND owner);

  run::RunEnvironment Environment() const;
  platform::FileSystem& files() const { return *used_.files; }
  platform::Folders& folders() const { return *used_.folders; }
  platform::Screen& screen() const { return *used_.screen; }
  platform::Shell& shell() const { return *used_.shell; }
  platform::Transport& transport() const { return *used_.transport; }
  const std::string& update_url() const { return used_.update_url; }

 private:
  struct Win32;
  std::unique_ptr<Win32> win32_;
  MainWindowServices used_;
};

}  // namespace vantrel::app
