#include "workspace/diagnostics.h"

#include "base/text.h"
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

/// A JSON string's opening quote and its text, without the closing quote.
std::string json_string_start(const std::string& text) {
  std::string json = to_json_text(Json(text));
  json.pop_back();
  return json;
}

/// eslint names each file from its working folder, which the system gives with every link
/// resolved. The page opens a tab by the workspace's own spelling, and a second spelling of the
/// same file would open a second tab, whose save overwrites the first one's edits.
std::string in_callers_spelling(const std::string& report, const Path& folder,
                                std::string_view given) {
  const auto seen = platform::canonical_path(folder);
  const size_t last_name_end = given.find_last_not_of(platform::path_separators);
  const auto spelling =
      given.substr(0, last_name_end == std::string_view::npos ? given.size() : last_name_end + 1);
  if (!seen || seen->string() == spelling) return report;

  // Only whole names at the start of a string: the folder itself, or something within it.
  const std::string from = json_string_start(seen->string());
  const std::string to = json_string_start(std::string(spelling));
  return replace_all(replace_all(report, from + '/', to + '/'), from + '"', to + '"');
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
  std::string report = to_valid_utf8(run->out);
  if (tool == "eslint") report = in_callers_spelling(report, *dir, root);
  return DiagResult{*run->exit_code, report + to_valid_utf8(run->err)};
}

}  // namespace zub
