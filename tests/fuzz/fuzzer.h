#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Included once by each fuzzer, which defines `try_input`.
namespace zub {

void try_input(std::string_view bytes);

/// Ends the run when `property` does not hold, and libFuzzer keeps the input.
inline void require(bool holds, std::string_view property) {
  if (holds) return;
  fmt::print(stderr, "Does not hold: {}\n", property);
  std::abort();
}

/// Cuts `bytes` as a network might. Each piece's first byte decides its size, so a run repeats.
inline std::vector<std::string_view> cut_into_pieces(std::string_view bytes) {
  constexpr size_t max_piece_size = 13;

  std::vector<std::string_view> pieces;
  while (!bytes.empty()) {
    pieces.push_back(bytes.substr(0, 1 + static_cast<uint8_t>(bytes.front()) % max_piece_size));
    bytes.remove_prefix(pieces.back().size());
  }
  return pieces;
}

}  // namespace zub

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zub::try_input({reinterpret_cast<const char*>(data), size});
  return 0;
}
