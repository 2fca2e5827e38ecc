#pragma once

#include <memory>

#include "base/path.h"
#include "platform/loopback.h"
#include "support/temp_dir.h"

namespace zub::test {

/// A certificate authority that no system trusts, and a certificate of its for 127.0.0.1.
class PrivateAuthority {
 public:
  PrivateAuthority();

  Path root_file() const { return dir_ / "root.pem"; }

  /// Speaks TLS as the server over `plain`.
  std::unique_ptr<platform::Connection> secure(std::unique_ptr<platform::Connection> plain) const;

 private:
  TempDir dir_;
};

}  // namespace zub::test
