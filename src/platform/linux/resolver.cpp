#include "platform/resolver.h"

#include <array>

#include <netdb.h>

#include "platform/linux/glib.h"

namespace zub::platform {

Result<std::vector<std::string>> resolve_host(const std::string& name) {
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(name.c_str(), nullptr, &wanted, &first)) {
    return fail(gai_strerror(error));
  }
  const Owned<addrinfo, freeaddrinfo> answers(first);

  std::vector<std::string> addresses;
  for (const addrinfo* answer = first; answer != nullptr; answer = answer->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    const int error = getnameinfo(answer->ai_addr, answer->ai_addrlen, text.data(), text.size(),
                                  nullptr, 0, NI_NUMERICHOST);
    if (error != 0) return fail(gai_strerror(error));
    addresses.emplace_back(text.data());
  }
  return addresses;
}

}  // namespace zub::platform
