/*
 * Runs sign-ins against a local server that plays the site, with the test itself playing the
 * browser. BrowserSignIn::start() runs account_login_browser() on another thread and returns a Tab
 * once the address has been opened. The test then sends requests to the loopback port through the
 * Tab and reads the result from its future. The sign-ins of one test share `pending`, so a second
 * start() replaces a first that is still waiting.
 */
#include "account/ide_login.h"

#include <future>

#include "account/account.h"
#include "base/crypto.h"
#include "net/http.h"
#include "net/url.h"
#include "net/url_encoding.h"
#include "support/service_test.h"
#include "support/waiting.h"

namespace zub {
namespace {

using namespace test;
using testing::HasSubstr;

constexpr const char* exchange = "POST /api/ide-auth/token";
constexpr const char* withdrawal = "POST /api/ide-auth/cancel";

/// A sign-in that is running, as the browser sees it.
struct Tab {
  std::future<Result<>> outcome;
  std::string query;

  std::string operator[](std::string_view name) const { return query_value(query, name).value(); }

  /// Gives the status of the host's reply.
  int go_back(const std::string& rest, const std::string& method = "GET") const {
    return send_request({method, (*this)["redirect_uri"] + rest}, {}).value().status();
  }

  Result<> confirm() {
    // The plus sign stands for a space in a query, so the site must receive `one time`.
    EXPECT_EQ(go_back("?code=one+time&state=" + (*this)["state"]), 200);
    return outcome.get();
  }
};

class BrowserSignIn : public ServiceTest {
 protected:
  BrowserSignIn() {
    server.on(exchange, reply(200, R"({"key":"zub_issued_in_the_browser","id":"7",
                                      "prefix":"zub_issued_in_the_br"})"));
    server.on(key_check, reply(200));
  }

  Tab start() {
    // Shared, because std::function needs a copyable callable and a promise can only be moved.
    const auto opened = std::make_shared<std::promise<std::string>>();
    const auto open = [opened](const std::string& url) -> Result<> {
      opened->set_value(url);
      return {};
    };
    auto address = opened->get_future();
    // The future from std::async waits in its destructor, so each test has to bring its sign-in to
    // an end.
    auto outcome = std::async(std::launch::async, [this, open] {
      return account_login_browser(store, account, pending, {open});
    });
    // address.get() returns only after the opener was called, by which time begin() has registered
    // the login.
    return {std::move(outcome), parse_url(address.get()).value().query.value()};
  }

  bool is_withdrawn_on_the_site(const Tab& tab) const {
    const Json expected{{"state", tab["state"]}, {"code_challenge", tab["code_challenge"]}};
    // The withdrawal is sent from a background thread, so it may arrive after the sign-in has
    // returned.
    return eventually([&] {
      return std::ranges::any_of(server.requests(), [&](const ReceivedRequest& request) {
        return request.route() == withdrawal && request.json() == expected;
      });
    });
  }

  PendingBrowserLogin pending;
};

TEST_F(BrowserSignIn, WaitsThroughStrayRequestsAndProvesItsKey) {
  // A cancellation with nothing waiting must not carry over: begin() replaces the whole slot, its
  // flag included.
  account_login_cancel(pending);
  Tab tab = start();
  EXPECT_EQ(tab.go_back("/../favicon.ico"), 404);
  // The path is right but the method is not GET, so this `error` must not end the sign-in.
  EXPECT_EQ(tab.go_back("?error=x", "POST"), 404);

  EXPECT_THAT(tab.confirm(), Succeeds());

  const Json sent = server.requests().at(0).json();
  EXPECT_EQ(sent["code"], "one time");
  EXPECT_EQ(to_base64_url(sha256(sent["code_verifier"].get<std::string>())), tab["code_challenge"]);
  EXPECT_EQ(stored_key(), "zub_issued_in_the_browser");
  // The id comes as the text "7" and is written as a number; the prefix of 20 characters is cut to
  // 16.
  EXPECT_THAT(dir.read("account.json"), HasSubstr(R"("keyId":7,"keyPrefix":"zub_issued_in_th"})"));
}

TEST_F(BrowserSignIn, StoresTheKeyForTheAddressThatIssuedIt) {
  Tab tab = start();
  const HttpServer other;
  EXPECT_THAT(account_set_base(store, account, other.url()), Succeeds());

  EXPECT_THAT(tab.confirm(), Succeeds());
  EXPECT_EQ(stored_key(), "zub_issued_in_the_browser");
  // The stored key belongs to `server`, so it does not count while the account points at `other`.
  EXPECT_FALSE(account_info(store, account).signedIn);

  EXPECT_THAT(account_set_base(store, account, server.url()), Succeeds());
  EXPECT_TRUE(account_info(store, account).signedIn);
}

TEST_F(BrowserSignIn, ExchangesNoCodeFromARefusedOrForgedCallback) {
  // An `error` wins over a `code`, and its 101 characters are cut to 100. The forged `state` is as
  // long as a real one, so its length does not give it away. It comes last because its login stays
  // in `pending`, and another start() would send a withdrawal that breaks the check for no
  // requests.
  const std::pair<std::string, std::string> cases[] = {
      {"?code=c&error=" + std::string(101, 'e'), "Вход отклонён: " + std::string(100, 'e')},
      {"?code=&state=s", "Вход отклонён: нет кода в ответе"},
      {"?code=c&state=" + std::string(32, 'A'),
       "Ответ сайта не прошёл проверку (state). Попробуйте ещё раз."},
  };
  for (const auto& [query, error] : cases) {
    Tab tab = start();
    EXPECT_EQ(tab.go_back(query), 400);
    EXPECT_THAT(tab.outcome.get(), FailsWith(error));
  }
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(BrowserSignIn, IsWithdrawnOnTheSiteWhenReplacedCancelledOrLate) {
  Tab replaced = start();
  Tab cancelled = start();
  EXPECT_THAT(replaced.outcome.get(), FailsWith("Вход отменён"));
  EXPECT_EQ(cancelled.go_back("/still-waiting"), 404);

  account_login_cancel(pending);
  EXPECT_THAT(cancelled.outcome.get(), FailsWith("Вход отменён"));
  EXPECT_FALSE(send_request({.url = cancelled["redirect_uri"]}, {}));

  // Both earlier sign-ins have ended, so neither of their threads reads `account` during this
  // change.
  account.limits.browser = 1ms;
  Tab late = start();
  EXPECT_THAT(late.outcome.get(), FailsWith(HasSubstr("Время на вход истекло")));

  for (const Tab* tab : {&replaced, &cancelled, &late}) EXPECT_TRUE(is_withdrawn_on_the_site(*tab));
}

TEST_F(BrowserSignIn, SaysWhyTheCodeGaveNoKey) {
  // The key check fails first, while the exchange still succeeds; the later cases fail in the
  // exchange and never get that far.
  const std::tuple<const char*, Handler, const char*> cases[] = {
      {key_check, reply(401), "ключ отклонён (401)"},
      {exchange, hang_up(), "Не удалось подключиться к серверу Zub"},
      {exchange, reply(400), "Код входа недействителен"},
      {exchange, reply(403, R"({"error":{"message":"внутри"},"message":"снаружи"})"), "внутри"},
      {exchange, reply(403, "{}"), "Достигнут лимит ключей аккаунта"},
      {exchange, reply(404), "Вход через браузер пока недоступен"},
      {exchange, reply(502), "Сервер Zub не выдал ключ (ошибка 502)"},
      {exchange, reply(200, "<html>"), "Сервер Zub вернул некорректный ответ"},
      {exchange, reply(200, R"({"key":"other_0123456789"})"), "сайт не выдал ключ Zub"},
  };
  for (const auto& [route, handler, error] : cases) {
    server.on(route, handler);
    EXPECT_THAT(start().confirm(), FailsWith(HasSubstr(error)));
    EXPECT_EQ(stored_key(), std::nullopt);
  }
}

TEST_F(BrowserSignIn, ReportsWhatTheDesktopCannotDo) {
  const auto missing = [](const std::string&) -> Result<> { return fail("no opener"); };
  break_keyring();

  EXPECT_THAT(start().confirm(), FailsWith(HasSubstr("Не удалось сохранить ключ")));
  EXPECT_THAT(account_login_browser(store, account, pending, {missing}),
              FailsWith("не удалось открыть браузер: no opener"));
}

}  // namespace
}  // namespace zub
