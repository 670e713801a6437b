/*
 * Turns a preset position or the custom settings into an ordered list of key and value text,
 * touching no file itself. The run journal also uses the custom list for its own text.
 */
#include "run/presets.h"

#include "run/preset_tables.h"

namespace vantrel::run {

Writes DetailWrites(int position) {
  Writes writes;
  for (const auto& row : DetailPresets) writes.emplace_back(row.key, row.values.at(position));
  return writes;
}

Writes TextureWrites(int position) {
  Writes writes;
  for (const auto& row : TexturePresets) {
    // For "TEXTUREGROUP_World" at position 1 this yields
    // "(MinLODSize=256,MaxLODSize=1024,LODBias=2)".
    const auto& lod = row.lods.at(position);
    writes.emplace_back(row.key, "(MinLODSize=" + std::to_string(lod.min_size) + ",MaxLODSize=" +
                                     std::to_string(lod.max_size) + ",LODBias=" + std::to_string(lod.bias) + ")");
  }
  return writes;
}

Writes CustomWrites(const CustomDetailSettings& settings) {
  Writes writes;
  for (const auto& toggle : settings.toggles) writes.emplace_back(toggle.name, toggle.on ? "True" : "False");
  const auto& value_settings = CustomValueSettings();
  // Names and values are paired by index alone, so settings.values must follow the order of
  // CustomValueSettings() and have an entry for each of its items.
  for (std::size_t i = 0; i < value_settings.size(); ++i) {
    writes.emplace_back(value_settings[i].name, settings.values[i]);
  }
  return writes;
}

}  // namespace vantrel::run
