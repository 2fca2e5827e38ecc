#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/json.h"
#include "bridge/channel.h"
#include "bridge/states.h"

namespace zub {

/// One call of a command, with all that its inputs can be read from.
struct Call {
  std::string command;
  /// Absent when the page sent raw bytes in place of JSON.
  std::optional<Json> args;
  /// To the page that called.
  std::shared_ptr<Channel> channel;
  const States& states;
};

}  // namespace zub
