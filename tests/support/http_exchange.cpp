/*
 * Plays the server's side of one HTTP connection, as a test scripts it. `read_request` fills
 * `request_`, and a `Handler` then answers either with `reply`, which sends a whole body, or with
 * `start`, `send` and `finish` in that order for a chunked one. The functions at the end build
 * ready-made handlers, including ones that stall or give no answer. Reading and sending both give
 * up once the server is asked to stop.
 */
#include "support/http_exchange.h"

#include <atomic>

#include "base/ascii.h"
#include "base/text.h"

namespace zub::test {
namespace {

constexpr std::string_view end_of_head = "\r\n\r\n";
constexpr Duration receive_slice = 10ms;

ReceivedRequest parse_head(std::string_view head) {
  const auto lines = split_lines(head);
  const auto words = split(lines.at(0), ' ');

  ReceivedRequest request{std::string(words.at(0)), std::string(words.at(1))};
  for (size_t index = 1; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    const size_t colon = line.find(':');
    // Names are lowered here, so `header` must be asked in lower case. Only the first colon
    // divides, so `Host: a:80` keeps `a:80`.
    request.headers[to_ascii_lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
  }
  return request;
}

std::string head_text(int status, const ReplyHeaders& headers, std::string_view framing) {
  std::string head = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", status);
  for (const auto& [name, value] : headers) head += fmt::format("{}: {}\r\n", name, value);
  // `framing` has no line end of its own: `end_of_head` supplies it along with the blank line.
  return fmt::format("{}{}{}", head, framing, end_of_head);
}

}  // namespace

std::string ReceivedRequest::route() const {
  // Without a query `find` gives `npos`, and the whole target is kept; `GET /a?b=1` becomes `GET
  // /a`.
  return method + ' ' + target.substr(0, target.find('?'));
}

std::string ReceivedRequest::header(const std::string& name) const {
  return headers.contains(name) ? headers.at(name) : "";
}

Json ReceivedRequest::json() const {
  return parse_json(body).value();
}

bool Exchange::receive_more(std::string& bytes) {
  const auto piece = connection_.receive(receive_slice);
  if (!piece || server_stop_.stop_requested()) return false;
  bytes += *piece;
  return true;
}

bool Exchange::read_request() {
  std::string bytes;
  // The search covers all bytes so far, so an end mark split between two pieces is still found.
  while (!contains(bytes, end_of_head)) {
    if (!receive_more(bytes)) return false;
  }

  const size_t head_size = bytes.find(end_of_head);
  request_ = parse_head(bytes.substr(0, head_size));
  // The last piece may have brought part of the body, which must not be waited for again.
  request_.body = bytes.substr(head_size + end_of_head.size());

  const size_t length = parse_integer<size_t>(request_.header("content-length")).value_or(0);
  while (request_.body.size() < length) {
    if (!receive_more(request_.body)) return false;
  }
  return true;
}

void Exchange::reply(int status, std::string_view body, const ReplyHeaders& headers) {
  send_raw(head_text(status, headers, fmt::format("Content-Length: {}", body.size())));
  send_raw(body);
}

void Exchange::start(int status, const ReplyHeaders& headers) {
  send_raw(head_text(status, headers, "Transfer-Encoding: chunked"));
}

bool Exchange::send(std::string_view piece) {
  // An empty piece would be written as a chunk of size 0, which ends the body early. Sizes are
  // hexadecimal: 26 bytes give `1a`.
  return piece.empty() || send_raw(fmt::format("{:x}\r\n{}\r\n", piece.size(), piece));
}

void Exchange::finish() {
  send_raw("0\r\n\r\n");
}

bool Exchange::send_raw(std::string_view bytes) {
  return !server_stop_.stop_requested() && connection_.send(bytes).has_value();
}

void Exchange::stall() {
  // Keeps reading, and throws the bytes away, until the connection fails or the server stops.
  std::string ignored;
  while (receive_more(ignored)) ignored.clear();
}

Handler reply(int status, std::string body, ReplyHeaders headers) {
  // Captured by copy, since the handler runs after this function has returned.
  return [=](Exchange& exchange) { exchange.reply(status, body, headers); };
}

Handler stream(std::vector<std::string> pieces, Ending ending, int status) {
  return [=](Exchange& exchange) {
    exchange.start(status);
    do {
      for (const std::string& piece : pieces) {
        // With `Ending::repeat` this is the way out of the loop: a send fails once the client is
        // gone or the server stops.
        if (!exchange.send(piece)) return;
      }
    } while (ending == Ending::repeat);

    // Any other ending leaves out the final chunk, so the client can tell that the body is
    // incomplete.
    if (ending == Ending::finish) exchange.finish();
    if (ending == Ending::stall) exchange.stall();
  };
}

Handler stall() {
  return &Exchange::stall;
}

Handler hang_up() {
  return [](Exchange&) {};
}

std::vector<std::string> byte_by_byte(std::string_view body) {
  std::vector<std::string> pieces;
  for (const char byte : body) pieces.emplace_back(1, byte);
  return pieces;
}

Handler in_turn(std::vector<Handler> handlers) {
  // The counter is shared by all copies of the handler, and atomic so that simultaneous exchanges
  // get different turns. The last handler serves all further requests: two handlers answer three
  // requests as 0, 1, 1.
  return [handlers, served = std::make_shared<std::atomic<size_t>>()](Exchange& exchange) {
    handlers.at(std::min(served->fetch_add(1), handlers.size() - 1))(exchange);
  };
}

}  // namespace zub::test
