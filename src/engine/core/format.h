// The game's text formats, taken from data: "{0}", "{0:#,0}" (grouped thousands), "{1:D2}"
// (zero-padded), "{0:F1}" (fixed decimals), "{0:N0}". Never throws: a bad placeholder is kept
// as it stands.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using FormatArg = std::variant<long long, double, std::string>;

std::string FormatText(std::string_view pattern, const std::vector<FormatArg>& args);

inline FormatArg ToFormatArg(long long v) {
  return v;
}
inline FormatArg ToFormatArg(int v) {
  return static_cast<long long>(v);
}
inline FormatArg ToFormatArg(long v) {
  return static_cast<long long>(v);
}
inline FormatArg ToFormatArg(double v) {
  return v;
}
inline FormatArg ToFormatArg(float v) {
  return static_cast<double>(v);
}
inline FormatArg ToFormatArg(const std::string& v) {
  return v;
}
inline FormatArg ToFormatArg(std::string_view v) {
  return std::string(v);
}
inline FormatArg ToFormatArg(const char* v) {
  return std::string(v);
}

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  std::vector<FormatArg> v;
  (v.push_back(ToFormatArg(args)), ...);
  return FormatText(pattern, v);
}
}  // namespace eng
