/*
 * Runs the story tab's debug controls. The state button steps debugState and posts the matching
 * notice; the normal one is also observed here, which resets state and label together. A separate
 * panel opens an ending's result screen from the dropdown and the replay toggle. Start wires
 * nothing unless Awake's build check passed.
 */
#include "debug/story_list_debug.h"

#include <array>
#include <string>

#include "debug/debug_only.h"
#include "framework/common/common.h"
#include "framework/messaging/message_center.h"
#include "story/ending/end_result_screen.h"
#include "story/episodes/story_list_screen.h"
#include "story/progress/story_branch.h"

namespace {

struct StateLook {
  const char* label;
  const char* notice;
};
// Indexed by DebugState, so the order here must follow the enum's values.
constexpr std::array<StateLook, 3> kLooks = {{
    {"データ通り", Story::DEBUG_NOTICE_KEY_NORMAL},
    {"全ロック", Story::DEBUG_NOTICE_KEY_ALL_LOCK},
    {"全解放", Story::DEBUG_NOTICE_KEY_ALL_OPEN},
}};

}  // namespace

void StoryListDebug::Awake() {
  _alive = DebugOnly(*this);
}

void StoryListDebug::Start() {
  if (!_alive) return;
  _txtDebugState->SetText(std::string("状態：") + kLooks[0].label);
  _btnDebugStateChange->SetInteractable(true);
  _btnDebugStateChange->OnClick(this, [this] { ChangeState(); });
  _objDebugEndResultDialog->SetActive(false);
  _btnDebugSwitchEndResult->OnClick(this, [this] { _objDebugEndResultDialog->SetActive(true); });
  _btnDebugCloseEndResultStart->OnClick(this,
                                        [this] { _objDebugEndResultDialog->SetActive(false); });
  _dropdownEnding->SetOptions({"End1", "End2", "End3", "End4"});
  _btnDebugEndResultStart->OnClick(this, [this] { StartEndResult(); });
  MessageCenter::Instance().AddObserver(this, Story::DEBUG_NOTICE_KEY_NORMAL);
}

void StoryListDebug::DebugNoticeNormal(const Notification&) {
  debugState = DebugState::Normal;
  _txtDebugState->SetText(std::string("状態：") + kLooks[0].label);
}

void StoryListDebug::ChangeState() {
  // Steps round 0, 1, 2 and back to 0; the 3 has to match the size of kLooks.
  debugState = static_cast<DebugState>((static_cast<int>(debugState) + 1) % 3);
  const StateLook& look = kLooks[static_cast<size_t>(debugState)];
  _txtDebugState->SetText(std::string("状態：") + look.label);
  // The rows hear it from the tab itself, as they do at every show.
  eng::Component* tab = object().GetComponentInParent<Story>();
  MessageCenter::Instance().PostNotification(tab ? tab : this, look.notice);
}

void StoryListDebug::StartEndResult() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  EndResultScreen* screen = EndResultScreen::Create(canvas ? &canvas->object() : nullptr);
  if (!screen) return;
  // The dropdown's value is an offset from End1: 2 gives End3. This relies on the options standing
  // in branch order and the four endings having consecutive numbers.
  const int ending = ToInt(StoryBranch::End1) + _dropdownEnding->value();
  screen->Init(ToBranch(ending), _debugToggleIsNowReplay->isOn());
}
