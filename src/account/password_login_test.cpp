/*
 * Checks the password sign-in against a local server, by the requests it makes and the key left in
 * the store. The fixture sets up replies with which every step succeeds; a test overrides those it
 * wants different and calls log_in(). The order of requests matters as well as the outcome, since
 * the session is closed whether or not the key could be kept.
 */
#include "account/password_login.h"

#include <cstdlib>

#include "platform/environment.h"
#include "support/service_test.h"

namespace zub {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* login = "POST /api/auth/login";
constexpr const char* logout = "POST /api/auth/logout";
constexpr const char* creation = "POST /api/account/keys";
constexpr const char* listing = "GET /api/account/keys";
constexpr const char* deletion = "DELETE /api/account/keys";

class PasswordLogin : public ServiceTest {
 protected:
  PasswordLogin() {
    setenv("HOSTNAME", "desk", 1);
    // Two cookies, so that the session has to be picked by name rather than by position.
    server.on(
        login,
        reply(200, "", {{"Set-Cookie", "theme=dark"}, {"Set-Cookie", "zub_session=s; Secure"}}));
    server.on(creation, reply(201, R"({"key":"zub_created"})"));
    server.on(key_check, reply(200));
  }

  Result<> log_in() {
    // The email is trimmed but the password is sent as typed, so both carry spaces here.
    return account_login_password(store, account, server.url(), " me@zub.test ", " pass ");
  }

  std::vector<std::string> deleted() const {
    std::vector<std::string> queries;
    for (const auto& request : server.requests()) {
      if (request.route() != deletion) continue;
      queries.push_back(request.target.substr(request.target.find('?') + 1));
    }
    return queries;
  }
};

TEST_F(PasswordLogin, CreatesAKeyForThisComputerAndEndsTheSession) {
  EXPECT_THAT(log_in(), Succeeds());
  EXPECT_EQ(stored_key(), "zub_created");

  // The logout comes before the key check, which uses the new key and not the session.
  ASSERT_THAT(server.routes(), ElementsAre(login, creation, logout, key_check));
  const auto requests = server.requests();
  EXPECT_EQ(requests[0].body, R"({"email":"me@zub.test","password":" pass "})");
  EXPECT_EQ(requests[1].json()["name"], "Zub Zido (desk)");
  EXPECT_EQ(requests[1].header("cookie"), "zub_session=s");
  EXPECT_EQ(requests[2].header("cookie"), "zub_session=s");
}

TEST_F(PasswordLogin, NamesTheKeyAfterThisComputerWhereTheSessionDoesNot) {
  // A variable that is set but empty is still taken, which gives `()`; an unset one falls back to
  // the system's host name.
  setenv("HOSTNAME", "", 1);
  EXPECT_THAT(log_in(), Succeeds());
  unsetenv("HOSTNAME");
  EXPECT_THAT(log_in(), Succeeds());

  std::vector<std::string> names;
  for (const auto& request : server.requests()) {
    if (request.route() == creation) names.push_back(request.json()["name"]);
  }
  EXPECT_THAT(names, ElementsAre("Zub Zido ()",
                                 fmt::format("Zub Zido ({})", platform::host_name().value())));
}

// The numeric `key` counts as missing, the `<html>` body leaves only the status to report, and
// `zub_session=я` is passed over because it is not header text.
TEST_F(PasswordLogin, SaysWhichStepFailedAndLeavesNoKey) {
  // From the last step to the first, so that each case hides those before it.
  const std::tuple<const char*, Handler, const char*> cases[] = {
      {key_check, reply(401), "аккаунт Zub: ключ отклонён (401), войдите заново"},
      {creation, reply(200, R"({"key":5})"), "сервер не вернул ключ IDE"},
      {creation, reply(500, "<html>"), "не удалось создать ключ IDE: 500"},
      {creation, reply(403, R"({"error":"лимит"})"), "не удалось создать ключ IDE: лимит"},
      {creation, hang_up(), "не удалось подключиться к серверу Zub"},
      {login, reply(200, "", {{"Set-Cookie", "zub_session=я"}}), "сервер не выдал сессию"},
      {login, reply(401, R"({"error":"не тот пароль"})"), "вход не выполнен: не тот пароль"},
  };
  for (const auto& [route, handler, error] : cases) {
    server.on(route, handler);
    EXPECT_THAT(log_in(), FailsWith(HasSubstr(error)));
    // In the first case the key was already stored when the check refused it, so the sign-in has
    // to delete it again.
    EXPECT_EQ(stored_key(), std::nullopt) << error;
  }
}

TEST_F(PasswordLogin, MakesRoomByDeletingOnlyThisComputersOldestKey) {
  // A site at its limit may list the keys under an error status as well.
  for (const int status : {200, 403}) {
    // The first creation hits the limit and the second, after the deletion, succeeds.
    server.on(creation, in_turn({reply(403), reply(200, R"({"key":"zub_second"})")}));
    // Two entries qualify, 9 and 4, and the smaller id is taken as the older. The bare 7 is no
    // object, 1 belongs to another computer and 2 is revoked; a null `revoked_at` means still
    // valid.
    server.on(listing, reply(status, R"json({"keys":[
        7,
        {"id":1, "name":"Zub Zido (laptop)"},
        {"id":2, "name":"Zub Zido (desk)", "revoked_at":"yesterday"},
        {"id":9, "name":"Zub Zido (desk)"},
        {"id":4, "name":"Zub Zido (desk)", "revoked_at":null}]})json"));

    EXPECT_THAT(log_in(), Succeeds()) << status;
    EXPECT_EQ(stored_key(), "zub_second");
  }
  EXPECT_THAT(deleted(), ElementsAre("id=4", "id=4"));
}

TEST_F(PasswordLogin, RevokesAKeyThatItCannotStore) {
  break_keyring();
  // The first key gives its id as `+42`, read as 42. The second gives none, so its prefix is
  // looked up in the listing and yields 2.
  server.on(creation, in_turn({reply(200, R"({"key":"zub_a","id":"+42"})"),
                               reply(200, R"({"key":"zub_b1","prefix":"zub_b"})")}));
  server.on(listing,
            reply(200, R"({"keys":[{"id":1,"prefix":"zub_a"},{"id":2,"prefix":"zub_b"}]})"));
  // The second deletion fails, so the user is told that the key may remain.
  server.on(deletion, in_turn({reply(200), reply(500)}));

  EXPECT_THAT(log_in(), FailsWith(HasSubstr("Созданный ключ отозван. Запустите")));
  EXPECT_THAT(log_in(), FailsWith(HasSubstr("Отозвать созданный ключ не удалось")));
  EXPECT_THAT(deleted(), ElementsAre("id=42", "id=2"));
  EXPECT_EQ(server.routes().back(), logout);
}

}  // namespace
}  // namespace zub
