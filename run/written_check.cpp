/*
 * Compares two texts of a configuration file line by line, to tell whether requested writes
 * arrived and the rest stayed as it was. Both public functions first turn the bytes into UTF-8
 * text, then into lines that know their section, key and value. HoldsWrites looks up the written
 * keys and then walks the remaining lines in order; SameBesides filters both files and compares
 * what is left. No state is kept between calls.
 */
#include "run/written_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "text/ascii.h"

namespace vantrel::run {

namespace {

using SectionKey = std::pair<std::string, std::string>;  // both in lower case

struct Line {
  std::string section;  // lower case, of the section it stands in
  std::string key;      // lower case; empty for a line that is not a key line
  std::string value;
  std::string text;  // as compared: without the blanks around it and around "="
};

// The lead byte tells the length and later bytes carry six bits each: 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The profile functions keep a file with a UTF-16 byte-order mark in UTF-16; compared as UTF-8.
// A cut last unit is dropped, which the line comparison then notices.
std::string AsText(std::string_view bytes) {
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xFE) {
    return std::string(bytes);
  }
  std::string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    std::uint32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    // Code points above 0xFFFF come as two units: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. A surrogate without its partner is encoded as it stands, so it still takes part in
    // the comparison.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      const std::uint32_t low =
          static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(text, unit);
  }
  return text;
}

// The lines own copies of their strings, since callers pass a temporary text. Lines before the
// first header get an empty section.
std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  std::string section;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view raw = std::string_view(text).substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    raw = text::TrimBlanks(raw);
    start = end + 1;
    if (raw.empty()) continue;
    Line line;
    if (raw.front() == '[') {
      // Text after the closing bracket is dropped, and a header without one takes the rest of the
      // line as its name.
      const std::size_t close = raw.find(']');
      const std::string_view name =
          text::TrimBlanks(raw.substr(1, close == std::string_view::npos ? raw.npos : close - 1));
      section = text::Lower(name);
      line.text.append(1, '[').append(name).append(1, ']');
    } else if (const std::size_t equals = raw.find('='); equals != std::string_view::npos) {
      const std::string_view key = text::TrimBlanks(raw.substr(0, equals));
      line.key = text::Lower(key);
      line.value = std::string(text::TrimBlanks(raw.substr(equals + 1)));
      line.text = std::string(key) + "=" + line.value;
    } else {
      line.text = std::string(raw);
    }
    line.section = section;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

bool HoldsWrites(std::string_view original, std::string_view written, const std::vector<IniEntry>& writes) {
  // The last write of a key is the one that counts.
  std::map<SectionKey, std::string> expected;
  for (const IniEntry& entry : writes) {
    expected[{text::Lower(text::TrimBlanks(entry.section)), text::Lower(text::TrimBlanks(entry.key))}] = entry.value;
  }

  const std::vector<Line> before = Lines(AsText(original));
  const std::vector<Line> after = Lines(AsText(written));

  std::set<SectionKey> found;
  for (const Line& line : after) {
    if (line.key.empty()) continue;
    const SectionKey at{line.section, line.key};
    const auto wanted = expected.find(at);
    // Later lines of a key already found are passed over, whatever their value, because the first
    // one holds it.
    if (wanted == expected.end() || !found.insert(at).second) continue;
    if (line.value != wanted->second) return false;
  }
  // A written key that appears nowhere in the file leaves the set smaller than the map.
  if (found.size() != expected.size()) return false;

  // Every other line of the original, in its order; lines the writes added may stand between.
  const auto untouched = [&](const Line& line) {
    return line.key.empty() || expected.count({line.section, line.key}) == 0;
  };
  // The search resumes after the last match, so order and repeats count: A, B is found in A, X, B
  // but not in B, A.
  auto next = after.begin();
  for (const Line& line : before) {
    if (!untouched(line)) continue;
    next = std::find_if(next, after.end(),
                        [&](const Line& candidate) { return untouched(candidate) && candidate.text == line.text; });
    if (next == after.end()) return false;
    ++next;
  }
  return true;
}

bool SameBesides(std::string_view first, std::string_view second, const std::vector<IniEntry>& keys) {
  std::set<SectionKey> ignored;
  std::set<std::string> sections;
  for (const IniEntry& entry : keys) {
    const std::string section = text::Lower(text::TrimBlanks(entry.section));
    ignored.insert({section, text::Lower(text::TrimBlanks(entry.key))});
    sections.insert(section);
  }
  const auto kept = [&](const std::string& text) {
    std::vector<std::string> texts;
    for (const Line& line : Lines(AsText(text))) {
      // Headers of the given sections go too, as a section may exist in just one of the files. A
      // line without a key is not blank, so front() has a character to read.
      if (line.key.empty() ? line.text.front() == '[' && sections.count(line.section) > 0
                           : ignored.count({line.section, line.key}) > 0) {
        continue;
      }
      texts.push_back(line.text);
    }
    return texts;
  };
  return kept(std::string(first)) == kept(std::string(second));
}

}  // namespace vantrel::run
