/*
 * Turns the catalogue text built into the program into typed records. `zub_catalog` parses the
 * text, and `load_catalog` reads that document into a `Config` and keeps it. Each `read` fills a
 * fresh record from a table that ties JSON names to members, and both loading functions end the
 * process through `value_or_abort` if a step fails.
 */
#include "zub/catalog.h"

#include <cstdlib>

#include "base/json_reader.h"
#include "base/log.h"
#include "generated/catalog_text.h"

namespace zub {
namespace {

// Unwraps a result that the program cannot run without. The reason is logged first, since nothing
// is reported after the abort.
template <class T>
T value_or_abort(Result<T> result) {
  if (!result) {
    log_line("config/catalog.json is invalid: {}", result.error());
    std::abort();
  }
  return std::move(*result);
}

}  // namespace

Result<Account> Account::read(const Json& value) {
  Account account;
  return read_record(value, account, "Account", UnknownFields::skip,
                     {field("defaultBaseUrl", account.defaultBaseUrl)});
}

Result<Effort> Effort::read(const Json& value) {
  Effort effort;
  return read_record(value, effort, "Effort", UnknownFields::skip,
                     {field("id", effort.id), field("name", effort.name),
                      field("reasoningEffort", effort.reasoningEffort),
                      field("thinkingBudget", effort.thinkingBudget)});
}

Result<Mode> Mode::read(const Json& value) {
  Mode mode;
  return read_record(value, mode, "Mode", UnknownFields::skip,
                     {field("id", mode.id), field("name", mode.name)});
}

// An entry may omit `enabled` and `autoOnly`; it then counts as enabled and open to choice.
Result<Model> Model::read(const Json& value) {
  Model model;
  return read_record(
      value, model, "Model", UnknownFields::skip,
      {field("id", model.id), field("name", model.name), field("vision", model.vision),
       defaulted_field("enabled", model.enabled), defaulted_field("autoOnly", model.autoOnly)});
}

Result<Config> Config::read(const Json& value) {
  Config config;
  return read_record(value, config, "Config", UnknownFields::skip,
                     {field("account", config.account), field("efforts", config.efforts),
                      field("modes", config.modes), field("models", config.models),
                      defaulted_field("legacyModels", config.legacyModels)});
}

const Config& load_catalog() {
  // Initialised on the first call, while concurrent callers wait; afterwards the same object is
  // returned, so pointers into it stay valid until exit.
  static const Config catalog = value_or_abort(read_json<Config>(zub_catalog()));
  return catalog;
}

Json zub_catalog() {
  // Parsed anew on each call, so the caller owns the result and may change it.
  return value_or_abort(parse_json(catalog_text));
}

}  // namespace zub
