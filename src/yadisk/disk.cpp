/*
 * Talks to the REST interface of Yandex Disk: reads the stored token, asks for information, a
 * listing or an upload link, and turns the JSON into records. Paths are checked and brought to one
 * form before the token is read, so a bad path fails without a request. An upload takes two
 * requests, one for a link and one that sends the bytes to it.
 */
#include "yadisk/disk.h"

#include "base/text.h"
#include "base/utf8.h"
#include "net/http.h"
#include "net/url_encoding.h"
#include "platform/files.h"
#include "yadisk/token.h"

namespace zub {
namespace {

constexpr std::string_view listing_query =
    "limit=200&fields=_embedded.items.name,_embedded.items.type,_embedded.items.size,"
    "_embedded.items.path,_embedded.items.modified";

/// The requests of one command, made with the token that was stored when it began.
struct Session {
  std::string token;
  // Applies to each request by itself, so an upload may take up to twice as long.
  Duration time_limit;

  /// Gives the body of a successful response.
  Result<std::string> send(HttpRequest request) const {
    auto response = send_request(std::move(request), {.total_limit = time_limit});
    if (!response) return fail("network error: {}", response.error().text);

    // The body is read before the status is looked at, because a refusal carries its explanation
    // there. Bytes that are not UTF-8 are replaced, as the text may end up in an error message.
    std::string body = to_valid_utf8(response->read_body(max_json_body_bytes).value_or(""));
    // The token goes along so that it can be blotted out, should the server repeat it in its
    // answer.
    if (!response->is_success()) return fail(yadisk_error_text(response->status(), body, token));
    return body;
  }

  // Adds the token here and not in `send`, which also serves the upload link.
  Result<Json> get(const std::string& url) const {
    const auto body =
        send({.url = url,
              .headers = {{"Authorization", "OAuth " + token}, {"Accept", "application/json"}}});
    if (!body) return fail(body.error());
    return parse_json(*body);
  }
};

Result<Session> open_session(const YadiskOptions& options) {
  const auto token = read_yadisk_token();
  if (!token) return fail(token.error());
  if (!*token) return fail("Yandex Disk is not connected");
  return Session{**token, options.time_limit};
}

// `query` is appended as it stands and must already be encoded. The path is encoded whole, slashes
// and colon included: "/a b&c" becomes "path=disk%3A%2Fa%20b%26c", so its "&" cannot begin a new
// parameter.
Result<std::string> resource_url(const std::string& endpoint, std::string_view path,
                                 std::string_view query) {
  const auto disk_path = to_disk_path(path);
  if (!disk_path) return fail(disk_path.error());
  return fmt::format("{}?path={}&{}", endpoint, percent_encode_component(*disk_path), query);
}

}  // namespace

Result<std::string> to_disk_path(std::string_view path) {
  // Prefixes are taken off repeatedly, first "disk:" and then slashes, so "disk:disk:x" gives
  // "disk:/x" and "//a/b" gives "disk:/a/b".
  path = trim(path);
  while (remove_prefix(path, "disk:")) continue;
  while (remove_prefix(path, "/")) continue;

  // The added slashes let one search find ".." at either end as well: "a/.." is looked at as
  // "/a/../". A name such as "..." does not match.
  if (contains(fmt::format("/{}/", path), "/../")) return fail("недопустимый путь на Диске");
  return fmt::format("disk:/{}", path);
}

Result<std::optional<DiskInfo>> yadisk_info(const YadiskOptions& options) {
  const auto token = read_yadisk_token();
  if (!token) return fail(token.error());
  // Does not use `open_session`, for which a missing token is an error; here it is an ordinary
  // answer.
  if (!*token) return std::nullopt;

  const auto answer = Session{**token, options.time_limit}.get(options.rest_base);
  if (!answer) return fail(answer.error());
  return read_disk_info(*answer);
}

Result<std::vector<DiskItem>> yadisk_list(std::string_view path, const YadiskOptions& options) {
  const auto url = resource_url(options.rest_base + "/resources", path, listing_query);
  if (!url) return fail(url.error());
  const auto session = open_session(options);
  if (!session) return fail(session.error());

  const auto answer = session->get(*url);
  if (!answer) return fail(answer.error());
  return read_disk_items(*answer);
}

Result<> yadisk_upload(const WorkspaceRoots& roots, std::string_view local, std::string_view remote,
                       const YadiskOptions& options) {
  const auto file = resolve_in_workspace(roots, local);
  if (!file) return fail(file.error());
  // With overwrite=false the service refuses a name that is already taken, so nothing there is
  // replaced.
  const auto url = resource_url(options.rest_base + "/resources/upload", remote, "overwrite=false");
  if (!url) return fail(url.error());
  const auto session = open_session(options);
  if (!session) return fail(session.error());

  const auto link = session->get(*url);
  if (!link) return fail(link.error());
  const auto href = text_member(*link, "href");
  if (!href) return fail("no upload href");

  // Read after the link has been fetched, so a file that is missing is noticed only when one
  // request has been made. The whole file is held in memory.
  auto bytes = platform::read_bytes(*file);
  if (!bytes) return fail(bytes.error());
  // The link is its own permission, and may lead to another host, so the token does not go along.
  const auto sent =
      session->send({.method = "PUT", .url = std::string(*href), .body = std::move(*bytes)});
  if (!sent) return fail(sent.error());
  return {};
}

}  // namespace zub
