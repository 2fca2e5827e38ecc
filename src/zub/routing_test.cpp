/*
 * Tests the routing rules against the embedded catalogue, so changes to its ids, names or budgets
 * can break the expectations here. The cases cover moving a request to the image model, replacing
 * its prompt, refusing models, and choosing the reasoning settings.
 */
#include "zub/routing.h"

#include "support/matchers.h"

namespace zub::test {
namespace {

using testing::FieldsAre;
using testing::StartsWith;

const Json photo =
    Json::parse(R"({"role":"user","content":[{"type":"text"},{"type":"image_url"}]})");

TEST(Routing, OnlyAnImagePartMovesARequestToTheImageModel) {
  // Four near misses: a message that is no object, content that is a string, content that is a
  // lone object, and a part of another type.
  const Messages without_image = Json::parse(
      R"([7, {"content":"image_url"}, {"content":{"type":"image_url"}}, {"content":[{"type":"image"}]}])");

  // Even a request that stays where it is has its retired id replaced.
  EXPECT_EQ(route_vision_model("zub-tern-1", without_image), "zub-tern-1-2");
  EXPECT_EQ(route_vision_model("zub-tern-1", Messages(1, photo)), "zub-lens");
  // An unknown id is passed on unchanged, image or not.
  EXPECT_EQ(route_vision_model("other", Messages(1, photo)), "other");
}

TEST(Routing, TheImageModelGetsItsOwnPromptAndNoToolResults) {
  // The empty object has no role, so it must survive the removal.
  Messages messages = Json::parse(R"([{"role":"system"}, {}, {"role":"tool"}, {"role":"user"}])");

  apply_vision_prompt(messages);

  ASSERT_EQ(messages.size(), 3);
  EXPECT_THAT(messages[0].value("content", ""), StartsWith("Ты — Zub Lens"));
  EXPECT_EQ(messages[1], Json::object());
  EXPECT_EQ(messages[2]["role"], "user");
}

TEST(Routing, RefusesAModelThatCannotServe) {
  EXPECT_THAT(require_vision_model("zub-lens", Messages(1, photo)), Succeeds());
  // An unknown model is refused even when there are no messages to read.
  EXPECT_THAT(require_vision_model("other", {}),
              FailsWith(StartsWith("модель `other` недоступна")));
  EXPECT_THAT(require_vision_model("zub-tern-2", Messages(1, photo)),
              FailsWith(StartsWith("Zub Tern 2 не умеет читать изображения")));

  EXPECT_THAT(selectable_model_id("zub-tern-1-1"), Gives("zub-tern-1-2"));
  EXPECT_THAT(selectable_model_id("zub-lens"), FailsWith("Zub Lens не прогревается"));
}

TEST(Routing, AGivenEffortWinsOverTheModesExceptInFastMode) {
  EXPECT_THAT(resolve_mode_effort({}, {}), Gives(FieldsAre("low", 4096)));
  EXPECT_THAT(resolve_mode_effort("expert", {}), Gives(FieldsAre("high", 8192)));
  // The effort id "low" is sent as "none", while the budget of 2048 remains.
  EXPECT_THAT(resolve_mode_effort("expert", "low"), Gives(FieldsAre("none", 2048)));
  EXPECT_THAT(resolve_mode_effort("fast", "unknown"), Gives(FieldsAre("none", 0)));

  // An empty mode is an unknown mode, not an absent one.
  EXPECT_THAT(resolve_mode_effort("", {}), FailsWith("неизвестный режим ``"));
  EXPECT_THAT(resolve_mode_effort({}, "max"), FailsWith("неизвестный уровень мышления `max`"));
}

}  // namespace
}  // namespace zub::test
