/*
 * Translates an HTTP request into options on a libcurl handle. Creation checks the headers,
 * initialises the library once, then sets the message, the route and the extra certificates in
 * turn. The setters report nothing themselves: a refused option is remembered and turns the whole
 * creation into an error at the end. Lists and paths that libcurl only points to are kept in the
 * object beside the handle.
 */
#include "net/curl_request.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "base/ascii.h"
#include "base/text.h"
#include "net/url_host.h"
#include "platform/files.h"

namespace zub {
namespace {

/// Stands for the host in libcurl's table of addresses, whose syntax gives some host names a
/// meaning of their own. The name is reserved, so no lookup could ever find it.
constexpr std::string_view pinned_name = "pinned.invalid";

// A line break inside a value would start another header. Bytes are compared as unsigned, or those
// of UTF-8 text could count as negative and be refused as control characters.
bool is_sendable(const Header& header) {
  const auto is_name_byte = [](char byte) { return is_ascii_alphanumeric(byte) || byte == '-'; };
  const auto is_control = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
  return !header.name.empty() &&
         std::all_of(header.name.begin(), header.name.end(), is_name_byte) &&
         std::none_of(header.value.begin(), header.value.end(), is_control);
}

std::vector<std::string> header_lines(const Headers& headers) {
  // A name without a value keeps libcurl from adding that header itself.
  std::vector<std::string> lines{"Expect:"};
  // With a body set, libcurl would otherwise claim that it is form data.
  if (header_values(headers, "content-type").empty()) lines.emplace_back("Content-Type:");
  for (const Header& header : headers) lines.push_back(header.name + ": " + header.value);
  return lines;
}

std::string address_table_line(uint16_t port, std::vector<std::string> addresses) {
  for (std::string& address : addresses) {
    if (contains(address, ":")) address = fmt::format("[{}]", address);
  }
  return fmt::format("{}:{}:{}", pinned_name, port, fmt::join(addresses, ","));
}

void trust_certificates(X509_STORE* store, std::string_view pem) {
  // The source reads straight from the given bytes without copying them, so they must outlive it.
  const std::unique_ptr<BIO, decltype(&BIO_free)> source(
      BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
  if (!source) return;

  // One file may hold several certificates, and reading stops at the first failure, usually the
  // end of the data. The store takes its own reference, so ours is freed each time.
  while (X509* certificate = PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr)) {
    X509_STORE_add_cert(store, certificate);
    X509_free(certificate);
  }
  // Reading always ends in an error, which the handshake would take for its own.
  ERR_clear_error();
}

// Called by libcurl when it has prepared the TLS context, before the handshake. The certificates
// join the store already there instead of replacing it. A file that cannot be read is passed over.
CURLcode add_extra_roots(CURL*, void* context, void* files) {
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
  for (const Path& file : *static_cast<const std::vector<Path>*>(files)) {
    if (const auto pem = platform::read_bytes(file)) trust_certificates(store, *pem);
  }
  return CURLE_OK;
}

}  // namespace

Result<std::unique_ptr<CurlRequest>> CurlRequest::create(const HttpRequest& request, const Url& url,
                                                         const HttpOptions& options) {
  if (!std::all_of(request.headers.begin(), request.headers.end(), is_sendable)) {
    return fail("a header holds a line break or another forbidden character");
  }

  // A static local is initialised once even when several threads arrive together, and its outcome
  // holds for all later requests.
  static const CURLcode library_state = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (library_state != CURLE_OK) return fail(curl_easy_strerror(library_state));

  auto created = std::make_unique<CurlRequest>();
  // If no handle could be made, setting the next option fails, and the check at the end reports
  // it.
  created->handle_.reset(curl_easy_init());
  created->set(CURLOPT_NOSIGNAL, 1L);
  created->set_message(request);
  created->set_route(url, options);
  created->set_extra_roots(options.extra_roots);

  if (created->refusal_ != CURLE_OK) return fail(curl_easy_strerror(created->refusal_));
  return created;
}

void CurlRequest::set_list(CURLoption option, const std::vector<std::string>& lines) {
  // The option keeps only a pointer, so the list has to live as long as the handle uses it.
  List& list = lists_.emplace_back(nullptr, curl_slist_free_all);
  for (const std::string& line : lines) {
    // Appending returns the head, which is new only for the first line, so ownership is taken
    // once. On failure it returns null and leaves the earlier lines intact.
    curl_slist* head = curl_slist_append(list.get(), line.c_str());
    if (head == nullptr) refusal_ = CURLE_OUT_OF_MEMORY;
    if (!list) list.reset(head);
  }
  set(option, list.get());
}

void CurlRequest::set_message(const HttpRequest& request) {
  set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  set_list(CURLOPT_HTTPHEADER, header_lines(request.headers));

  // POST and PUT get a body even when it is empty, so that a length of 0 is sent. The size has to
  // be set before the body, because libcurl copies that many bytes and would otherwise stop at a
  // zero byte.
  if (request.method == "POST" || request.method == "PUT" || !request.body.empty()) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
}

void CurlRequest::set_route(Url url, const HttpOptions& options) {
  // A fragment is for the client alone. The URL was taken by value, so the caller's stays whole.
  url.fragment.reset();
  set(CURLOPT_URL, url.text().c_str());
  set(CURLOPT_PATH_AS_IS, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

  // Without this, giving up a request waits for its name lookup to end.
  set(CURLOPT_QUICK_EXIT, 1L);
  if (options.connect_limit) {
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_limit->count()));
  }

  // A key may travel in plain http to this computer, so no proxy must see such a request.
  const bool is_pinned = !options.pinned_addresses.empty();
  // An empty string also overrides proxies named in the environment. With pinned addresses a proxy
  // would choose the destination itself and bypass them.
  if (is_pinned || is_loopback_host(url.host)) set(CURLOPT_PROXY, "");
  if (is_pinned) {
    // The empty host and port in front match any connection. Only the target of the connection
    // changes: the Host header and the certificate check still use the host of the URL.
    set_list(CURLOPT_CONNECT_TO, {fmt::format("::{}:{}", pinned_name, url.port)});
    // The reserved name is given its addresses here, so no name lookup takes place.
    set_list(CURLOPT_RESOLVE, {address_table_line(url.port, options.pinned_addresses)});
  }
}

void CurlRequest::set_extra_roots(const std::vector<Path>& files) {
  if (files.empty()) return;

  // The callback runs long after creation and gets a pointer to this member, so the paths are
  // copied first. The object is kept on the heap, so that pointer stays valid when its owner
  // moves.
  extra_roots_ = files;
  set(CURLOPT_SSL_CTX_FUNCTION, add_extra_roots);
  set(CURLOPT_SSL_CTX_DATA, &extra_roots_);
}

}  // namespace zub
