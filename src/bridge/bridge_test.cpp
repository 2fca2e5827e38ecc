#include "bridge/bridge.h"

#include <deque>
#include <latch>

#include "bridge/inputs.h"
#include "support/matchers.h"
#include "support/waiting.h"

namespace zub::test {
namespace {

using namespace inputs;

struct Counter {
  int value = 0;
};

/// Plays the page, with the test's own thread as the main thread.
class BridgeTest : public testing::Test {
 protected:
  void start() {
    bridge_.emplace(std::move(table), states);
    const std::string script = bridge_->page_script();
    token_ = script.substr(script.rfind("('") + 2, 32);
  }

  void send_unsigned(std::string_view message) { bridge_->invoke_handler(message, channel); }
  void send(std::string_view message) { send_unsigned(fmt::format("{} {}", token_, message)); }

  void run_main_thread() {
    for (const auto& work : std::exchange(*main_queue_.lock(), {})) work();
  }

  Json next_entry() {
    const bool arrived = eventually([&] {
      run_main_thread();
      return !received_.empty();
    });
    if (!arrived) return "nothing arrived";
    Json entry = std::move(received_.front());
    received_.pop_front();
    return entry;
  }

  /// The value or the error text.
  Json call(std::string_view invocation) {
    send(fmt::format("call 7 {}", invocation));
    return element(next_entry(), 2);
  }

  CommandTable table;
  States states;
  const std::shared_ptr<Channel> channel = std::make_shared<Channel>(
      "main", Transport{
                  .run_on_main = [this](auto work) { main_queue_.lock()->push_back(work); },
                  .deliver =
                      [this](const std::string& batch, auto done) {
                        for (const Json& entry : Json::parse(batch)) received_.push_back(entry);
                        main_queue_.lock()->push_back(done);
                      },
              });

 private:
  std::optional<Bridge> bridge_;
  std::string token_;
  Guarded<std::vector<std::function<void()>>> main_queue_;
  std::deque<Json> received_;
};

TEST_F(BridgeTest, RunsACommandOnlyWhenAllItsInputsAreRead) {
  const auto add = [](Counter& counter, uint16_t step, const std::optional<std::string>&) {
    return counter.value += step;
  };
  table.sync("add", add, state<Counter>, arg<uint16_t>("step"), optional_text("note"));
  table.task("add_later", add, state<Counter>, arg<uint16_t>("step"), optional_text("note"));
  states.add<Counter>();
  start();

  const std::string invalid = "invalid args `step` for command `add`: ";
  const std::pair<std::string, std::string> refusals[] = {
      {R"(["ADD",{}])", "Command ADD not found"},
      {R"(["add",{"note":1}])", invalid + "command add missing required key step"},
      {R"(["add",null])", invalid + "command add missing required key step"},
      {R"(["add",{"step":null}])", invalid + "invalid type: null, expected u16"},
      {R"(["add"])",
       invalid + "command add expected a value for key step but the IPC call used a bytes payload"},
      {R"(["add_later",{"step":1,"note":2}])",
       "invalid args `note` for command `add_later`: invalid type: integer `2`, expected a string"},
      {R"([1,{}])", "malformed call: no command name"},
      {"", "malformed call: invalid JSON at line 1 column 1"},
      {std::string(100'000, '['), "malformed call: recursion limit exceeded at line 1 column 129"},
  };
  for (const auto& [invocation, error] : refusals) EXPECT_EQ(call(invocation), error);

  EXPECT_EQ(call(R"(["add",{"step":2,"note":null,"other":true}])"), 2);
  EXPECT_EQ(call(R"(["add_later",{"step":3}])"), 5);
}

TEST_F(BridgeTest, AnswersWhateverTheBodyDoes) {
  table.sync("nothing", [] {});
  table.sync("absent", [] { return std::optional<int>(); });
  table.sync("binary", [] { return std::string("a\xFF"); });
  table.sync("fails", []() -> Result<int> { return fail("нельзя"); });
  table.task("throws", [] { throw std::bad_alloc(); });
  start();

  EXPECT_EQ(call(R"(["nothing",{}])"), nullptr);
  EXPECT_EQ(call(R"(["absent",{}])"), nullptr);
  EXPECT_EQ(call(R"(["binary",{}])"), "a�");
  EXPECT_EQ(call(R"(["throws",{}])"), "command throws failed: std::bad_alloc");
  send(R"(call 9 ["fails",{}])");
  EXPECT_EQ(next_entry(), Json::parse(R"(["error",9,"нельзя"])"));
}

TEST_F(BridgeTest, IgnoresAMessageWithoutTheToken) {
  table.sync(
      "count", [](Counter& counter) { return ++counter.value; }, state<Counter>);
  states.add<Counter>();
  start();

  for (const auto* text : {R"(guess call 1 ["count",{}])", R"( call 1 ["count",{}])", ""}) {
    send_unsigned(text);
  }

  EXPECT_EQ(call(R"(["count",{}])"), 1);
}

TEST_F(BridgeTest, ATasksEventsArriveInOrderBeforeItsAnswerWhileOthersAreServed) {
  static constexpr int event_count = 2000;
  const auto released = std::make_shared<std::latch>(1);
  const auto stream = [released](const Emit& emit) {
    released->wait();
    for (int i = 0; i < event_count; ++i) emit("tick", std::to_string(i));
  };
  table.task("stream", stream, emitter);
  table.task("ping", [] { return "pong"; });
  start();

  send(R"(call 1 ["stream",{}])");
  EXPECT_EQ(call(R"(["ping",{}])"), "pong");
  released->count_down();

  for (int i = 0; i < event_count; ++i) {
    ASSERT_EQ(next_entry(), Json::array({"event", "tick", std::to_string(i), nullptr}));
  }
  EXPECT_EQ(next_entry(), Json::parse(R"(["value",1,null])"));
}

TEST_F(BridgeTest, APacedEventIsReleasedOnceByThePageOrByItsSuccessor) {
  start();
  std::string released;
  channel->emit_paced("out", "", [&] { released += "first "; });
  channel->emit_paced("out", "", [&] { released += "second "; });

  const auto handled = fmt::format("handled {} ", element(next_entry(), 3).dump());
  send(handled);
  send(handled);
  EXPECT_EQ(released, "first ");

  send("started 0 ");
  EXPECT_EQ(released, "first second ");
}

}  // namespace
}  // namespace zub::test
