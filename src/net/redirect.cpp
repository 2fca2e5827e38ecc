/*
 * Decides from a response's status and `Location` whether the request goes out again, and rewrites
 * it in place for the next hop. Refusals and errors return before the first change, so the caller
 * can still use the request as it was.
 */
#include "net/redirect.h"

#include "base/text.h"

namespace zub {
namespace {

/// Services put their keys in headers of any name, so only these are known to hold none.
bool may_leave_origin(const Header& header) {
  const std::string name = to_ascii_lower(header.name);
  return name == "accept" || name == "accept-language" || name == "user-agent";
}

void turn_into_get(HttpRequest& request) {
  request.method = "GET";
  request.body.clear();
  std::erase_if(request.headers,
                [](const Header& header) { return to_ascii_lower(header.name) == "content-type"; });
}

}  // namespace

Result<bool> redirect(HttpRequest& request, const Url& url, int status, const Headers& headers) {
  const bool is_moved = status == 301 || status == 302;
  const bool is_see_other = status == 303;
  const bool is_repeat = status == 307 || status == 308;
  const auto locations = header_values(headers, "location");
  if (!(is_moved || is_see_other || is_repeat) || locations.empty()) return false;

  const auto target = resolve_url(url, locations.front());
  if (!target) return fail(target.error());

  // A 303 turns any method into GET, a 301 or 302 only POST. A PUT with a body that meets a 302 to
  // another origin is therefore not followed.
  const bool becomes_get = is_see_other || (is_moved && request.method == "POST");
  if (target->origin() != url.origin()) {
    if (!becomes_get && !request.body.empty()) return false;
    // Needed only across origins; within one, the headers go along.
    std::erase_if(request.headers, std::not_fn(may_leave_origin));
  }

  // The content type goes too, since it described the body that is dropped.
  if (becomes_get) turn_into_get(request);
  request.url = target->text();
  return true;
}

}  // namespace zub
