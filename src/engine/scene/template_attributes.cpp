// The attributes of a template's <Object>: name, tag, active flag and transform.
#include <set>

#include "engine/scene/fields.h"
#include "engine/scene/template_parser.h"

namespace eng {

// Works in two passes: the first settles whether the transform uses rect layout, the second
// applies the values. On a bad value or unknown key it fills `error` and returns false; attributes
// applied before that stay in place.
bool ApplyObjectAttributes(Object& o, const TemplateAttributes& attrs, bool parentRect,
                           std::string* error) {
  static const std::set<std::string_view> kRect = {"anchorMin", "anchorMax", "pivot", "anchored",
                                                   "size"};
  bool rect = parentRect || o.transform().rectLayout();
  for (auto& [k, v] : attrs) {
    // A rect attribute such as "pivot" turns rect layout on without an explicit "rect".
    if (kRect.contains(k)) rect = true;
    if (k == "rect" && !fields::ParseBool(v, rect))
      return *error = "bad value '" + v + "' for rect", false;
  }
  Transform& t = o.transform();
  t.SetRectLayout(rect);
  for (auto& [k, v] : attrs) {
    bool ok = true, b = false;
    float f = 0;
    double d = 0;
    Vec2 v2;
    Vec3 v3;
    if (k == "name") {
      o.SetName(v);
    } else if (k == "tag") {
      o.SetTag(v);
    } else if (k == "active") {
      ok = fields::ParseBool(v, b);
      if (ok) o.SetActive(b);
    } else if (k == "pos") {
      ok = fields::ParseVec3(v, v3);
      if (ok) t.SetLocalPosition(v3);
    } else if (k == "scale") {
      // A single number scales x and y alike and leaves z at 1: "2" gives (2, 2, 1). For a value
      // that also reads as a Vec2, z is set to 1, so the depth is not scaled.
      if (fields::ParseDouble(v, d)) {
        f = static_cast<float>(d);
        t.SetLocalScale({f, f, 1});
      } else if ((ok = fields::ParseVec3(v, v3))) {
        if (fields::ParseVec2(v, v2)) v3.z = 1;
        t.SetLocalScale(v3);
      }
    } else if (k == "rotation") {
      ok = fields::ParseDouble(v, d);
      if (ok) t.SetLocalRotation(static_cast<float>(d));
    } else if (k == "anchorMin" || k == "anchorMax") {
      ok = fields::ParseVec2(v, v2);
      // Each anchor is set together with the other's current value, so the two may come in either
      // order.
      if (ok && k == "anchorMin") t.SetAnchors(v2, t.anchorMax());
      if (ok && k == "anchorMax") t.SetAnchors(t.anchorMin(), v2);
    } else if (k == "pivot") {
      ok = fields::ParseVec2(v, v2);
      if (ok) t.SetPivot(v2);
    } else if (k == "anchored") {
      ok = fields::ParseVec2(v, v2);
      if (ok) t.SetAnchoredPosition(v2);
    } else if (k == "size") {
      ok = fields::ParseVec2(v, v2);
      if (ok) t.SetSizeDelta(v2);
    } else if (k != "rect") {
      return *error = "unknown attribute '" + k + "' of Object", false;
    }
    if (!ok) return *error = std::string("bad value '").append(v).append("' for ").append(k), false;
  }
  return true;
}

}  // namespace eng
