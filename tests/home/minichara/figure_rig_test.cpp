// The loader's reading of the art's clips: offsets from the rest pose, eases per span, parts that
// one clip leaves alone put back at rest, labels that step and the clips' face changes.
#include <gtest/gtest.h>

#include "engine/render/clip_player.h"
#include "home/minichara/figure_rig.h"

namespace {

const char* kSet = R"({"atlas": "Psb/X", "clips": "Psb/Clips/x",
  "nodes": [{"path": "torso", "sprite": "torso", "x": 0, "y": 100, "order": 10},
            {"path": "torso/arm", "sprite": "arm", "x": 30, "y": 80, "order": 20}],
  "categories": {"arm": ["arm", "arm_short"]},
  "face": {"node": "torso", "orders": [31, 33]}})";

const char* kClips = R"({
  "swing": {"length": 1.0, "loop": true, "tracks": {
     "torso/arm": [{"t": 0, "rot": 0, "x": 0, "ease": "inout"}, {"t": 1, "rot": 40, "x": 10}],
     "torso/elbow": [{"t": 0, "rot": 5}]},
   "faces": [{"t": 0.4, "face": "3"}]},
  "point": {"length": 0.5, "tracks": {"torso/arm": [{"t": 0, "label": "arm_short"}]}}})";

// What linear playback of the track shows at a time.
eng::ClipKey Sample(const eng::ClipTrack& t, float at) {
  eng::ClipKey out = t.keys.front();
  for (size_t i = 0; i + 1 < t.keys.size(); ++i) {
    const auto& a = t.keys[i];
    const auto& b = t.keys[i + 1];
    if (at < a.time || at > b.time) continue;
    const float f = b.time > a.time ? (at - a.time) / (b.time - a.time) : 1;
    for (int k = 0; k < 3; ++k) out.value[k] = a.value[k] + (b.value[k] - a.value[k]) * f;
    return out;
  }
  return at <= t.keys.front().time ? t.keys.front() : t.keys.back();
}

const eng::ClipTrack* Track(const eng::ClipState& s, const std::string& path, eng::ClipProperty p) {
  for (const auto& t : s.tracks)
    if (t.path == path && t.property == p) return &t;
  return nullptr;
}

TEST(FigureRig, ClipsBecomeRestPlusEasedOffsetsAndPartsGoBackToRest) {
  figure_rig::Rig rig;
  std::string why;
  auto set = eng::JsonValue::Parse(kSet);
  auto clips = eng::JsonValue::Parse(kClips);
  ASSERT_TRUE(set && clips);
  ASSERT_TRUE(figure_rig::ReadSet(*set, rig, &why)) << why;
  EXPECT_EQ(rig.nodes[1].category, "arm");
  EXPECT_EQ(rig.faceOrders, (std::vector<int>{31, 33}));
  ASSERT_TRUE(figure_rig::ReadClips(*clips, rig, &why)) << why;

  const eng::ClipState* swing = rig.clips->Find("swing");
  const eng::ClipState* point = rig.clips->Find("point");
  ASSERT_TRUE(swing && point);
  const auto* rot = Track(*swing, "torso/arm", eng::ClipProperty::Rotation);
  const auto* pos = Track(*swing, "torso/arm", eng::ClipProperty::Position);
  ASSERT_TRUE(rot && pos);
  // An in-out sine: a quarter of the way in, about 14.6 % of the swing.
  EXPECT_NEAR(Sample(*rot, 0.25f).value[0], 40 * 0.1464f, 0.1f);
  EXPECT_NEAR(Sample(*rot, 0.5f).value[0], 20, 0.1f);
  EXPECT_NEAR(Sample(*rot, 0.9f).value[0], 40 * 0.9755f, 0.1f);
  // Offsets are added to the rest position, y up.
  EXPECT_NEAR(Sample(*pos, 0).value[0], 30, 1e-4);
  EXPECT_NEAR(Sample(*pos, 0).value[1], 80, 1e-4);
  EXPECT_NEAR(Sample(*pos, 1).value[0], 40, 1e-4);
  // "point" never turns the arm, but "swing" does: it gets the rest rotation and position.
  const auto* restRot = Track(*point, "torso/arm", eng::ClipProperty::Rotation);
  const auto* restPos = Track(*point, "torso/arm", eng::ClipProperty::Position);
  ASSERT_TRUE(restRot && restPos);
  EXPECT_FLOAT_EQ(restRot->keys.front().value[0], 0);
  EXPECT_FLOAT_EQ(restPos->keys.front().value[0], 30);
  // And "swing", which never names the slot's label, sets it back to the base label.
  const auto* label = Track(*swing, "torso/arm", eng::ClipProperty::Label);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->keys.front().text, "arm");
  // A track on a part the stage lacks is left out; faces are kept for the figure.
  EXPECT_EQ(Track(*swing, "torso/elbow", eng::ClipProperty::Rotation), nullptr);
  ASSERT_EQ(rig.faces["swing"].size(), 1u);
  EXPECT_FLOAT_EQ(rig.faces["swing"][0].time, 0.4f);
  EXPECT_EQ(rig.faces["swing"][0].face, "3");
}

}  // namespace
