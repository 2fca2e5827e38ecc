#include "account/account.h"

#include "support/service_test.h"

namespace zub {
namespace {

using namespace test;
using testing::HasSubstr;

constexpr const char* revocation = "POST /api/ide-auth/revoke";

using AccountTest = ServiceTest;

TEST_F(AccountTest, ShowsOnlyTheStartOfTheKey) {
  EXPECT_EQ(to_json_text(OrderedJson(account_info(store, account))),
            fmt::format(R"({{"signedIn":false,"keyPrefix":null,"baseUrl":"{}"}})", server.url()));

  sign_in();
  write_account_key_info(dir.path(), 1, "zub_01");
  EXPECT_EQ(account_info(store, account).keyPrefix, "zub_01");

  write_account_key_info(dir.path(), 1, "zub_of_another_key");
  EXPECT_EQ(account_info(store, account).keyPrefix, "zub_012345");
}

TEST_F(AccountTest, StoresAPastedKeyThatTheServiceAccepts) {
  server.on(key_check, reply(204));
  EXPECT_EQ(account_key_storage(store), "none");

  EXPECT_THAT(account_login_key(store, account, server.url("/"), " zub_pasted\n"), Succeeds());
  EXPECT_EQ(server.requests().at(0).header("authorization"), "Bearer zub_pasted");
  EXPECT_THAT(store.backend->get("zub:account"), Gives("zub_pasted"));
  EXPECT_EQ(account_key_storage(store), "keyring");
}

TEST_F(AccountTest, KeepsTheEarlierKeyWhenANewOneFails) {
  sign_in();
  const auto log_in = [&](const std::string& base, const char* new_key = "zub_new") {
    return account_login_key(store, account, base, new_key);
  };
  server.on(key_check, in_turn({reply(401), reply(403), stall()}));

  EXPECT_THAT(log_in(server.url(), "ZUB_new"), FailsWith(HasSubstr("(zub_…)")));
  EXPECT_THAT(log_in(server.url()), FailsWith("аккаунт Zub: ключ отклонён (401), войдите заново"));
  EXPECT_THAT(log_in(server.url()), FailsWith(HasSubstr("403")));
  EXPECT_THAT(log_in(server.url(), "zub_a\r\nb: c"), FailsWith(HasSubstr("ошибка сети")));
  EXPECT_THAT(log_in(unreachable_url()), FailsWith(HasSubstr("не удалось подключиться")));

  account.limits.request = 50ms;
  EXPECT_THAT(log_in(server.url()), FailsWith("сервер Zub не ответил вовремя"));
  EXPECT_EQ(read_account_key(store), key);
}

TEST_F(AccountTest, SignsOutWhateverTheSiteSaysButWarnsOfAKeyLeftValid) {
  const std::pair<Handler, std::optional<std::string>> cases[] = {
      {reply(200), std::nullopt},
      {reply(401), std::nullopt},
      {reply(404), "ключ не отозван на сайте (ошибка 404); удалите его в кабинете Zub"},
      {hang_up(), "ключ не отозван на сайте (сервер Zub недоступен); удалите его в кабинете Zub"},
  };
  for (const auto& [handler, warning] : cases) {
    sign_in();
    write_account_key_info(dir.path(), 1, "zub_01");
    server.on(revocation, handler);

    EXPECT_THAT(account_logout(store, account), Gives(warning));
    EXPECT_EQ(server.requests().back().header("authorization"), authorization);
    EXPECT_EQ(read_account_key(store), std::nullopt);
    EXPECT_THAT(dir.read("account.json"), testing::Not(HasSubstr("key")));
  }

  EXPECT_THAT(account_logout(store, account), Gives(std::nullopt));
  EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(AccountTest, AcceptsNoKeyOnTheWordOfAnotherOrigin) {
  HttpServer portal;
  portal.on("GET /sign-in", reply(200, "<html>"));
  server.on(key_check, reply(302, "", {{"Location", portal.url("/sign-in")}}));

  EXPECT_THAT(account_login_key(store, account, server.url(), key),
              FailsWith(HasSubstr("перенаправил запрос на другой адрес")));
  EXPECT_EQ(read_account_key(store), std::nullopt);
  EXPECT_EQ(portal.requests().at(0).header("authorization"), "");

  // Within its origin the key goes along, and so is checked.
  server.on(key_check, reply(307, "", {{"Location", "/api/v1/me/entitlements/"}}));
  server.on("GET /api/v1/me/entitlements/", reply(204));
  EXPECT_THAT(account_login_key(store, account, server.url(), key), Succeeds());
  EXPECT_EQ(server.requests().back().header("authorization"), authorization);
}

}  // namespace
}  // namespace zub
