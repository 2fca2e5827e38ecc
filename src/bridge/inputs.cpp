/*
 * Looks up a command's arguments in its JSON and builds the functions through which a command
 * emits. Failures come back as text that names the command and the key, and the argument readers
 * wrap them once more through the invalid-argument text.
 */
#include "bridge/inputs.h"

namespace zub::inputs {

Result<const Json*> find_argument(const Call& call, std::string_view key, bool may_be_missing) {
  if (!call.args) {
    return fail("command {} expected a value for key {} but the IPC call used a bytes payload",
                call.command, key);
  }
  // A key that is present with a null value passes here; whether null is acceptable is left to the
  // reader of the type.
  if (!may_be_missing && !call.args->contains(key)) {
    return fail("command {} missing required key {}", call.command, key);
  }
  return &member(*call.args, key);
}

Failure invalid_argument(const Call& call, std::string_view key, std::string_view reason) {
  return fail("invalid args `{}` for command `{}`: {}", key, call.command, reason);
}

Result<Emit> emitter(const Call& call) {
  // Holds the channel itself and not the call, so a command may keep the emitter after its call
  // has ended.
  return Emit([channel = call.channel](std::string_view event, std::string_view text) {
    channel->emit(event, text);
  });
}

Result<PacedEmit> paced_emitter(const Call& call) {
  return PacedEmit([channel = call.channel](std::string_view event, std::string_view text,
                                            std::function<void()> on_handled) {
    channel->emit_paced(event, text, std::move(on_handled));
  });
}

}  // namespace zub::inputs
