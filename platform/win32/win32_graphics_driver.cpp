#include "platform/win32/win32_graphics_driver.h"

#include <string>

#include "platform/win32/file_handle.h"
#include "platform/win32/system_function.h"
#include "platform/win32/win32_machine.h"

namespace vantrel::platform::win32 {

namespace {

constexpr wchar_t kDisplayClass[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}";

// Kernelbase, loaded with every program since Windows 8 (and under Wine), has the registry's
// functions too: advapi32, a megabyte more to the program from its start, only where it lacks them.
void* Registry(const char* name) {
  FARPROC found = FindSystemFunction("kernelbase.dll", name);
  if (found == nullptr) found = FindSystemFunction("advapi32.dll", name);
  return reinterpret_cast<void*>(found);
}

// A key whose changes set an event, for as long as it is open.
class WatchedKey {
 public:
  WatchedKey() {
    using Open = LSTATUS WINAPI(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
    auto* open = reinterpret_cast<Open*>(Registry("RegOpenKeyExW"));
    notify_ = reinterpret_cast<Notify*>(Registry("RegNotifyChangeKeyValue"));
    close_ = reinterpret_cast<Close*>(Registry("RegCloseKey"));
    if (open == nullptr || notify_ == nullptr || close_ == nullptr) return;
    if (open(HKEY_LOCAL_MACHINE, kDisplayClass, 0, KEY_NOTIFY, &key_) != ERROR_SUCCESS) key_ = nullptr;
    changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  }
  ~WatchedKey() {
    if (key_ != nullptr) close_(key_);
    if (changed_ != nullptr) CloseHandle(changed_);
  }
  WatchedKey(const WatchedKey&) = delete;
  WatchedKey& operator=(const WatchedKey&) = delete;

  // Arms the event for the next change; false when the key cannot be watched.
  bool Arm() {
    if (key_ == nullptr || changed_ == nullptr) return false;
    constexpr DWORD kWhat = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET;
    return notify_(key_, TRUE, kWhat, changed_, TRUE) == ERROR_SUCCESS;
  }
  HANDLE changed() const { return changed_; }

 private:
  using Notify = LSTATUS WINAPI(HKEY, BOOL, DWORD, HANDLE, BOOL);
  using Close = LSTATUS WINAPI(HKEY);
  Notify* notify_ = nullptr;
  Close* close_ = nullptr;
  HKEY key_ = nullptr;
  HANDLE changed_ = nullptr;
};

constexpr std::string GraphicsDriver::*kLines[] = {
    &GraphicsDriver::vulkan_device,    &GraphicsDriver::vulkan_driver,   &GraphicsDriver::vulkan_vendor_id,
    &GraphicsDriver::vulkan_device_id, &GraphicsDriver::opengl_renderer, &GraphicsDriver::opengl_version,
};

// A program's own path, long paths included.
std::wstring OwnProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L"";
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string GraphicsDriverLines(const GraphicsDriver& driver) {
  std::string lines;
  for (auto member : kLines) {
    // A driver's words never hold a line end; should one, it would end its field early.
    for (char c : driver.*member) lines += (c == '\r' || c == '\n') ? ' ' : c;
    lines += '\n';
  }
  return lines;
}

GraphicsDriver GraphicsDriverOfLines(std::string_view lines) {
  GraphicsDriver driver;
  for (auto member : kLines) {
    const std::size_t end = lines.find('\n');
    // An answer cut short is no answer.
    if (end == std::string_view::npos) return {};
    driver.*member = std::string(lines.substr(0, end));
    lines.remove_prefix(end + 1);
  }
  return driver;
}

bool AsksForGraphicsDriver(std::wstring_view command_line) {
  while (!command_line.empty() && command_line.back() == L' ') command_line.remove_suffix(1);
  return command_line.size() > kGraphicsDriverSwitch.size() &&
         command_line.substr(command_line.size() - kGraphicsDriverSwitch.size()) == kGraphicsDriverSwitch &&
         command_line[command_line.size() - kGraphicsDriverSwitch.size() - 1] == L' ';
}

int AnswerGraphicsDriver() {
  const MachineParts adapter = Win32Machine::Adapter();
  GraphicsDriver driver;
  try {
    driver = ReadGraphicsDriver(adapter.vendor_id, adapter.device_id);
  } catch (...) {
    // What the driver does not tell stays empty.
  }
  const std::string lines = GraphicsDriverLines(driver);
  DWORD written = 0;
  return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), lines.data(), static_cast<DWORD>(lines.size()), &written,
                   nullptr) &&
                 written == lines.size()
             ? 0
             : 1;
}

GraphicsDriver AskGraphicsDriver(const std::wstring& program) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherited, 0)) return {};
  const Handle reading(read);
  Handle writing(write);
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = write;
  startup.hStdError = nullptr;
  std::wstring command = L"\"" + program + L"\" " + std::wstring(kGraphicsDriverSwitch);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &process)) {
    return {};
  }
  const Handle process_handle(process.hProcess);
  CloseHandle(process.hThread);
  writing.reset();  // the answer ends when the copy's end of the pipe closes
  std::string answer;
  char piece[512];
  DWORD got = 0;
  while (answer.size() < 64 * 1024 && ReadFile(read, piece, sizeof piece, &got, nullptr) && got > 0) {
    answer.append(piece, got);
  }
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    return {};
  }
  DWORD code = 1;
  if (!GetExitCodeProcess(process.hProcess, &code) || code != 0) return {};
  return GraphicsDriverOfLines(answer);
}

GraphicsDriver ReadGraphicsDriver(const std::string& vendor_id, const std::string& device_id) {
  GraphicsDriver driver = ReadVulkanDriver(vendor_id, device_id);
  if (driver.vulkan_device.empty()) driver = ReadOpenGlDriver();
  return driver;
}

GraphicsDriverReader::~GraphicsDriverReader() {
  if (!thread_.joinable()) return;
  SetEvent(stop_);
  thread_.join();
  CloseHandle(stop_);
}

void GraphicsDriverReader::Start() {
  if (thread_.joinable()) return;
  stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (stop_ == nullptr) return;
  {
    const std::lock_guard lock(mutex_);
    started_ = true;
  }
  thread_ = std::thread([this] { Work(); });
}

GraphicsDriver GraphicsDriverReader::Latest() const {
  const std::lock_guard lock(mutex_);
  return latest_;
}

GraphicsDriver GraphicsDriverReader::AfterFirst(std::chrono::milliseconds longest) const {
  std::unique_lock lock(mutex_);
  read_.wait_for(lock, longest, [this] { return first_done_ || !started_; });
  return latest_;
}

void GraphicsDriverReader::Work() {
  // Armed before the reading, so that a change during it is not missed.
  WatchedKey key;
  bool watched = key.Arm();
  const std::wstring program = program_.empty() ? OwnProgram() : program_;
  for (;;) {
    GraphicsDriver driver = AskGraphicsDriver(program);
    {
      const std::lock_guard lock(mutex_);
      latest_ = std::move(driver);
      first_done_ = true;
    }
    read_.notify_all();
    if (!watched) {
      WaitForSingleObject(stop_, INFINITE);
      return;
    }
    const HANDLE events[] = {stop_, key.changed()};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) return;
    watched = key.Arm();
  }
}

}  // namespace vantrel::platform::win32
