#pragma once

#include <chrono>

namespace zub {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::milliseconds;

using namespace std::chrono_literals;

}  // namespace zub
