/*
 * Puts together the fixed description of the program and decodes the window icon once, so that
 * later users get plain PNG bytes.
 */
#include "app/context.h"

namespace zub {

// The data folder is named after the identifier, so a changed identifier makes the program start
// with a new, empty folder.
AppContext create_app_context(AssetTable assets) {
  return {
      .app_config = {.product_name = "Zub Zido",
                     .executable_name = "zub-code",
                     .identifier = "dev.brivel.ide",
                     .main_window = {.title = "Zub Zido",
                                     .page = "index.html",
                                     .size = {1440, 900},
                                     .min_size = {900, 600}}},
      .assets = assets,
      .default_window_icon = lookup_asset(assets, "/icon.png").value_or(""),
  };
}

}  // namespace zub
