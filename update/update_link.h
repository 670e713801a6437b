#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace vantrel::update {

inline constexpr char kSearchCaption[] = "Search for Update";
inline constexpr char kDownloadCaption[] = "Download now";
// The most characters of the service's answer the version label shows.
inline constexpr std::size_t kShownReplyLength = 64;

// What the About page's update link shows and does. While no other version has been found a click
// checks; once one has, the link reads "Download now" and a click opens the update page, for the
// rest of the run.
class UpdateLink {
 public:
  explicit UpdateLink(std::string own_version) : own_version_(std::move(own_version)) {}

  bool UpdateAvailable() const { return update_available_; }
  const char* Caption() const { return update_available_ ? kDownloadCaption : kSearchCaption; }

  // The version label while the request runs: the own version, then LF CR and "Available Version: ".
  // Every check starts the text afresh.
  std::string CheckingText() const;

  // The version label once the request is over. `reply` is the service's answer, or nullopt when
  // the request failed: then nothing is appended and the link stays as it was, so the user can try
  // again. A real answer, even an empty one, that differs from the own version in any byte or in
  // length means another version is available. The label shows the answer without its control
  // characters (bytes below 32, and 127), at most kShownReplyLength of them; the comparison takes
  // the answer as it came.
  std::string FinishCheck(const std::optional<std::string>& reply);

 private:
  std::string own_version_;
  bool update_available_ = false;
};

}  // namespace vantrel::update
