#include "workspace/diagnostics.h"

#include "base/utf8.h"
#include "platform/entries.h"
#include "platform/process.h"

namespace zub {
namespace {

Result<std::vector<std::string>> arguments_of(std::string_view tool) {
  if (tool == "tsc") return std::vector<std::string>{"--noEmit", "--pretty", "false"};
  if (tool == "eslint") return std::vector<std::string>{"-f", "json", "."};
  return fail("неизвестный инструмент: {}", tool);
}

}  // namespace

void to_json(OrderedJson& json, const DiagResult& result) {
  json = {{"code", result.code}, {"out", result.out}};
}

Result<DiagResult> run_diag(const WorkspaceRoots& roots, std::string_view root,
                            std::string_view tool, const DiagOptions& options) {
  const auto dir = resolve_in_workspace(roots, root);
  if (!dir) return fail(dir.error());
  const auto args = arguments_of(tool);
  if (!args) return fail(args.error());

  const Path program = *dir / "node_modules" / ".bin" / tool;
  if (platform::entry_kind(program, platform::Links::follow) == platform::EntryKind::missing) {
    return fail(
        "{0} не найден в этой папке (node_modules/.bin/{0}). Сначала установите зависимости.",
        tool);
  }

  const auto run = platform::run_process({.program = program, .args = *args, .working_dir = *dir},
                                         {.time = options.time_limit});
  if (!run) return fail(run.error());
  if (run->timed_out) return fail("{} timed out", tool);
  // Its unfinished report would pass for a clean one.
  if (!run->exit_code) return fail("{} was ended by a signal", tool);
  return DiagResult{*run->exit_code, to_valid_utf8(run->out) + to_valid_utf8(run->err)};
}

}  // namespace zub
