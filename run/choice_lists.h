#pragma once
// The level entries and resolutions the main program offers, shared with the results program,
// whose sweeps pick from the same lists.
#include <array>
#include <string_view>

namespace vantrel::run {

// Map name, "_", mode ("bot" plays a bot match; anything else a fly-through).
inline constexpr std::array<std::string_view, 70> kLevels{
    "CTF-Coret_bot",          "CTF-Coret_fly",          "CTF-Hydrosis_bot",        "CTF-Hydrosis_fly",
    "CTF-OmicronDawn_bot",    "CTF-OmicronDawn_fly",    "CTF-Reflection_bot",      "CTF-Reflection_fly",
    "CTF-Strident_bot",       "CTF-Strident_fly",       "CTF-Vertebrae_bot",       "CTF-Vertebrae_fly",
    "DM-Arsenal_bot_bot",     "DM-Arsenal_fly_fly",     "DM-Biohazard_bot",        "DM-Biohazard_fly",
    "DM-CarbonFire_bot",      "DM-CarbonFire_fly",      "DM-Defiance_bot",         "DM-Defiance_fly",
    "DM-Deimos_bot",          "DM-Deimos_fly",          "DM-Diesel_bot",           "DM-Diesel_fly",
    "DM-Fearless_bot",        "DM-Fearless_fly",        "DM-Gateway_bot",          "DM-Gateway_fly",
    "DM-HeatRay_bot",         "DM-HeatRay_fly",         "DM-Sanctuary_bot",        "DM-Sanctuary_fly",
    "DM-Sentinel_bot",        "DM-Sentinel_fly",        "DM-ShangriLa_bot",        "DM-ShangriLa_fly",
    "vCTF-Containment_bot",   "vCTF-Containment_fly",   "vCTF-Corruption_bot",     "vCTF-Corruption_fly",
    "vCTF-Kargo_bot",         "vCTF-Kargo_fly",         "vCTF-Necropolis_bot_bot", "vCTF-Necropolis_fly_fly",
    "vCTF-Sandstorm_bot",     "vCTF-Sandstorm_fly",     "vCTF-Suspense_bot",       "vCTF-Suspense_fly",
    "WAR-Avalanche_bot",      "WAR-Avalanche_fly",      "WAR-Downtown_bot",        "WAR-Downtown_fly",
    "WAR-Dusk_bot",           "WAR-Dusk_fly",           "WAR-Floodgate_bot",       "WAR-Floodgate_fly",
    "WAR-MarketDistrict_bot", "WAR-MarketDistrict_fly", "WAR-OnyxCoast_bot",       "WAR-OnyxCoast_fly",
    "WAR-PowerSurge_bot",     "WAR-PowerSurge_fly",     "WAR-Serenity_bot",        "WAR-Serenity_fly",
    "WAR-Sinkhole_bot",       "WAR-Sinkhole_fly",       "WAR-TankCrossing_bot",    "WAR-TankCrossing_fly",
    "WAR-Torlan_bot",         "WAR-Torlan_fly",
};

inline constexpr std::array<std::string_view, 13> kResolutions{
    "640x480",   "800x600",   "1024x768",  "1280x1024", "1280x800",  "1280x960",  "1440x900",
    "1600x1200", "1680x1050", "1920x1080", "1920x1200", "2048x1536", "2560x1600",
};

}  // namespace vantrel::run
