#pragma once

#include <string>

#include "app/assets.h"
#include "platform/window.h"

namespace zub {

struct AppConfig {
  std::string product_name;
  std::string executable_name;
  /// Also names the data folder.
  std::string identifier;
  platform::WindowOptions main_window;
};

/// What is compiled into the program. It never changes.
struct AppContext {
  AppConfig app_config;
  AssetTable assets;
  /// A PNG file; empty when it could not be loaded.
  std::string default_window_icon;
};

AppContext create_app_context(AssetTable assets);

}  // namespace zub
