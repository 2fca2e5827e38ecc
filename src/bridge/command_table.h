#pragma once

#include <functional>
#include <map>
#include <string>

#include "bridge/call.h"

namespace zub {

/// JSON text, or the error text for the page.
using Answer = Result<std::string>;

template <class T>
Answer to_answer(const T& value) {
  return to_json_text(OrderedJson(value));
}

inline Answer to_answer(const Json& value) {
  return to_json_text(value);
}

template <class T>
Answer to_answer(const Result<T>& result) {
  if (!result) return fail(result.error());
  if constexpr (std::is_void_v<T>) {
    return "null";
  } else {
    return to_answer(*result);
  }
}

/// Binds command names to plain functions. Each function is followed by one input for each of its
/// parameters (see inputs.h), and may return nothing, a value or a `Result`.
class CommandTable {
 public:
  struct Command {
    bool is_task = false;
    std::function<Answer(const Call&)> run;
  };

  /// Runs on the main thread, in the order of arrival. The window waits meanwhile.
  template <class Body, class... Inputs>
  void sync(std::string name, Body body, Inputs... inputs) {
    commands_[std::move(name)] = {false, bind(body, inputs...)};
  }

  /// Runs on a thread of its own, and may block for as long as it needs.
  template <class Body, class... Inputs>
  void task(std::string name, Body body, Inputs... inputs) {
    commands_[std::move(name)] = {true, bind(body, inputs...)};
  }

  /// Null when there is no such command.
  const Command* find(const std::string& name) const {
    const auto found = commands_.find(name);
    return found == commands_.end() ? nullptr : &found->second;
  }

 private:
  template <class Body, class... Inputs>
  static auto bind(Body body, Inputs... inputs) {
    return
        [=]([[maybe_unused]] const Call& call) { return run_if_all_read(body, inputs(call)...); };
  }

  template <class Body, class... Values>
  static Answer run_if_all_read(const Body& body, Result<Values>&&... values) {
    const std::initializer_list<const std::string*> errors = {values ? nullptr
                                                                     : &values.error()...};
    for (const std::string* error : errors) {
      if (error != nullptr) return fail(*error);
    }

    if constexpr (std::is_void_v<std::invoke_result_t<Body, Values...>>) {
      std::invoke(body, std::move(*values)...);
      return "null";
    } else {
      return to_answer(std::invoke(body, std::move(*values)...));
    }
  }

  std::map<std::string, Command> commands_;
};

}  // namespace zub
