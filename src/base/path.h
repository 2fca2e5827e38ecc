#pragma once

#include <filesystem>

namespace zub {

using Path = std::filesystem::path;

}  // namespace zub
