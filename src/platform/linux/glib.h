#pragma once

#include <memory>
#include <string>

#include <glib-object.h>

namespace zub::platform {

template <auto release>
struct ReleaseWith {
  template <class T>
  void operator()(T* pointer) const {
    release(pointer);
  }
};

/// Owns a pointer that a C library wants back through `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

/// Owns one reference to a GObject.
template <class T>
using OwnedObject = Owned<T, g_object_unref>;

using OwnedText = Owned<char, g_free>;
using OwnedVariant = Owned<GVariant, g_variant_unref>;

/// Receives and owns the error of one GLib call.
class ErrorSlot {
 public:
  ErrorSlot() = default;
  ErrorSlot(const ErrorSlot&) = delete;
  ErrorSlot& operator=(const ErrorSlot&) = delete;
  ~ErrorSlot() { g_clear_error(&error_); }

  GError** out() { return &error_; }
  explicit operator bool() const { return error_ != nullptr; }
  std::string message() const { return error_ != nullptr ? error_->message : "unknown error"; }

 private:
  GError* error_ = nullptr;
};

}  // namespace zub::platform
