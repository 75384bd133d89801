/*
 * Fills the profile dialog from one table row and runs its three buttons. Init sets the texts,
 * builds the portrait if the row has one, and then creates the live figure, which it lifts above
 * the dialog. The action button steps through the figure's motions, the change button swaps figure
 * and portrait, and the share button posts a fixed text with the row's picture. Init must run
 * before any tap, since the handlers use the row and the motion count it stores.
 */
#include "features/collection/collection_profile.h"

#include <chrono>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/framework_hooks.h"
#include "framework/routines/utility.h"
#include "home/minichara/mini_character.h"
#include "storage/assets/json_manager.h"
#include "story/characters/character_ui.h"

namespace {

// Table names on the left, stage names on the right, where the level has two digits; a new stage
// needs a pair here.
constexpr std::pair<std::string_view, std::string_view> kStageNames[] = {
    {"Lv1", "Lv01"},     {"Lv2", "Lv02"},     {"Lv3", "Lv03"},     {"Lv4", "Lv04"},
    {"Lv5", "Lv05"},     {"Lv6A", "Lv06A"},   {"Lv6B", "Lv06B"},   {"Lv7Aa", "Lv07Aa"},
    {"Lv7Ab", "Lv07Ab"}, {"Lv7Ba", "Lv07Ba"}, {"Lv7Bb", "Lv07Bb"},
};

}  // namespace

CollectionProfile* CollectionProfile::CreateDialog(const eng::JsonValue& info) {
  CustomDialogManager* dialog =
      DialogManager::Instance().CreateDialog(Dialog::Name::CollectionProfile);
  if (!dialog) return nullptr;
  auto* profile =
      eng::Templates::Instantiate<CollectionProfile>(kTemplate, dialog->ImgDialogBase());
  if (profile) profile->Init(info);
  return profile;
}

std::string CollectionProfile::MiniCharaTypeName(const std::string& miniChara) {
  for (auto [name, stage] : kStageNames)
    if (name == miniChara) return std::string(stage);
  return miniChara;
}

std::string CollectionProfile::ShareText() {
  // Kept in a local because the array below holds only its c_str pointer, which must stay valid
  // until the lines are joined.
  const std::string link =
      FrameworkHooks::Setting("links.profile_share", "https://app.example.com/velmora/profile");
  const char* lines[] = {"行き倒れの男",
                         "「オトコの飼育願望ある系？」",
                         "",
                         "　　　↓　はい",
                         "",
                         "「ちょうどよかった！ 俺を拾ってくださーい😉」",
                         "",
                         "▼放置育成×タップ恋愛ゲーム",
                         "　『Velmora』",
                         link.c_str(),
                         "#Velmora"};
  std::string text;
  // The break goes in front of each line but the first, so the empty entries become blank lines
  // and the text ends without a break.
  for (const char* line : lines) text += (text.empty() ? "" : "\n") + std::string(line);
  return text;
}

void CollectionProfile::Init(const eng::JsonValue& info) {
  // OnShare reads the picture's name from this copy later.
  _info = info;
  _txtTitle->SetText(info["Title"].ToString());
  _txtDescription->SetText(info["Description"].ToString());
  _btnMiniCharaAction->OnClick([this] { OnAction(); }, 100);
  _btnShare->OnClick([this] { OnShare(); }, 100);

  // A row without a portrait has nothing to swap, so the change button is hidden and Apply is not
  // run.
  if (info.Has("StandingPicture")) {
    const eng::JsonValue& picture = info["StandingPicture"];
    _btnChange->OnClick(
        [this] {
          _currentMiniCharaView = !_currentMiniCharaView;
          Apply();
        },
        100);
    CharacterUICreator::CreateMultiPattern(
        &*_transCharacter, static_cast<int>(picture["character_id"].ToInt()),
        picture["pattern_ids"], 1, 0, 0, 0, static_cast<int>(picture["SpriteAtlasID"].ToInt()));
    // The flag starts as true, so the figure shows first and the portrait is hidden until the
    // first swap.
    Apply();
  } else {
    _btnChange->object().SetActive(false);
  }

  const std::string mini = info["MiniChara"].ToString();
  // Texts, share and portrait are ready by now; without a figure, OnAction simply returns.
  if (mini.empty()) return;
  const std::string type = MiniCharaTypeName(mini);
  _miniCharacter =
      eng::Templates::Instantiate<MiniCharacter>(kMiniCharacterTemplate, &*_transMiniCharacter);
  if (!_miniCharacter) return;
  // The actions are filed under the stage name, so "Lv2" has to be looked up as "Lv02".
  if (const eng::JsonValue* actions = JsonManager::Instance().Load("MiniCharacterCollection"))
    _miniCharacter->SetActionJson((*actions)[type]);
  _miniCharacter->ChangePsb(type);
  _miniCharacter->ChangeCharacter(type, 1);
  auto& t = _miniCharacter->transform();
  // The first stage is a smaller figure drawn at its own size.
  const bool first = mini == "Lv1";
  t.SetLocalPosition({0, first ? -150.f : -320.f, 0});
  t.SetLocalScale({first ? 1.f : 1.2f, first ? 1.f : 1.2f, 1});
  _miniCharacter->DefaultMotion();
  motionId = 0;
  motionCountMax = _miniCharacter->GetMotionCount();
  eng::SortingGroup* group = _miniCharacter->object().GetComponent<eng::SortingGroup>();
  // Reuses the template's sorting group if there is one, so the figure does not end up with two.
  if (!group) group = _miniCharacter->object().AddComponent<eng::SortingGroup>();
  group->SetSortingLayer(eng::SortingLayer::Dialog);
  group->SetSortingOrder(21);  // just over its own dialog (20)
}

void CollectionProfile::Apply() {
  _transMiniCharacter->SetActive(_currentMiniCharaView);
  _transCharacter->SetActive(!_currentMiniCharaView);
}

void CollectionProfile::OnAction() {
  // Also keeps the modulo below from dividing by zero when the figure has no motions.
  if (!_miniCharacter || motionCountMax <= 0) return;
  // Locked until the motion has ended, so a second tap cannot start the next one over it.
  _btnMiniCharaAction->button()->SetInteractable(false);
  const float length = _miniCharacter->OlderMotion(motionId);
  // With three motions the taps play 0, 1, 2 and then 0 again.
  motionId = (motionId + 1) % motionCountMax;
  // Owned by the profile: a closed dialog takes the pending call with it.
  eng::DelayedCall(this, std::chrono::duration<float>(length), [this] {
    _btnMiniCharaAction->button()->SetInteractable(true);
    // Tested again because the figure may have gone during the delay.
    if (_miniCharacter) _miniCharacter->DefaultMotion();
  });
}

void CollectionProfile::OnShare() {
  const std::string text = ShareText();
  eng::LogInfo("シェアテキスト:" + text);
  CommonManager::StartShareToSNS(
      this, text, SpriteLookup::GetSpriteFromFile("Sprites/Sns/" + _info["ShareImage"].ToString()),
      {});
}
