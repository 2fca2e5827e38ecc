/*
 * Tests signing in, signing out and moving between addresses against HTTP servers run by the test.
 * The fixture supplies the store, the account folder, the main server and a ready sign-in. Tests
 * compare three things: the result, the requests that each server received, and what is left in
 * the store and in account.json. Where a second server appears, it is another origin, which must
 * not receive the stored key.
 */
#include "account/account.h"

#include "support/service_test.h"

namespace zub {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* revocation = "POST /api/ide-auth/revoke";

using AccountTest = ServiceTest;

TEST_F(AccountTest, ShowsOnlyTheStartOfTheKey) {
  EXPECT_EQ(to_json_text(OrderedJson(account_info(store, account))),
            fmt::format(R"({{"signedIn":false,"keyPrefix":null,"baseUrl":"{}"}})", server.url()));

  sign_in();
  write_account_key_info(dir.path(), 1, "zub_01");
  EXPECT_EQ(account_info(store, account).keyPrefix, "zub_01");

  // The stored key does not start with this, so its own first ten characters are shown instead.
  write_account_key_info(dir.path(), 1, "zub_of_another_key");
  EXPECT_EQ(account_info(store, account).keyPrefix, "zub_012345");
}

TEST_F(AccountTest, StoresAPastedKeyThatTheServiceAccepts) {
  server.on(key_check, reply(204));
  EXPECT_EQ(account_key_storage(store), "none");

  // The space and the line break around the key must be gone both from the header sent and from
  // the store.
  EXPECT_THAT(account_login_key(store, account, server.url("/"), " zub_pasted\n"), Succeeds());
  EXPECT_EQ(server.requests().at(0).header("authorization"), "Bearer zub_pasted");
  EXPECT_THAT(store.backend->get("zub:account"), Gives("zub_pasted"));
  EXPECT_EQ(account_key_storage(store), "keyring");
}

// Each attempt fails at a different step, and the one check at the end shows that none of them
// touched the stored key.
TEST_F(AccountTest, KeepsTheEarlierKeyWhenANewOneFails) {
  sign_in();
  const auto log_in = [&](const std::string& base, const char* new_key = "zub_new") {
    return account_login_key(store, account, base, new_key);
  };
  // Only attempts that reach the server use up an answer: the second gets 401, the third 403 and
  // the last one the stall. The wrong prefix, the key with a line break and the unreachable
  // address take none.
  server.on(key_check, in_turn({reply(401), reply(403), stall()}));

  // The prefix is compared with its case, so ZUB_ is refused before any request.
  EXPECT_THAT(log_in(server.url(), "ZUB_new"), FailsWith(HasSubstr("(zub_…)")));
  EXPECT_THAT(log_in(server.url()), FailsWith("аккаунт Zub: ключ отклонён (401), войдите заново"));
  EXPECT_THAT(log_in(server.url()), FailsWith(HasSubstr("403")));
  // Trimming leaves a line break inside the key, which would start a header of its own. The
  // request has to fail instead.
  EXPECT_THAT(log_in(server.url(), "zub_a\r\nb: c"), FailsWith(HasSubstr("ошибка сети")));
  EXPECT_THAT(log_in(unreachable_url()), FailsWith(HasSubstr("не удалось подключиться")));

  // Shortened only for the stalled answer, so that the attempts before it are not cut off by a
  // tight limit.
  account.limits.request = 50ms;
  EXPECT_THAT(log_in(server.url()), FailsWith("сервер Zub не ответил вовремя"));
  EXPECT_EQ(stored_key(), key);
}

TEST_F(AccountTest, SignsOutWhateverTheSiteSaysButWarnsOfAKeyLeftValid) {
  HttpServer portal;
  // Answers with success, so a sign-out that looked only at the final status would wrongly count
  // the redirected request as a revocation.
  portal.on("POST /sign-in", reply(200));
  const std::pair<Handler, std::optional<std::string>> cases[] = {
      {reply(200), std::nullopt},
      {reply(401), std::nullopt},
      {reply(404), "ключ не отозван на сайте (ошибка 404); удалите его в кабинете Zub"},
      {hang_up(), "ключ не отозван на сайте (сервер Zub недоступен); удалите его в кабинете Zub"},
      {reply(307, "", {{"Location", portal.url("/sign-in")}}),
       "ключ не отозван на сайте (сервер перенаправил запрос на другой адрес); удалите его в "
       "кабинете Zub"},
  };
  for (const auto& [handler, warning] : cases) {
    // The sign-out of the case before has deleted the key, so each case needs a new one.
    sign_in();
    write_account_key_info(dir.path(), 1, "zub_01");
    server.on(revocation, handler);

    EXPECT_THAT(account_logout(store, account), Gives(warning));
    EXPECT_EQ(server.requests().back().header("authorization"), authorization);
    EXPECT_EQ(stored_key(), std::nullopt);
    // "key" begins the names keyId, keyPrefix and keyBaseUrl, so this one check covers all three.
    EXPECT_THAT(dir.read("account.json"), testing::Not(HasSubstr("key")));
  }

  // With no key left there is nothing to revoke: no warning is given, and the number of requests
  // stays at one for each case.
  EXPECT_THAT(account_logout(store, account), Gives(std::nullopt));
  EXPECT_EQ(server.requests().size(), std::size(cases));
  // The redirect was followed, but without the key.
  EXPECT_EQ(portal.requests().at(0).header("authorization"), "");
}

TEST_F(AccountTest, AcceptsNoKeyOnTheWordOfAnotherOrigin) {
  HttpServer portal;
  portal.on("GET /sign-in", reply(200, "<html>"));
  // The sign-in page answers 200, which must not pass for the service accepting the key.
  server.on(key_check, reply(302, "", {{"Location", portal.url("/sign-in")}}));

  EXPECT_THAT(account_login_key(store, account, server.url(), key),
              FailsWith(HasSubstr("перенаправил запрос на другой адрес")));
  EXPECT_EQ(stored_key(), std::nullopt);
  EXPECT_EQ(portal.requests().at(0).header("authorization"), "");

  // Within its origin the key goes along, and so is checked.
  server.on(key_check, reply(307, "", {{"Location", "/api/v1/me/entitlements/"}}));
  server.on("GET /api/v1/me/entitlements/", reply(204));
  EXPECT_THAT(account_login_key(store, account, server.url(), key), Succeeds());
  // The last request is the one to the redirect's target, so the header was sent again there.
  EXPECT_EQ(server.requests().back().header("authorization"), authorization);
}

TEST_F(AccountTest, SendsTheKeyNowhereButToTheOriginWhereItWasStored) {
  sign_in();
  HttpServer other;
  other.on(key_check, reply(401));
  server.on(revocation, reply(200));

  // From here the key belongs to `server`, while the service's address is that of `other`.
  EXPECT_THAT(account_set_base(store, account, other.url()), Gives(other.url()));
  EXPECT_EQ(to_json_text(OrderedJson(account_info(store, account))),
            fmt::format(R"({{"signedIn":false,"keyPrefix":null,"baseUrl":"{}"}})", other.url()));
  EXPECT_THAT(service_auth(store, account), FailsWith(HasSubstr("Войдите в аккаунт Zub")));

  // A sign-in there that is refused does not hand it the earlier key either.
  EXPECT_THAT(account_login_key(store, account, other.url(), "zub_mistyped"),
              FailsWith(HasSubstr("401")));
  // The address is still that of `other` and the stored key still that of `server`, so there is no
  // key for the present address.
  EXPECT_FALSE(is_signed_in(store, dir.path()));

  // It is revoked where it came from.
  EXPECT_THAT(account_logout(store, account), Gives(std::nullopt));
  // The only request that `server` has seen is the revocation, although the address pointed
  // elsewhere by then.
  EXPECT_THAT(server.routes(), ElementsAre(revocation));
  EXPECT_EQ(server.requests().at(0).header("authorization"), authorization);
  EXPECT_THAT(other.routes(), ElementsAre(key_check));
  EXPECT_EQ(other.requests().at(0).header("authorization"), "Bearer zub_mistyped");
  EXPECT_EQ(stored_key(), std::nullopt);
  // Signing out removes the record of where the key was stored but keeps the address that the user
  // chose.
  EXPECT_EQ(dir.read("account.json"), fmt::format(R"({{"baseUrl":"{}"}})", other.url()));
}

TEST_F(AccountTest, AKeyOfAnOlderVersionBelongsToTheAddressInItsFile) {
  // Stored directly, not through save_account_key, so the file does not say where the key belongs.
  ASSERT_THAT(store_secret(store, "zub:account", key), Succeeds());
  dir.write("account.json",
            fmt::format(R"({{"baseUrl":"{}","keyPrefix":"zub_01"}})", server.url()));
  // With no keyBaseUrl the key is taken to belong to baseUrl, so the account counts as signed in.
  EXPECT_EQ(account_info(store, account).keyPrefix, "zub_01");

  const HttpServer other;
  // Records the old address as the key's before the new one replaces it. Otherwise the key would
  // pass to `other`.
  EXPECT_THAT(account_set_base(store, account, other.url()), Succeeds());
  EXPECT_FALSE(account_info(store, account).signedIn);
  // Still what older versions read: they look only at the members that they know.
  EXPECT_EQ(dir.read("account.json"),
            fmt::format(R"({{"baseUrl":"{}","keyBaseUrl":"{}"}})", other.url(), server.url()));

  // Differs from the first address only in the scheme's capitals and the path, neither of which is
  // part of the origin comparison, so the key can be used again.
  const std::string same_origin = fmt::format("HTTP://127.0.0.1:{}/zub", server.port());
  EXPECT_THAT(account_set_base(store, account, same_origin), Gives(same_origin));
  // The recorded "zub_01" was dropped when the address changed, so the prefix is now made from the
  // key.
  EXPECT_EQ(account_info(store, account).keyPrefix, "zub_012345");
}

}  // namespace
}  // namespace zub
