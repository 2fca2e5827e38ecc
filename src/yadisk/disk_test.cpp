/*
 * Points the Yandex Disk commands at a local HTTP server and checks both what they return and what
 * they sent. The fixture stores a token first; a handler set on the server plays the service, and
 * the server's list of requests shows which headers and paths went out.
 */
#include "yadisk/disk.h"

#include "base/crypto.h"
#include "support/http_server.h"
#include "support/workspace_test.h"
#include "yadisk/token.h"

namespace zub::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Yadisk : public WorkspaceTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WorkspaceTest::SetUp());
    ASSERT_THAT(yadisk_set_token("secret-token"), Succeeds());
  }

  // Gives the record as JSON text, so that a test can compare all its fields at once; without a
  // token that text is "null".
  Result<std::string> info_for(Handler handler) {
    server.on("GET /v1/disk", std::move(handler));
    const auto info = yadisk_info(options);
    if (!info) return fail(info.error());
    return to_json_text(OrderedJson(*info));
  }

  // Takes any JSON value, so that a test can also answer with a link that is not a string. It does
  // not create the local file, which is left to the test.
  Result<> upload_to(const Json& href) {
    server.on("GET /v1/disk/resources/upload", reply(200, Json{{"href", href}}.dump()));
    return yadisk_upload(roots, in_root("file"), "/Zub Zido/file", options);
  }

  HttpServer server;
  // Must come after `server`, whose address it is made from.
  YadiskOptions options{server.url("/v1/disk")};
};

TEST(DiskPath, HasOneFormAndNeverClimbs) {
  // Slashes are dropped at the front alone: the double one inside "a/...//b" stays, and "..." is
  // an ordinary name.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"", "disk:/"},         {" //a/b ", "disk:/a/b"},       {"disk:disk:x", "disk:/x"},
      {"disk:/a", "disk:/a"}, {"a/...//b", "disk:/a/...//b"},
  };
  for (const auto& [path, disk_path] : cases) EXPECT_THAT(to_disk_path(path), Gives(disk_path));
  for (const char* path : {"..", "a/../b", "disk:.."}) {
    EXPECT_THAT(to_disk_path(path), FailsWith("недопустимый путь на Диске"));
  }
}

TEST_F(Yadisk, WithoutATokenNothingIsSent) {
  // Takes away the token that SetUp stored.
  ASSERT_THAT(yadisk_logout(), Succeeds());

  EXPECT_THAT(info_for(reply(200, "{}")), Gives("null"));
  EXPECT_THAT(yadisk_list("/", options), FailsWith("Yandex Disk is not connected"));
  // The path is checked before the token, so this error wins over the missing connection.
  EXPECT_THAT(yadisk_list("..", options), FailsWith("недопустимый путь на Диске"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Yadisk, InfoPrefersTheDisplayNameToTheLogin) {
  EXPECT_THAT(info_for(reply(200, R"({"total_space":10,"used_space":4,"user":{"login":"a"}})")),
              Gives(R"({"total_space":10,"used_space":4,"user":"a"})"));
  // A display name that is present but empty still wins over the login.
  EXPECT_THAT(info_for(reply(200, R"({"user":{"display_name":"","login":"a"}})")),
              Gives(R"({"total_space":null,"used_space":null,"user":""})"));
  // An array has none of the members, which gives empty fields and not an error.
  EXPECT_THAT(info_for(reply(200, "[]")), Gives(HasSubstr(R"("user":null)")));
  EXPECT_EQ(server.requests().front().header("authorization"), "OAuth secret-token");
}

TEST_F(Yadisk, ListsItemsOfAnyShape) {
  server.on("GET /v1/disk/resources", in_turn({reply(200, R"({"_embedded": {"items": [
      {"name": "a", "path": "disk:/a", "type": "dir", "size": 3, "modified": "today"},
      {"type": "Dir", "size": -1}, {"size": 12.5}, 7]}})"),
                                               reply(200, "{}")}));
  // What is left of an odd item. "Dir" with a capital is no folder, sizes of -1 and 12.5 are
  // dropped, and the bare 7 still yields an entry.
  const auto blank = FieldsAre("", "", false, std::nullopt, std::nullopt);

  EXPECT_THAT(yadisk_list("/a b&c", options),
              Gives(ElementsAre(FieldsAre("a", "disk:/a", true, 3, "today"), blank, blank, blank)));
  EXPECT_THAT(yadisk_list("/", options), Gives(IsEmpty()));
  EXPECT_THAT(server.requests().front().target,
              StartsWith("/v1/disk/resources?path=disk%3A%2Fa%20b%26c&limit=200&fields="));
}

TEST_F(Yadisk, RefusalsAreWordedByStatusAndNeverHoldTheToken) {
  // The message is preferred to the description, and the token inside it is replaced.
  EXPECT_THAT(info_for(reply(401, R"({"message":"bad secret-token","description":"d"})")),
              FailsWith("Yandex Disk: unauthorized (token invalid or expired): bad ***"));
  // A message that is not a string is passed over for the description.
  EXPECT_THAT(info_for(reply(404, R"({"message":1,"description":"d"})")),
              FailsWith("Yandex Disk: not found: d"));
  EXPECT_THAT(info_for(reply(409, "\xff")),
              FailsWith("Yandex Disk: conflict (already exists?): \uFFFD"));
  // The 197 letters and "***" make 200 characters, where the text is cut. The token has to be
  // replaced before the cut, or its first three letters would be left at the end.
  EXPECT_THAT(info_for(reply(500, std::string(197, 'a') + "secret-token and more")),
              FailsWith("Yandex Disk HTTP 500: " + std::string(197, 'a') + "***"));
  // Success with an empty body still fails, because that is not JSON.
  EXPECT_FALSE(info_for(reply(200, "")));

  options.time_limit = 50ms;
  EXPECT_THAT(info_for(stall()), FailsWith(StartsWith("network error: ")));
}

TEST_F(Yadisk, UploadsTheBytesToTheLinkWithoutTheToken) {
  // Random bytes are not valid UTF-8, so any treatment of the body as text would change them.
  const std::string bytes = random_bytes(10'000'000);
  dir.write("proj/file", bytes);
  server.on("PUT /target", reply(201));

  EXPECT_THAT(upload_to(server.url("/target?sign=1")), Succeeds());

  const auto requests = server.requests();
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].target,
            "/v1/disk/resources/upload?path=disk%3A%2FZub%20Zido%2Ffile&overwrite=false");
  EXPECT_EQ(requests[1].target, "/target?sign=1");
  // Joined, the two are empty only if both are: neither the token nor a content type goes to the
  // link.
  EXPECT_EQ(requests[1].header("authorization") + requests[1].header("content-type"), "");
  EXPECT_TRUE(requests[1].body == bytes);
}

TEST_F(Yadisk, AnUploadThatCannotBeMadeSaysWhy) {
  // A local path outside the workspace is refused before the first request.
  EXPECT_THAT(yadisk_upload(roots, "/etc/passwd", "/a", options), FailsWith(HasSubstr("outside")));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(upload_to(7), FailsWith("no upload href"));
  // The link is good but the file has not been written yet, so the error is the system's own for a
  // missing file.
  EXPECT_THAT(upload_to(server.url()), FailsWith(HasSubstr("(os error 2)")));

  dir.write("proj/file", "text");
  // A link that is not HTTP must fail and leave no copy on the local disk.
  EXPECT_THAT(upload_to("file://" + in_root("copy")), FailsWith(StartsWith("network error: ")));
  EXPECT_FALSE(dir.has("proj/copy"));
  EXPECT_THAT(upload_to(server.url("/gone")), FailsWith(StartsWith("Yandex Disk: not found")));
}

}  // namespace
}  // namespace zub::test
