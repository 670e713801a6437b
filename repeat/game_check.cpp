#include "repeat/game_check.h"

#include "text/ascii.h"

namespace vantrel::repeat {

std::string WhyNotTheGame(const std::string& path, platform::FileSystem& files) {
  const std::size_t slash = path.find_last_of("\\/");
  // Only a full path says which file it is: a bare name would be looked for along the search path.
  const bool full = path.size() > 2 &&
                    ((path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || (path[0] == '\\' && path[1] == '\\'));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!text::EqualsIgnoreCase(name, kGameFileName)) return path + " is not " + kGameFileName;
  if (!full) return path + " is not a full path";
  if (!files.Exists(path)) return path + " does not exist";
  return {};
}

}  // namespace vantrel::repeat
