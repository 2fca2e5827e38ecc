/*
 * Answers the page's requests from a table of Brotli streams in memory. A URL is first reduced to
 * a key such as /assets/a.js, then a short list of candidate keys is tried in order. The first
 * candidate that is in the table and decodes becomes the response, with a type chosen from its
 * bytes or its ending.
 */
#include "app/assets.h"

#include <algorithm>
#include <memory>

#include <brotli/decode.h>
#include <fmt/core.h>

#include "base/text.h"
#include "base/utf8.h"

namespace zub {
namespace {

// Gives nothing for a stream that is cut short: the decoder then asks for more input, the loop
// ends and the status is not success.
std::optional<std::string> decompress(std::string_view stream) {
  const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  const auto* input = reinterpret_cast<const uint8_t*>(stream.data());
  size_t input_left = stream.size();
  // With no output buffer of ours, the decoder keeps what it decodes in its own, and
  // BrotliDecoderTakeOutput fetches it from there.
  size_t no_room = 0;

  std::string decoded;
  BrotliDecoderResult status = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (status == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    status = BrotliDecoderDecompressStream(decoder.get(), &input_left, &input, &no_room, nullptr,
                                           nullptr);
    // Zero asks for as much output as is ready; the call then sets the real length.
    size_t size = 0;
    const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
    decoded.append(output, output + size);
  }
  if (status != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return decoded;
}

/// Empty for the origin itself.
std::string key_of(std::string_view url) {
  // Cut before decoding, so that an encoded %3F stays part of the path.
  url = url.substr(0, url.find_first_of("?#"));
  if (!url.starts_with(platform::local_origin)) return "";

  std::string path = to_valid_utf8(percent_decode(url.substr(platform::local_origin.size())));
  std::replace(path.begin(), path.end(), '\\', '/');

  std::string key;
  // Empty components vanish, so /assets\a.css/ becomes /assets/a.css. A component of two dots is
  // kept as plain text, since keys are compared with the table and not with a disk.
  for (const std::string_view component : split(path, '/')) {
    if (!component.empty()) key += fmt::format("/{}", component);
  }
  return key;
}

const char* content_type_of(std::string_view key, std::string_view content) {
  // The content is looked at before the name, so a .woff2 file that starts with wOF2 is caught
  // here too.
  if (content.starts_with("wOF")) return "application/font-woff";
  if (content.starts_with("\x89PNG")) return "image/png";
  if (key.ends_with(".html")) return "text/html";
  if (key.ends_with(".js")) return "text/javascript";
  if (key.ends_with(".css")) return "text/css";
  return "application/octet-stream";
}

}  // namespace

std::optional<std::string> lookup_asset(AssetTable assets, std::string_view key) {
  for (const AssetEntry& entry : assets) {
    if (entry.asset_path == key) return decompress(entry.asset_data);
  }
  return std::nullopt;
}

platform::PageResponse serve_page_asset(AssetTable assets, std::string_view url) {
  const std::string key = key_of(url);
  // For /help the order is /help, /help.html, /help/index.html, /index.html. An entry that does
  // not decode is passed over like a missing one.
  for (const auto& candidate :
       {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
    if (auto content = lookup_asset(assets, candidate)) {
      // Braces evaluate from left to right, so the type is determined before the content is moved
      // out.
      return {200, content_type_of(candidate, *content), std::move(*content)};
    }
  }
  return {500, "text/plain", fmt::format("asset not found: {}", key)};
}

}  // namespace zub
