#pragma once
// The real implementations of the platform interfaces, for the window code that wires them up.
#include "platform/win32/owner_window.h"
#include "platform/win32/win32_appending_file.h"
#include "platform/win32/win32_claims.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_folders.h"
#include "platform/win32/win32_machine.h"
#include "platform/win32/win32_game_file_dialog.h"
#include "platform/win32/win32_profile.h"
#include "platform/win32/win32_question.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_shell.h"
