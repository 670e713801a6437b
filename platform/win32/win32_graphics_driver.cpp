#include "platform/win32/win32_graphics_driver.h"

#include <string>

#include "platform/win32/system_function.h"
#include "platform/win32/win32_machine.h"

namespace vantrel::platform::win32 {

namespace {

constexpr wchar_t kDisplayClass[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}";

// A key whose changes set an event, for as long as it is open.
class WatchedKey {
 public:
  WatchedKey() {
    using Open = LSTATUS WINAPI(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY);
    auto* open = reinterpret_cast<Open*>(reinterpret_cast<void*>(FindSystemFunction("advapi32.dll", "RegOpenKeyExW")));
    notify_ = reinterpret_cast<Notify*>(
        reinterpret_cast<void*>(FindSystemFunction("advapi32.dll", "RegNotifyChangeKeyValue")));
    close_ = reinterpret_cast<Close*>(reinterpret_cast<void*>(FindSystemFunction("advapi32.dll", "RegCloseKey")));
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

}  // namespace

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
  for (;;) {
    const MachineParts adapter = Win32Machine::Adapter();
    GraphicsDriver driver;
    try {
      driver = ReadGraphicsDriver(adapter.vendor_id, adapter.device_id);
    } catch (...) {
      // What the driver does not tell stays empty.
    }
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
