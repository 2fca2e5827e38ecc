#pragma once

#include <vector>

#include "base/path.h"

namespace zub {

/// The certificate files that chat requests trust besides the system's roots: those that
/// `BRIVEL_EXTRA_CA` lists, then the .pem and .crt files of the data folder's `certs`.
std::vector<Path> extra_root_files(const Path& data_dir);

}  // namespace zub
