#include "run/ini_writer.h"

#include "platform/error.h"

namespace vantrel::run {

IniWriter::IniWriter(platform::Profile& profile, std::string path) : profile_(profile), path_(std::move(path)) {}

IniWriter::~IniWriter() {
  // Releasing the writer flushes once more; a destructor must not throw, and by now the run
  // has either flushed already or is stopping with an error of its own.
  try {
    profile_.Flush(path_);
  } catch (...) {
  }
}

void IniWriter::WriteValue(const std::string& section, const std::string& key, const std::string& value) {
  if (!profile_.Write(path_, section, key, value)) throw platform::Error("Unable to write to " + path_);
  written_.push_back({section, key, value});
}

void IniWriter::Flush() { profile_.Flush(path_); }

}  // namespace vantrel::run
