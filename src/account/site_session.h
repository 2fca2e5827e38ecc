#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "account/site.h"

namespace zub {

/// The user's session on the site, in which the account's keys can be managed.
class SiteSession {
 public:
  static Result<SiteSession> sign_in(const std::string& base_url, std::string_view email,
                                     std::string_view password, Duration request_limit);

  const std::string& base_url() const { return base_url_; }

  Result<SiteAnswer> create_key(const std::string& name) const;

  Result<SiteAnswer> list_keys() const;

  /// Whether the site confirmed it.
  bool delete_key(int64_t id) const;

  void sign_out() const;

 private:
  SiteSession(std::string base_url, std::string cookie, Duration request_limit);

  HttpRequest request(std::string method, std::string_view path) const;

  std::string base_url_;
  std::string cookie_;
  Duration request_limit_;
};

/// The keys of a listing that are not revoked and whose member `name` is `value`.
std::vector<Json> find_valid_keys(const Json& listing, std::string_view name,
                                  std::string_view value);

}  // namespace zub
