#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zub/catalog.h"

// The rules that every model request passes before anything is sent.
namespace zub {

/// A conversation in the service's form. The elements come from the page and may be of any shape.
using Messages = std::vector<Json>;

/// The current id for a retired one; any other id as it is.
std::string resolve_model_alias(std::string_view id);

/// Takes retired ids too.
Result<Model> find_model(std::string_view id);

/// The current id of a model that the user can choose, and that is therefore worth warming up.
Result<std::string> selectable_model_id(std::string_view id);

/// The image model when `messages` hold an image that model `id` cannot read, else the current id.
std::string route_vision_model(std::string_view id, const Messages& messages);

/// Drops the system and tool messages and puts the image model's own prompt first.
void apply_vision_prompt(Messages& messages);

/// Refuses a model that is not in the catalogue, or that cannot read the images of `messages`.
Result<> require_vision_model(std::string_view id, const Messages& messages);

struct Reasoning {
  std::string effort;
  uint32_t thinking_budget = 0;
};

Result<Reasoning> resolve_mode_effort(const std::optional<std::string>& mode,
                                      const std::optional<std::string>& effort);

}  // namespace zub
