#pragma once

#include <memory>
#include <string>

#include "base/tasks.h"
#include "bridge/command_table.h"

namespace zub {

/// The host's end of the bridge. It and `states` must outlive every task that it starts.
class Bridge {
 public:
  Bridge(CommandTable commands, const States& states);

  /// To run in each of our own pages. A frame that did not get it cannot make a call.
  std::string page_script() const;

  /// Takes one message from the page behind `channel`, on the main thread. Every call is answered
  /// exactly once.
  void invoke_handler(std::string_view message, const std::shared_ptr<Channel>& channel);

 private:
  void dispatch(uint64_t id, Call call);

  const CommandTable commands_;
  const States& states_;
  const std::string token_;
  TaskPool tasks_;
};

}  // namespace zub
