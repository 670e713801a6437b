/*
 * Chooses, service by service, between the caller's pick and the system's own object, and gathers
 * the results in services_. The system's objects are built even where a pick replaces them.
 */
#include "app/system_services.h"

#include <type_traits>

#include "app/build_settings.h"
#include "platform/version_info.h"

namespace vantrel::app {

namespace {

// Service is deduced from the pointer alone, so `own` can be the derived Win32 object and convert
// to the interface.
template <typename Service>
Service& Pick(Service* picked, std::type_identity_t<Service>& own) {
  return picked ? *picked : own;
}

}  // namespace

// services_ reads journal_.version, so journal_ must stay declared before it.
SystemServices::SystemServices(const ServicePicks& picks)
    : journal_{journal_file_, clock_, platform::OwnFileVersionString(), &machine_},
      services_{{Pick(picks.files, files_), Pick(picks.profile, profile_), Pick(picks.folders, folders_),
                 Pick(picks.game_dialog, game_dialog_), Pick(picks.question, question_), Pick(picks.screen, screen_),
                 Pick(picks.shell, shell_), backup_, picks.journal ? &journal_ : nullptr},
                Pick(picks.transport, transport_),
                picks.update_url.empty() ? std::string(kUpdateUrl) : picks.update_url,
                journal_.version} {}

void SystemServices::SetOwner(HWND main_window) {
  game_dialog_.SetOwner(main_window);
  question_.SetOwner(main_window);
  shell_.SetOwner(main_window);
}

}  // namespace vantrel::app
