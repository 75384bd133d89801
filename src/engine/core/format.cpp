// The formatter for the game's text patterns: "{index[,width][:format]}" with the standard
// numeric formats D, F, N, X and G, and custom ones such as "#,0" or "0.0". A placeholder it
// cannot use is kept as it stands.
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace eng {

namespace {

// Puts a comma before each digit, other than the first, that has a multiple of three digits from
// itself to the end: "1234567" gives "1,234,567" and "123" stays as it is. It expects digits
// alone, since a sign would be counted as a digit; Fixed adds the minus after grouping.
std::string Group(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Built anew rather than inserted in place: g++ 12 at -O3 warns wrongly about in-place inserts.
std::string PadLeft(const std::string& s, size_t width, char fill) {
  return s.size() >= width ? s : std::string(width - s.size(), fill) + s;
}

// |value| rounded half away from zero to `decimals` places: integer digits and decimal digits.
std::pair<std::string, std::string> Digits(double value, int decimals) {
  value = std::fabs(value);
  double scale = std::pow(10.0, decimals);
  // Below 9e15 the scaled value lies in the range where a double holds every whole number, so
  // llround gives the digits directly and takes halves away from zero: 2.5 with no decimals gives
  // "3". Larger values are left to fmt.
  if (value * scale < 9e15) {
    auto n = static_cast<uint64_t>(std::llround(value * scale));
    std::string all = std::to_string(n);
    if (decimals == 0) return {all, ""};
    // Padding to one more than `decimals` keeps an integer digit for the split: 0.05 with two
    // decimals is n = 5, padded to "005" and cut into "0" and "05".
    all = PadLeft(all, static_cast<size_t>(decimals) + 1, '0');
    return {all.substr(0, all.size() - decimals), all.substr(all.size() - decimals)};
  }
  std::string s = fmt::format("{:.{}f}", value, decimals);
  size_t dot = s.find('.');
  if (dot == std::string::npos) return {s, ""};
  return {s.substr(0, dot), s.substr(dot + 1)};
}

bool IsZero(const std::string& a, const std::string& b) {
  return a.find_first_not_of('0') == std::string::npos &&
         b.find_first_not_of('0') == std::string::npos;
}

std::string Fixed(double v, int decimals, bool group, int minInt = 1) {
  auto [i, f] = Digits(v, decimals);
  i = PadLeft(i, static_cast<size_t>(minInt), '0');
  // A pattern without a '0' before the point asks for no integer digit, so 0.5 under "#.0" comes
  // out as ".5".
  if (minInt == 0 && i == "0") i.clear();
  // The sign is chosen from the rounded digits, so -0.4 with no decimals reads "0" and not "-0".
  std::string out = (v < 0 && !IsZero(i, f)) ? "-" : "";
  out += group ? Group(i) : i;
  if (!f.empty()) out += "." + f;
  return out;
}

// Reads plain digits from 0 to 99. Empty text gives `fallback`; any other character or a larger
// number gives nullopt, and stopping at 99 keeps n from overflowing. FormatText also reads widths
// and argument indexes with it, passing -1 so that an empty one can be told apart and refused.
std::optional<int> Precision(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
    if (n > 99) return std::nullopt;
  }
  return n;
}

// A custom pattern: literal text around one run of '#', '0', ',' and '.'.
std::optional<std::string> Custom(double v, std::string_view pattern) {
  size_t first = pattern.find_first_of("#0");
  size_t last = pattern.find_last_of("#0");
  if (first == std::string_view::npos) return std::nullopt;
  // For 1234.5 under "#,0.0#" the integer part "#,0" turns grouping on and asks for one digit, and
  // the decimal part "0#" asks for one to two places. Fixed gives "1,234.50" and the trimming
  // below leaves "1,234.5".
  std::string_view core = pattern.substr(first, last - first + 1);
  std::string_view intPart = core.substr(0, core.find('.'));
  std::string_view decPart = core.find('.') == std::string_view::npos
                                 ? std::string_view{}
                                 : core.substr(core.find('.') + 1);
  bool group = intPart.find(',') != std::string_view::npos;
  int minInt = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
  int minDec = static_cast<int>(std::count(decPart.begin(), decPart.end(), '0'));
  int maxDec = minDec + static_cast<int>(std::count(decPart.begin(), decPart.end(), '#'));
  std::string body = Fixed(v, maxDec, group, minInt);
  if (maxDec > minDec) {
    // The point is sure to be found: maxDec is at least 1 here, so Fixed has written decimals.
    size_t dot = body.find('.');
    size_t keep = dot + 1 + static_cast<size_t>(minDec);
    while (body.size() > keep && body.back() == '0') body.pop_back();
    if (body.back() == '.') body.pop_back();
  }
  // Zero under "#" or "#.##" has lost all its digits by now, and still has to show as "0".
  if (body.empty() || body == "-") body += "0";
  return std::string(pattern.substr(0, first)) + body + std::string(pattern.substr(last + 1));
}

// The number comes twice: `v` serves F, N and custom patterns, while `iv` keeps all 64 bits of an
// integer for D, X, G and an empty format. A case that breaks goes on to the custom check after
// the switch; nullopt makes FormatText keep the placeholder.
std::optional<std::string> FormatNumber(double v, bool isInt, long long iv, std::string_view f) {
  if (f.empty()) return isInt ? std::to_string(iv) : fmt::format("{}", v);
  char kind = f[0];
  std::string_view rest = f.substr(1);
  switch (kind) {
    case 'D':
    case 'd': {
      auto p = Precision(rest, 1);
      if (!p) break;
      long long n = isInt ? iv : std::llround(v);
      // Negating as unsigned also works for the lowest long long, whose magnitude has no signed
      // form. The minus goes on after padding and does not count towards the width, so -5 under
      // "D3" gives "-005".
      std::string digits = std::to_string(n < 0 ? -static_cast<unsigned long long>(n)
                                                : static_cast<unsigned long long>(n));
      digits = PadLeft(digits, static_cast<size_t>(*p), '0');
      return (n < 0 ? "-" : "") + digits;
    }
    case 'F':
    case 'f':
      if (auto p = Precision(rest, 2)) return Fixed(v, *p, false);
      break;
    case 'N':
    case 'n':
      if (auto p = Precision(rest, 2)) return Fixed(v, *p, true);
      break;
    case 'X':
    case 'x': {
      auto p = Precision(rest, 1);
      if (!p || !isInt) break;
      // A negative integer shows its 64-bit two's complement, so -1 under "X" gives sixteen F
      // digits.
      std::string s = kind == 'X' ? fmt::format("{:X}", static_cast<unsigned long long>(iv))
                                  : fmt::format("{:x}", static_cast<unsigned long long>(iv));
      s = PadLeft(s, static_cast<size_t>(*p), '0');
      return s;
    }
    case 'G':
    case 'g':
      if (rest.empty()) return isInt ? std::to_string(iv) : fmt::format("{}", v);
      break;
    default:
      break;
  }
  if (f.find_first_of("#0") != std::string_view::npos) return Custom(v, f);
  return std::nullopt;
}

std::optional<std::string> FormatArgText(const FormatArg& arg, std::string_view f) {
  // Text ignores the format part; only the width in FormatText still applies to it.
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<long long>(&arg))
    return FormatNumber(static_cast<double>(*i), true, *i, f);
  double d = std::get<double>(arg);
  // NaN and the infinities are settled before FormatNumber, as llround in its D case has no
  // meaningful result for them.
  if (!std::isfinite(d)) return std::isnan(d) ? "NaN" : (d > 0 ? "∞" : "-∞");
  return FormatNumber(d, false, 0, f);
}

}  // namespace

std::string FormatText(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // A placeholder ends at the next '}'. Without one, the rest of the pattern is copied as it
    // stands.
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    std::string_view whole = pattern.substr(i, close - i + 1);
    std::string_view inner = pattern.substr(i + 1, close - i - 1);
    // Moving on before any check means a refused placeholder is copied once through `whole` and
    // not scanned again.
    i = close + 1;
    std::string_view format;
    // The format is cut off before the comma is looked for, so the comma in "{0:#,0}" belongs to
    // the format and is not read as a width.
    if (size_t colon = inner.find(':'); colon != std::string_view::npos) {
      format = inner.substr(colon + 1);
      inner = inner.substr(0, colon);
    }
    int width = 0;
    if (size_t comma = inner.find(','); comma != std::string_view::npos) {
      std::string_view w = inner.substr(comma + 1);
      inner = inner.substr(0, comma);
      bool left = !w.empty() && w[0] == '-';
      auto p = Precision(left ? w.substr(1) : w, -1);
      if (!p || *p < 0) {
        out += whole;
        continue;
      }
      // The sign carries the alignment: "{0,5}" pads on the left and "{0,-5}" on the right. Longer
      // text is never cut.
      width = left ? -*p : *p;
    }
    auto index = Precision(inner, -1);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= args.size()) {
      out += whole;
      continue;
    }
    auto text = FormatArgText(args[static_cast<size_t>(*index)], format);
    if (!text) {
      out += whole;
      continue;
    }
    auto pad = static_cast<size_t>(std::abs(width));
    if (text->size() < pad) {
      if (width > 0)
        *text = PadLeft(*text, pad, ' ');
      else
        text->append(pad - text->size(), ' ');
    }
    out += *text;
  }
  return out;
}

}  // namespace eng
