#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/path.h"

namespace zub::platform {

/// Where the program's own pages come from. No window ever shows anything else.
inline constexpr std::string_view local_origin = "zub://localhost";

struct PageResponse {
  int status = 0;
  std::string content_type;
  std::string body;
};

struct WebEngineOptions {
  /// Holds the pages' local storage and caches.
  Path storage_dir;
  /// Answers the requests to `local_origin`.
  std::function<PageResponse(std::string_view url)> serve;
  /// Runs before a page's own scripts, in the top frame of `local_origin` only.
  std::string page_script;
  /// Gets the http and https links that the user follows.
  std::function<void(const std::string& url)> open_link;
  /// The windows' icon as a PNG file; may be empty.
  std::string icon_png;
  /// Lets a WebDriver in, which starts on the first window.
  bool allow_automation = false;
};

/// What the windows' web views share. It outlives them. Main thread only.
class WebEngine {
 public:
  struct Native;

  explicit WebEngine(WebEngineOptions options);
  ~WebEngine();

  Native& native() const { return *native_; }

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace zub::platform
