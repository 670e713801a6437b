// Vulkan asked through the loader the system has (vulkan-1.dll; under Wine, Wine's own, which hands
// the host's driver on). No SDK: the few structures asked for are written out here as Vulkan's own
// headers lay them out, and every function is looked up at run time.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/win32/win32_graphics_driver.h"

namespace vantrel::platform::win32 {

namespace {

using VkResult = std::int32_t;
using VkInstance = struct VkInstanceOpaque*;
using VkPhysicalDevice = struct VkPhysicalDeviceOpaque*;
using VoidFunction = void(WINAPI*)();

constexpr std::uint32_t kApplicationInfo = 0;
constexpr std::uint32_t kInstanceCreateInfo = 1;
constexpr std::uint32_t kPhysicalDeviceProperties2 = 1000059001;
constexpr std::uint32_t kPhysicalDeviceDriverProperties = 1000196000;
constexpr std::uint32_t kVersion11 = (1u << 22) | (1u << 12);
constexpr std::uint32_t kVersion12 = (1u << 22) | (2u << 12);

struct ApplicationInfo {
  std::uint32_t type = kApplicationInfo;
  const void* next = nullptr;
  const char* application_name = nullptr;
  std::uint32_t application_version = 0;
  const char* engine_name = nullptr;
  std::uint32_t engine_version = 0;
  std::uint32_t api_version = kVersion11;
};

struct InstanceCreateInfo {
  std::uint32_t type = kInstanceCreateInfo;
  const void* next = nullptr;
  std::uint32_t flags = 0;
  const ApplicationInfo* application = nullptr;
  std::uint32_t layer_count = 0;
  const char* const* layers = nullptr;
  std::uint32_t extension_count = 0;
  const char* const* extensions = nullptr;
};

struct DriverProperties {
  std::uint32_t type = kPhysicalDeviceDriverProperties;
  void* next = nullptr;
  std::uint32_t driver_id = 0;
  char driver_name[256] = {};
  char driver_info[256] = {};
  std::uint8_t conformance[4] = {};
};

// VkPhysicalDeviceProperties begins with these; its limits follow, which are not read, so the
// structure is given room to spare rather than written out.
struct DeviceProperties {
  std::uint32_t api_version;
  std::uint32_t driver_version;
  std::uint32_t vendor_id;
  std::uint32_t device_id;
  std::uint32_t device_type;
  char device_name[256];
};

struct Properties2 {
  std::uint32_t type = kPhysicalDeviceProperties2;
  void* next = nullptr;
  alignas(8) unsigned char properties[4096] = {};
};

struct ExtensionProperties {
  char name[256];
  std::uint32_t extension_version;
};

using GetInstanceProcAddr = VoidFunction(WINAPI*)(VkInstance, const char*);
using CreateInstance = VkResult(WINAPI*)(const InstanceCreateInfo*, const void*, VkInstance*);
using DestroyInstance = void(WINAPI*)(VkInstance, const void*);
using EnumeratePhysicalDevices = VkResult(WINAPI*)(VkInstance, std::uint32_t*, VkPhysicalDevice*);
using GetProperties2 = void(WINAPI*)(VkPhysicalDevice, Properties2*);
using EnumerateDeviceExtensions = VkResult(WINAPI*)(VkPhysicalDevice, const char*, std::uint32_t*,
                                                    ExtensionProperties*);

std::string Bounded(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// The library stays loaded only while it is asked: the driver it brings is large.
class Library {
 public:
  explicit Library(const wchar_t* name) : module_(LoadLibraryW(name)) {}
  ~Library() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

class Instance {
 public:
  Instance(GetInstanceProcAddr lookup) : lookup_(lookup) {
    auto create = reinterpret_cast<CreateInstance>(lookup(nullptr, "vkCreateInstance"));
    if (create == nullptr) return;
    ApplicationInfo application;
    InstanceCreateInfo info;
    info.application = &application;
    if (create(&info, nullptr, &instance_) != 0) instance_ = nullptr;
  }
  ~Instance() {
    if (instance_ == nullptr) return;
    if (auto destroy = Find<DestroyInstance>("vkDestroyInstance")) destroy(instance_, nullptr);
  }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  explicit operator bool() const { return instance_ != nullptr; }
  VkInstance get() const { return instance_; }
  template <typename Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(lookup_(instance_, name));
  }

 private:
  GetInstanceProcAddr lookup_;
  VkInstance instance_ = nullptr;
};

bool HasDriverProperties(const Instance& instance, VkPhysicalDevice device, std::uint32_t api_version) {
  if (api_version >= kVersion12) return true;
  auto enumerate = instance.Find<EnumerateDeviceExtensions>("vkEnumerateDeviceExtensionProperties");
  if (enumerate == nullptr) return false;
  std::uint32_t count = 0;
  if (enumerate(device, nullptr, &count, nullptr) != 0) return false;
  std::vector<ExtensionProperties> extensions(count);
  if (enumerate(device, nullptr, &count, extensions.data()) < 0) return false;
  extensions.resize(count);
  for (const ExtensionProperties& extension : extensions) {
    if (Bounded(extension.name, sizeof extension.name) == "VK_KHR_driver_properties") return true;
  }
  return false;
}

}  // namespace

std::string HexId(unsigned long id) {
  char text[16];
  wsprintfA(text, "%04lX", id);
  return text;
}

GraphicsDriver ReadVulkanDriver(const std::string& vendor_id, const std::string& device_id) {
  GraphicsDriver driver;
  const Library vulkan(L"vulkan-1.dll");
  if (vulkan.get() == nullptr) return driver;
  auto lookup = reinterpret_cast<GetInstanceProcAddr>(
      reinterpret_cast<void*>(GetProcAddress(vulkan.get(), "vkGetInstanceProcAddr")));
  if (lookup == nullptr) return driver;
  const Instance instance(lookup);
  if (!instance) return driver;
  auto enumerate = instance.Find<EnumeratePhysicalDevices>("vkEnumeratePhysicalDevices");
  auto properties2 = instance.Find<GetProperties2>("vkGetPhysicalDeviceProperties2");
  if (enumerate == nullptr || properties2 == nullptr) return driver;
  std::uint32_t count = 0;
  if (enumerate(instance.get(), &count, nullptr) != 0 || count == 0) return driver;
  std::vector<VkPhysicalDevice> devices(count);
  if (enumerate(instance.get(), &count, devices.data()) < 0 || count == 0) return driver;
  devices.resize(count);

  bool found = false;
  for (VkPhysicalDevice device : devices) {
    Properties2 asked;
    properties2(device, &asked);
    DeviceProperties properties;
    std::memcpy(&properties, asked.properties, sizeof properties);
    const std::string vendor = HexId(properties.vendor_id);
    const std::string id = HexId(properties.device_id);
    const bool adapters = vendor == vendor_id && id == device_id;
    // The adapter's own device, or else the first one.
    if (found && !adapters) continue;
    driver.vulkan_device = Bounded(properties.device_name, sizeof properties.device_name);
    driver.vulkan_vendor_id = vendor;
    driver.vulkan_device_id = id;
    driver.vulkan_driver.clear();
    if (HasDriverProperties(instance, device, properties.api_version)) {
      DriverProperties names;
      Properties2 with_names;
      with_names.next = &names;
      properties2(device, &with_names);
      const std::string name = Bounded(names.driver_name, sizeof names.driver_name);
      const std::string info = Bounded(names.driver_info, sizeof names.driver_info);
      driver.vulkan_driver = info.empty() ? name : name.empty() ? info : name + " " + info;
    }
    found = true;
    if (adapters) break;
  }
  return driver;
}

}  // namespace vantrel::platform::win32
