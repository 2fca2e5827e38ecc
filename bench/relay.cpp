// The whole application with one command more, which gives the relay's benchmark its floor.
#include "app/run.h"
#include "bridge/inputs.h"

namespace zub {
namespace {

void emit_numbers(const Emit& emit, const std::string& event, size_t count) {
  for (size_t number = 0; number < count; ++number) emit(event, std::to_string(number));
}

}  // namespace
}  // namespace zub

int main() {
  using namespace zub::inputs;

  zub::CommandTable table = zub::make_command_table();
  table.task("emit_numbers", zub::emit_numbers, emitter, text("event"), arg<size_t>("count"));
  zub::run(zub::embedded_assets(), {}, std::move(table));
}
