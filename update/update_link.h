#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::update {

inline constexpr char kSearchCaption[] = "Search for Update";
inline constexpr char kDownloadCaption[] = "Download now";
// The most characters of the service's answer the version label shows.
inline constexpr std::size_t kShownReplyLength = 64;

// Reads the service's answer, which names no character set, as the system's 8-bit text: gives it
// in UTF-8.
using SystemTextReader = std::function<std::string(std::string_view bytes)>;

// What the About page's update link shows and does. While no other version has been found a click
// checks; once one has, the link reads "Download now" and a click opens the update page, for the
// rest of the run.
class UpdateLink {
 public:
  UpdateLink(std::string own_version, SystemTextReader read_system_text)
      : own_version_(std::move(own_version)), read_system_text_(std::move(read_system_text)) {}

  bool UpdateAvailable() const { return update_available_; }
  const char* Caption() const { return update_available_ ? kDownloadCaption : kSearchCaption; }

  // The version label while the request runs: the own version, then LF CR and "Available Version: ".
  // Every check starts the text afresh.
  std::string CheckingText() const;

  // The version label once the request is over. `reply` is the service's answer, or nullopt when
  // the request failed: then nothing is appended and the link stays as it was, so the user can try
  // again. A real answer, even an empty one, that differs from the own version in any byte or in
  // length means another version is available. The label shows the answer read as the system's
  // text, without its control characters (below 32, 127 and 128 to 159), at most
  // kShownReplyLength characters of it; the comparison takes the answer as it came.
  std::string FinishCheck(const std::optional<std::string>& reply);

 private:
  std::string own_version_;
  SystemTextReader read_system_text_;
  bool update_available_ = false;
};

}  // namespace vantrel::update
