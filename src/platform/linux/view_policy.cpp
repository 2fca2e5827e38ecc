/*
 * Connects handlers to three signals of a web view, which settle what it may load, open and offer
 * in its menu. A navigation that loads the program's own page is left to WebKit; any other is
 * ignored, and if it was a click on a web link, the address goes to `open_link`. A request for a
 * new view may hand over its address too, but gets no view. The handlers keep their own copies of
 * `open_link`, since they outlive this call.
 */
#include "platform/linux/view_policy.h"

#include <fmt/core.h>

#include "platform/linux/signals.h"
#include "platform/web_engine.h"

namespace zub::platform {
namespace {

std::string url_of(WebKitNavigationAction* action) {
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

bool is_web_address(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

/// Every local address serves the page, so following a relative link in a model's answer would
/// start it afresh and lose what is unsaved. Only loading and reloading are let through.
bool loads_own_page(WebKitNavigationAction* action) {
  const auto type = webkit_navigation_action_get_navigation_type(action);
  return (type == WEBKIT_NAVIGATION_TYPE_OTHER || type == WEBKIT_NAVIGATION_TYPE_RELOAD) &&
         url_of(action).starts_with(fmt::format("{}/", local_origin));
}

bool is_editing_item(WebKitContextMenuItem* item) {
  switch (webkit_context_menu_item_get_stock_action(item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_CUT:
    case WEBKIT_CONTEXT_MENU_ACTION_COPY:
    case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
    case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
    case WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD:
    case WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD:
      return true;
    default:
      return false;
  }
}

/// True, which shows no menu, when nothing is left.
gboolean keep_editing_items(WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*) {
  // Goes backwards, because removing an item shifts those behind it. Three items are visited as 2,
  // 1, 0, and the test before the decrement ends the loop at zero, so an empty menu is left at
  // once.
  for (guint position = webkit_context_menu_get_n_items(menu); position-- > 0;) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, position);
    if (!is_editing_item(item)) webkit_context_menu_remove(menu, item);
  }
  return webkit_context_menu_get_n_items(menu) == 0;
}

}  // namespace

void apply_view_policy(WebKitWebView* view,
                       const std::function<void(const std::string&)>& open_link) {
  const auto decide = [open_link](WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type) -> gboolean {
    // Must come before the cast below, since a response decision is not a navigation decision.
    // FALSE leaves it to WebKit's own handling.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;

    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && loads_own_page(action)) {
      return FALSE;
    }

    webkit_policy_decision_ignore(decision);
    // A navigation of another type, such as a submitted form, is dropped without opening the
    // browser.
    const bool is_link =
        webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
    if (is_link && is_web_address(url_of(action))) open_link(url_of(action));
    return TRUE;
  };
  on_signal(view, "decide-policy", decide);

  on_signal(view, "create", [open_link](WebKitNavigationAction* action) -> GtkWidget* {
    // No click is asked for here, so a script's window.open with a web address is handed on as
    // well. The null tells WebKit that no view was made.
    if (is_web_address(url_of(action))) open_link(url_of(action));
    return nullptr;
  });
  on_signal(view, "context-menu", keep_editing_items);
}

}  // namespace zub::platform
