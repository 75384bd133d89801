// The parts of a request that every endpoint shares: the form-urlencoded body, the refusals
// that end a request early, and the typed reading of form fields.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velmora_server {

using Json = nlohmann::ordered_json;
using Form = std::map<std::string, std::string, std::less<>>;

// A malformed request: answered with this HTTP status and {"error": message}; nothing changes.
struct BadRequest {
  int http;
  std::string message;
};

// A refusal that the protocol knows, answered with HTTP 200 and this body; nothing changes.
struct Refusal {
  Json answer;
};

Json Status(int status);

// Throws BadRequest on a broken escape.
std::string UrlDecode(std::string_view text, bool plusIsSpace);
Form ParseForm(std::string_view body);

// Required fields throw BadRequest naming the field when absent or of the wrong form.
std::string RequireText(const Form& form, std::string_view name);
int64_t RequireInt(const Form& form, std::string_view name, int64_t min, int64_t max);
std::optional<std::string> OptionalText(const Form& form, std::string_view name);
std::optional<int64_t> ParseInt(std::string_view text);

}  // namespace velmora_server
