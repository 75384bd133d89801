/*
 * Decodes URL-encoded form bodies into a key-to-text map and reads typed fields out of it.
 * ParseForm cuts the body into pairs before it decodes them. RequireInt runs through RequireText
 * and then ParseInt, so an absent field is reported as missing before its number is judged. Broken
 * input ends in a thrown BadRequest with status 400.
 */
#include "form.h"

#include <charconv>

namespace velmora_server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Json Status(int status) {
  return Json{{"status", status}};
}

std::string UrlDecode(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must lie inside the text: for "a%4", i is 1 and 1 + 2 >= 3, so it throws
      // before text[i + 2] is read.
      if (i + 2 >= text.size()) throw BadRequest{400, "broken %-escape in the form"};
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0) throw BadRequest{400, "broken %-escape in the form"};
      // "%2B" gives 2 * 16 + 11 = 43, a plus sign that stays one, because only a literal '+' turns
      // into a space.
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
  }
  return out;
}

Form ParseForm(std::string_view body) {
  Form form;
  while (!body.empty()) {
    const size_t amp = body.find('&');
    // Without a further '&', amp is npos and substr takes the whole rest.
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    std::string key = UrlDecode(pair.substr(0, eq), true);
    std::string value = eq == std::string_view::npos ? "" : UrlDecode(pair.substr(eq + 1), true);
    // A repeated key keeps its last value.
    form.insert_or_assign(std::move(key), std::move(value));
  }
  return form;
}

std::optional<std::string> OptionalText(const Form& form, std::string_view name) {
  auto it = form.find(name);
  if (it == form.end()) return std::nullopt;
  return it->second;
}

std::string RequireText(const Form& form, std::string_view name) {
  auto v = OptionalText(form, name);
  if (!v || v->empty()) throw BadRequest{400, "the field " + std::string(name) + " is missing"};
  return *v;
}

std::optional<int64_t> ParseInt(std::string_view text) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character that is no digit, so p != end refuses "12x"; a number
  // beyond 64 bits sets ec.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

int64_t RequireInt(const Form& form, std::string_view name, int64_t min, int64_t max) {
  auto v = ParseInt(RequireText(form, name));
  if (!v || *v < min || *v > max)
    throw BadRequest{400, "the field " + std::string(name) + " must be a whole number from " +
                              std::to_string(min) + " to " + std::to_string(max)};
  return *v;
}

}  // namespace velmora_server
