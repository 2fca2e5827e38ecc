#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/http.h"

// The page chooses its banner by the words of these texts.
namespace zub {

inline constexpr const char* stopped_text = "Запрос остановлен.";
inline constexpr const char* timed_out_text = "Сервер Zub не ответил вовремя. Попробуйте ещё раз.";
inline constexpr const char* interrupted_text = "Ответ прервался.";
inline constexpr const char* no_answer_text = "Модель Zub не дала ответа. Попробуйте ещё раз.";
inline constexpr const char* model_cut_off_text =
    "Модель Zub прервала ответ, не успев ничего написать. Попробуйте ещё раз.";
inline constexpr const char* too_large_text = "Сервер Zub прислал слишком большой ответ.";

/// The text for a response that is no success. Reads only as much of its body as it shows.
std::string chat_http_error_text(HttpResponse& refusal);

std::string chat_network_error_text(const HttpError& error);

/// The error that the service put inside an answer of good status, if any.
std::optional<std::string> reported_error(const Json& answer);

}  // namespace zub
