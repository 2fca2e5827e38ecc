#pragma once

#include <functional>

#include "base/events.h"
#include "base/json_reader.h"
#include "bridge/call.h"

// The words in which the command table says what a command takes. An input is anything that can be
// called with a `Call` and gives a `Result` of the value for one parameter.
namespace zub::inputs {

/// The argument's JSON. A missing one reads as null if it `may_be_missing`.
Result<const Json*> find_argument(const Call& call, std::string_view key, bool may_be_missing);

Failure invalid_argument(const Call& call, std::string_view key, std::string_view reason);

template <class T>
struct Argument {
  std::string_view key;

  Result<T> operator()(const Call& call) const {
    const auto json = find_argument(call, key, is_optional<T>);
    if (!json) return invalid_argument(call, key, json.error());

    auto value = read_json<T>(**json);
    if (!value) return invalid_argument(call, key, value.error());
    return value;
  }
};

/// Any type that `read_json` reads: a record, a number, `Json` itself, or a `std::optional` of one.
template <class T>
Argument<T> arg(std::string_view key) {
  return {key};
}

inline Argument<std::string> text(std::string_view key) {
  return {key};
}
inline Argument<std::optional<std::string>> optional_text(std::string_view key) {
  return {key};
}
inline Argument<std::vector<std::string>> text_list(std::string_view key) {
  return {key};
}
inline Argument<bool> flag(std::string_view key) {
  return {key};
}

template <class T>
Result<std::reference_wrapper<T>> state(const Call& call) {
  T* instance = call.states.find<T>();
  if (instance == nullptr) {
    return fail("a state must be registered before command `{}` is used", call.command);
  }
  return std::ref(*instance);
}

/// One field of a shared state.
template <class State, class T>
auto state_field(T State::*field) {
  return [field](const Call& call) -> Result<std::reference_wrapper<T>> {
    const auto whole = state<State>(call);
    if (!whole) return fail(whole.error());
    return std::ref(whole->get().*field);
  };
}

/// An options record with its real values, which only tests replace.
template <class T>
Result<T> defaults(const Call&) {
  return T{};
}

/// These emit to the page that called.
Result<Emit> emitter(const Call& call);
Result<PacedEmit> paced_emitter(const Call& call);

}  // namespace zub::inputs
