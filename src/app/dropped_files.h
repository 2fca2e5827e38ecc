#pragma once

#include <memory>

#include "bridge/channel.h"
#include "platform/window.h"

namespace zub {

/// Reads the files in the background and hands them to the page as the event "files-dropped".
void send_dropped_files(const std::shared_ptr<Channel>& channel, platform::FileDrop drop);

}  // namespace zub
