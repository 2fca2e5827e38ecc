#pragma once

#include "base/result.h"
#include "net/http_request.h"
#include "net/url.h"

namespace zub {

/// Turns `request`, which went to `url`, into the one that its response asks for. False, with
/// `request` unchanged, when the response is no redirect or one that must not be followed.
Result<bool> redirect(HttpRequest& request, const Url& url, int status, const Headers& headers);

}  // namespace zub
