/*
 * Reads field values from template text and does the object and component work that the field
 * templates cannot do with incomplete types. The parsers ignore blanks at both ends and report bad
 * text by returning false. Vectors are built on the same number parser as single values, so both
 * accept the same notation.
 */
#include "engine/scene/fields.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/hex_color.h"
#include "engine/scene/object.h"

namespace eng::fields {

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() &&
         (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}
// Whitespace-separated numbers, exactly `n` of them.
bool ParseFloats(std::string_view text, float* out, int n) {
  // A failure may leave `out` partly written, so callers pass a local array and assign their
  // result only on success.
  text = Trim(text);
  for (int i = 0; i < n; ++i) {
    text = Trim(text);
    size_t end = text.find_first_of(" \t\n\r");
    std::string_view part = text.substr(0, end);
    double d = 0;
    // Too few numbers end here: the missing part is empty, which ParseDouble refuses.
    if (!ParseDouble(part, d)) return false;
    out[i] = static_cast<float>(d);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
  }
  // Leftover text is an error, so "1 2 3" is no Vec2.
  return Trim(text).empty();
}
}  // namespace

bool ParseBool(std::string_view text, bool& out) {
  text = Trim(text);
  if (text == "true" || text == "1") return out = true, true;
  if (text == "false" || text == "0") return out = false, true;
  return false;
}

bool ParseInt(std::string_view text, int& out) {
  text = Trim(text);
  // from_chars does not accept a leading plus, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be consumed: "12px" and "12.5" fail, as does a number too large for int.
  return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

bool ParseDouble(std::string_view text, double& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

bool ParseVec2(std::string_view text, Vec2& out) {
  float v[2];
  if (!ParseFloats(text, v, 2)) return false;
  out = {v[0], v[1]};
  return true;
}

bool ParseVec3(std::string_view text, Vec3& out) {
  float v[3];
  // Three numbers are tried first; "1 2" fails that attempt and is then read as a pair.
  if (ParseFloats(text, v, 3)) {
    out = {v[0], v[1], v[2]};
    return true;
  }
  if (!ParseFloats(text, v, 2)) return false;  // "x y" leaves z at 0
  out = {v[0], v[1], 0};
  return true;
}

bool ParseColor(std::string_view text, Color& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  return ParseHexColor(text, out);
}

// The returned views point into `text`, which must outlive them.
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> out;
  // Blank text gives an empty list, but blanks between commas count as elements: "a,,b" gives
  // three parts and "a," gives two, the last one empty.
  if (Trim(text).empty()) return out;
  while (true) {
    size_t comma = text.find(',');
    out.push_back(Trim(text.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    text = text.substr(comma + 1);
  }
  return out;
}

Trackable* AsTrackable(Object* o) {
  return o;
}
Object* AsObject(Trackable* t) {
  // Gives null for a component as well as for null.
  return dynamic_cast<Object*>(t);
}
Object* ObjectOf(const Component* c) {
  return c ? &c->object() : nullptr;
}

std::vector<Component*> ComponentsOf(Object* o) {
  std::vector<Component*> out;
  if (!o) return out;
  for (auto& c : o->components()) out.push_back(c.get());
  return out;
}

const Object* TargetObject(const Trackable* t) {
  if (auto* o = dynamic_cast<const Object*>(t)) return o;
  if (auto* c = dynamic_cast<const Component*>(t)) return &c->object();
  return nullptr;
}

std::string Describe(const Object* o) {
  if (!o) return "nothing";
  std::string path = o->name();
  // Ancestors are put in front one by one, so a Button in a Panel in a Canvas reads
  // 'Canvas/Panel/Button'.
  for (const Object* p = o->parent(); p; p = p->parent()) path.insert(0, p->name() + "/");
  return "'" + path + "'";
}

}  // namespace eng::fields
