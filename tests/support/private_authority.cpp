#include "support/private_authority.h"

#include <array>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "platform/process.h"

namespace zub::test {
namespace {

constexpr const char* issue_script = R"(
  issue() { openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc "$@"; }
  issue -subj '/CN=Test authority' -keyout root.key -out root.pem &&
  issue -subj '/CN=Test server' -keyout server.key -out server.pem -CA root.pem -CAkey root.key \
        -addext subjectAltName=IP:127.0.0.1 -addext basicConstraints=CA:FALSE
)";

class TlsConnection final : public platform::Connection {
 public:
  TlsConnection(std::unique_ptr<Connection> plain, const TempDir& files)
      : plain_(std::move(plain)) {
    SSL_use_certificate_file(tls_.get(), (files / "server.pem").c_str(), SSL_FILETYPE_PEM);
    SSL_use_PrivateKey_file(tls_.get(), (files / "server.key").c_str(), SSL_FILETYPE_PEM);
    SSL_set_bio(tls_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_accept_state(tls_.get());
  }

  std::optional<std::string> receive(Duration wait) override {
    const auto sealed = plain_->receive(wait);
    if (!sealed) return std::nullopt;
    BIO_write(SSL_get_rbio(tls_.get()), sealed->data(), static_cast<int>(sealed->size()));

    std::string opened;
    size_t count = 0;
    while (SSL_read_ex(tls_.get(), buffer_.data(), buffer_.size(), &count) == 1) {
      opened.append(buffer_.data(), count);
    }
    if (!flush()) return std::nullopt;
    return opened;
  }

  Result<> send(std::string_view bytes) override {
    SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()));
    return flush();
  }

 private:
  Result<> flush() {
    size_t count = 0;
    while (BIO_read_ex(SSL_get_wbio(tls_.get()), buffer_.data(), buffer_.size(), &count) == 1) {
      if (auto sent = plain_->send({buffer_.data(), count}); !sent) return sent;
    }
    return {};
  }

  std::unique_ptr<Connection> plain_;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_server_method()),
                                                             SSL_CTX_free};
  std::unique_ptr<SSL, decltype(&SSL_free)> tls_{SSL_new(context_.get()), SSL_free};
  std::array<char, 4096> buffer_{};
};

}  // namespace

PrivateAuthority::PrivateAuthority() {
  const auto issued = platform::run_process({"sh", {"-c", issue_script}, dir_.path()}).value();
  EXPECT_EQ(issued.exit_code, 0) << issued.err;
}

std::unique_ptr<platform::Connection> PrivateAuthority::secure(
    std::unique_ptr<platform::Connection> plain) const {
  return std::make_unique<TlsConnection>(std::move(plain), dir_);
}

}  // namespace zub::test
