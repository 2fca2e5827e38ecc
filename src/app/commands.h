#pragma once

#include "bridge/command_table.h"

namespace zub {

/// Everything that a page may ask of the host.
CommandTable make_command_table();

}  // namespace zub
