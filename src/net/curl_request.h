#pragma once

#include <memory>
#include <vector>

#include <curl/curl.h>

#include "net/http_request.h"
#include "net/url.h"

namespace zub {

/// A libcurl handle set up for one request, with all that its options point into.
class CurlRequest {
 public:
  /// Copies what it needs of its arguments.
  static Result<std::unique_ptr<CurlRequest>> create(const HttpRequest& request, const Url& url,
                                                     const HttpOptions& options);

  CURL* handle() const { return handle_.get(); }

  /// A refusal is remembered and fails `create`: going on without an option could be unsafe.
  template <class Value>
  void set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(handle(), option, value);
    if (code != CURLE_OK) refusal_ = code;
  }

 private:
  using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

  void set_list(CURLoption option, const std::vector<std::string>& lines);
  void set_message(const HttpRequest& request);
  void set_route(Url url, const HttpOptions& options);
  void set_extra_roots(const std::vector<Path>& files);

  std::vector<List> lists_;
  std::vector<Path> extra_roots_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, curl_easy_cleanup};
  CURLcode refusal_ = CURLE_OK;
};

}  // namespace zub
