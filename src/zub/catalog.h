#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/json.h"

namespace zub {

struct Account {
  std::string defaultBaseUrl;

  static Result<Account> read(const Json& value);
};

struct Effort {
  std::string id;
  std::string name;
  /// What the service is sent for it.
  std::string reasoningEffort;
  uint32_t thinkingBudget = 0;

  static Result<Effort> read(const Json& value);
};

struct Mode {
  std::string id;
  std::string name;

  static Result<Mode> read(const Json& value);
};

struct Model {
  std::string id;
  std::string name;
  bool vision = false;
  bool enabled = true;
  /// Reached only by routing an image to it, and never offered.
  bool autoOnly = false;

  bool is_selectable() const { return enabled && !autoOnly; }

  static Result<Model> read(const Json& value);
};

/// What the host reads of `config/catalog.json`.
struct Config {
  Account account;
  std::vector<Effort> efforts;
  std::vector<Mode> modes;
  std::vector<Model> models;
  /// From a retired model id to the current one.
  std::map<std::string, std::string> legacyModels;

  static Result<Config> read(const Json& value);
};

/// The embedded catalogue, which never changes. One that cannot be read is a defect of the build,
/// and ends the process. Thread-safe.
const Config& load_catalog();

/// The whole document, with the members that only the page reads.
Json zub_catalog();

}  // namespace zub
