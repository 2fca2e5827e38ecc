/*
 * Decides which model and reasoning settings a request gets, using the catalogue as its only
 * source. Ids pass through `resolve_model_alias` before a lookup, so retired ones work throughout.
 * Routing never fails: it hands an unknown id on, and `require_vision_model` is the function that
 * refuses it. Messages are examined by shape, and an element of an unexpected form counts as
 * having no image.
 */
#include "zub/routing.h"

#include <algorithm>

namespace zub {
namespace {

constexpr const char* vision_prompt =
    "Ты — Zub Lens, модель Zub для понимания изображений. Внимательно посмотри на изображение и "
    "ответь на вопрос пользователя по существу (объекты, цвета, текст, код, интерфейс). Не пиши "
    "код, если об этом не просят. Отвечай на языке пользователя.";

// Gives a pointer into `entries`, or null when no id matches. It is valid only as long as the
// vector is, which the catalogue's static lifetime ensures here.
template <class Entry>
const Entry* find_by_id(const std::vector<Entry>& entries, std::string_view id) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return entry.id == id; });
  return found == entries.end() ? nullptr : &*found;
}

bool carries_image(const Json& message) {
  const Json& content = member(message, "content");
  // Plain string content is no image, even if it reads "image_url"; only a typed part of an array
  // counts.
  return content.is_array() && std::any_of(content.begin(), content.end(), [](const Json& part) {
           return text_member(part, "type") == "image_url";
         });
}

bool has_image_part(const Messages& messages) {
  return std::any_of(messages.begin(), messages.end(), carries_image);
}

}  // namespace

std::string resolve_model_alias(std::string_view id) {
  const auto& legacy = load_catalog().legacyModels;
  // A single step: if a retired id led to another retired id, the second would not be followed.
  const auto current = legacy.find(std::string(id));
  return current == legacy.end() ? std::string(id) : current->second;
}

Result<Model> find_model(std::string_view id) {
  const std::string current = resolve_model_alias(id);
  if (const Model* model = find_by_id(load_catalog().models, current)) return *model;
  return fail(
      "модель `{}` недоступна: поддерживаются только модели Zub (свои модели и провайдеры "
      "отключены)",
      current);
}

Result<std::string> selectable_model_id(std::string_view id) {
  const auto model = find_model(id);
  if (!model) return fail(model.error());
  if (!model->is_selectable()) return fail("{} не прогревается", model->name);
  return model->id;
}

std::string route_vision_model(std::string_view id, const Messages& messages) {
  const auto requested = find_model(id);
  if (requested && !requested->vision && has_image_part(messages)) {
    for (const Model& model : load_catalog().models) {
      // The first image model in catalogue order wins, so that order matters.
      if (model.vision) return model.id;
    }
  }
  return resolve_model_alias(id);
}

void apply_vision_prompt(Messages& messages) {
  // The removal must precede the insertion, or it would take the new prompt out as well.
  std::erase_if(messages, [](const Json& message) {
    const auto role = text_member(message, "role");
    return role == "system" || role == "tool";
  });
  messages.insert(messages.begin(), Json{{"role", "system"}, {"content", vision_prompt}});
}

Result<> require_vision_model(std::string_view id, const Messages& messages) {
  const auto model = find_model(id);
  if (!model) return fail(model.error());
  if (model->vision || !has_image_part(messages)) return {};
  return fail(
      "{} не умеет читать изображения. Уберите изображение или выберите модель Zub с поддержкой "
      "изображений.",
      model->name);
}

Result<Reasoning> resolve_mode_effort(const std::optional<std::string>& mode,
                                      const std::optional<std::string>& effort) {
  // Only an absent mode means "auto"; an empty string is looked up and refused.
  const std::string mode_id = mode.value_or("auto");
  if (!find_by_id(load_catalog().modes, mode_id)) return fail("неизвестный режим `{}`", mode_id);
  // Returns before `effort` is looked at, so even an unknown effort is accepted in fast mode.
  if (mode_id == "fast") return Reasoning{"none", 0};

  // An effort id is not what is sent: with neither argument given, "medium" is looked up and
  // yields "low" with a budget of 4096.
  const std::string effort_id = effort.value_or(mode_id == "expert" ? "high" : "medium");
  const Effort* found = find_by_id(load_catalog().efforts, effort_id);
  if (!found) return fail("неизвестный уровень мышления `{}`", effort_id);
  return Reasoning{found->reasoningEffort, found->thinkingBudget};
}

}  // namespace zub
