#pragma once
#include <string>
#include <vector>

#include "platform/profile.h"

namespace vantrel::run {

struct IniEntry {
  std::string section, key, value;
};

// Writes one run's values into the configuration file. Holds only the path; every write goes
// straight to the file. Flushes when done and once more when released. Remembers what it wrote,
// so that the file can be checked afterwards.
class IniWriter {
 public:
  IniWriter(platform::Profile& profile, std::string path);
  ~IniWriter();
  IniWriter(const IniWriter&) = delete;
  IniWriter& operator=(const IniWriter&) = delete;

  // Throws Error("Unable to write to <path>") when the write fails.
  void WriteValue(const std::string& section, const std::string& key, const std::string& value);
  void Flush();

  const std::vector<IniEntry>& Written() const { return written_; }

 private:
  platform::Profile& profile_;
  std::string path_;
  std::vector<IniEntry> written_;
};

}  // namespace vantrel::run
