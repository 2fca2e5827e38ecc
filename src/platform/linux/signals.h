#pragma once

#include <functional>

#include <glib-object.h>

namespace zub::platform {

template <class Return, class... Args>
void connect_function(gpointer instance, const char* signal,
                      std::function<Return(Args...)> handler) {
  using Handler = decltype(handler);
  const auto call = +[](gpointer, Args... args, gpointer data) -> Return {
    return (*static_cast<Handler*>(data))(args...);
  };
  const auto release = +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); };
  g_signal_connect_data(instance, signal, G_CALLBACK(call), new Handler(std::move(handler)),
                        release, G_CONNECT_DEFAULT);
}

/// Connects a lambda to a GObject signal for as long as `instance` lives. The lambda takes exactly
/// the signal's parameters, without the instance, and has exactly its return type.
template <class Lambda>
void on_signal(gpointer instance, const char* signal, Lambda lambda) {
  connect_function(instance, signal, std::function(std::move(lambda)));
}

}  // namespace zub::platform
