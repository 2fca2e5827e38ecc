/*
 * Sets up the WebKit context that the views share, and builds the views. The constructor stores
 * the options first, then creates the context and registers the local scheme on it, so that every
 * request for a page ends in `serve_request` and is answered from memory by `options.serve`.
 * `create_view` gives each view its own content manager, which injects the page script and carries
 * the page's messages back, and then applies the view policy. The `Native` object is the shared
 * state: the request and automation handlers reach it by address, so it has to stay where it is.
 */
#include "platform/linux/web_engine.h"

#include "base/log.h"
#include "platform/linux/icon.h"
#include "platform/linux/rendering.h"
#include "platform/linux/signals.h"
#include "platform/linux/view_policy.h"

namespace zub::platform {
namespace {

constexpr const char* local_scheme = "zub";
constexpr const char* message_port = "host";

using OwnedBytes = Owned<GBytes, g_bytes_unref>;

// The bytes are copied and the stream holds its own reference to them, so WebKit can go on reading
// after `serve_request` has returned and its page is gone.
OwnedObject<GInputStream> stream_of(const std::string& bytes) {
  const OwnedBytes copy(g_bytes_new(bytes.data(), bytes.size()));
  return OwnedObject<GInputStream>(g_memory_input_stream_new_from_bytes(copy.get()));
}

void serve_request(WebKitURISchemeRequest* request, gpointer engine) {
  const auto& serve = static_cast<WebEngine::Native*>(engine)->options.serve;
  const PageResponse page = serve(webkit_uri_scheme_request_get_uri(request));

  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", page.content_type.c_str());
  // Allows pages of the local origin to read the answer to a request made under CORS, which the
  // constructor enables for this scheme.
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", local_origin.data());

  const OwnedObject<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(
      stream_of(page.body).get(), static_cast<gint64>(page.body.size())));
  webkit_uri_scheme_response_set_status(response.get(), page.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), page.content_type.c_str());
  // The response takes over `headers`, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

OwnedObject<WebKitWebContext> create_context(const Path& storage_dir) {
  const OwnedObject<WebKitWebsiteDataManager> storage(webkit_website_data_manager_new(
      "base-data-directory", storage_dir.c_str(), "base-cache-directory",
      (storage_dir / "cache").c_str(), nullptr));
  OwnedObject<WebKitWebContext> context(
      webkit_web_context_new_with_website_data_manager(storage.get()));

  // There is one page, and it comes from memory.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // Cancels a download as soon as it starts.
  on_signal(context.get(), "download-started",
            [](WebKitDownload* download) { webkit_download_cancel(download); });
  return context;
}

void set_default_icon(const std::string& png) {
  const auto icon = decode_icon(png);
  // A missing icon is not fatal: the reason is logged and the windows go without this default.
  if (!icon) return log_line("window icon not loaded: {}", icon.error());
  gtk_window_set_default_icon(icon->get());
}

void allow_automation(WebEngine::Native& engine) {
  webkit_web_context_set_automation_allowed(engine.context.get(), TRUE);
  on_signal(engine.context.get(), "automation-started", [&](WebKitAutomationSession* session) {
    const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(
        webkit_application_info_new());
    webkit_automation_session_set_application_info(session, info.get());
    // `first_view` is read when the session asks for a view, not when the handler is connected; at
    // that earlier time no view exists and it is still null.
    on_signal(session, "create-web-view", [&] { return engine.first_view; });
  });
}

OwnedObject<WebKitUserContentManager> create_page_content(
    const std::string& page_script, std::function<void(std::string_view)> on_message) {
  OwnedObject<WebKitUserContentManager> content(webkit_user_content_manager_new());

  const std::string own_pages = fmt::format("{}/*", local_origin);
  const char* const allowed[] = {own_pages.c_str(), nullptr};
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(page_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed, nullptr));
  webkit_user_content_manager_add_script(content.get(), script.get());

  // Connected before the port is registered below, so that no message can arrive while nobody
  // listens.
  on_signal(content.get(), "script-message-received",
            [on_message = std::move(on_message)](WebKitJavascriptResult* message) {
              JSCValue* value = webkit_javascript_result_get_js_value(message);
              // Values that are not strings are dropped without a word. The text is freed once
              // `on_message` returns, so a handler that wants to keep it must copy it.
              if (jsc_value_is_string(value)) {
                on_message(OwnedText(jsc_value_to_string(value)).get());
              }
            });
  webkit_user_content_manager_register_script_message_handler(content.get(), message_port);
  return content;
}

}  // namespace

WebEngine::WebEngine(WebEngineOptions options) : native_(new Native{std::move(options)}) {
  native_->context = create_context(native_->options.storage_dir);
  WebKitWebContext* context = native_->context.get();
  // The raw pointer is what `serve_request` gets as `engine`. No destroy function goes with it,
  // because `native_` remains the owner.
  webkit_web_context_register_uri_scheme(context, local_scheme, serve_request, native_.get(),
                                         nullptr);

  // The clipboard and crypto.randomUUID exist only on a page that counts as secure.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, local_scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, local_scheme);

  set_default_icon(native_->options.icon_png);
  if (native_->options.allow_automation) allow_automation(*native_);
}

WebEngine::~WebEngine() = default;

WebKitWebView* WebEngine::Native::create_view(std::function<void(std::string_view)> on_message) {
  // A manager for each view keeps the messages of one page from reaching another view's
  // `on_message`.
  const auto content = create_page_content(options.page_script, std::move(on_message));
  const OwnedObject<WebKitSettings> settings(webkit_settings_new_with_settings(
      "javascript-can-access-clipboard", TRUE, "enable-page-cache", FALSE, nullptr));
  // Without the compositor, a WebDriver's screenshot of a still page never comes.
  if (!options.allow_automation) choose_rendering(settings.get());

  // The first view gets the context and no related view. Each later one gets the first as its
  // related view and no context, because it takes over that view's context along with its web
  // process. The new view has a floating reference, which the container it is added to takes over.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", first_view == nullptr ? context.get() : nullptr,
      "related-view", first_view, "user-content-manager", content.get(), "settings", settings.get(),
      "is-controlled-by-automation", static_cast<gboolean>(options.allow_automation), nullptr));
  if (first_view == nullptr) first_view = view;

  // Applied before the view is handed out, so the policy is in force before the caller can load a
  // page.
  apply_view_policy(view, options.open_link);
  return view;
}

}  // namespace zub::platform
