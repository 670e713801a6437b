#pragma once
// The system's own implementation of every service the windows use, assembled into the Services
// they receive. The program takes them all; a test swaps some for its fakes through the same
// assembly, so its windows are wired as the program's are.
#include <windows.h>

#include <string>

#include "app/services.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/winsock_on_first_use.h"
#include "run/engine_config.h"
#include "run/run_journal.h"

namespace vantrel::app {

// What takes the place of the system's services; null (or empty) keeps the system's own.
struct ServicePicks {
  platform::FileSystem* files = nullptr;
  platform::Profile* profile = nullptr;
  platform::Folders* folders = nullptr;
  platform::GameFileDialog* game_dialog = nullptr;
  platform::Question* question = nullptr;
  platform::Screen* screen = nullptr;
  platform::Shell* shell = nullptr;
  platform::Transport* transport = nullptr;
  std::string update_url{};  // empty: the built-in address
  bool journal = true;       // false: the Runs keep no journal
};

class SystemServices {
 public:
  explicit SystemServices(const ServicePicks& picks = {});
  SystemServices(const SystemServices&) = delete;
  SystemServices& operator=(const SystemServices&) = delete;

  const Services& services() const { return services_; }
  // Dialogs, questions and shell windows belong to the main window.
  void SetOwner(HWND main_window);
  // Reads the graphics driver for the journal, by asking a copy of the running program: only the
  // program itself, which answers that question (see AsksForGraphicsDriver), may call it.
  void StartReadingGraphicsDriver() { graphics_.Start(); }

 private:
  platform::win32::Win32FileSystem files_;
  platform::win32::Win32Profile profile_;
  platform::win32::Win32Folders folders_;
  platform::win32::Win32GameFileDialog game_dialog_;
  platform::win32::Win32Question question_;
  platform::win32::Win32Screen screen_;
  platform::win32::Win32Shell shell_;
  platform::win32::Win32AppendingFile journal_file_;
  platform::win32::Win32Clock clock_;
  // Read once the main window is there, for the journal's lines; without Start, never.
  platform::win32::GraphicsDriverReader graphics_;
  platform::win32::Win32Machine machine_{&graphics_};
  // Winsock loads with the first update check, not with the program.
  platform::win32::WinsockOnFirstUse transport_;
  // Read once: the executable does not change while it runs.
  const run::JournalServices journal_;
  // Tells another running copy of the program that this one holds the configuration's backup.
  platform::win32::Win32Claims claims_;
  run::BackupRecord backup_{.claims = &claims_};
  const Services services_;
};

}  // namespace vantrel::app
