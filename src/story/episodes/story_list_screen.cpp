/*
 * Runs the story tab around its rows: Awake makes room for the footer and binds the reset button,
 * Show sends the rows a notice to reread their unlock state, and Hide rewinds the list. A reset
 * needs at least one counted ending or a debug build; otherwise the tap opens a dialog with just a
 * closing action.
 */
#include "story/episodes/story_list_screen.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/common/common.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/messaging/message_center.h"
#include "storage/audio/sound_keys.h"
#include "story/story_hooks.h"

void Story::Awake() {
  ScreenBase::Awake();
  // The list ends 180 units above the bottom, clear of the footer.
  auto& t = _scrollRect->transform();
  const eng::Vec2 size = t.sizeDelta();
  const eng::Vec2 at = t.anchoredPosition();
  t.SetSizeDelta({size.x, size.y - 180});
  // Moving up by half the cut keeps the top edge in place under a centred pivot: -90 and +90
  // cancel there, while the bottom rises by 180.
  t.SetAnchoredPosition({at.x, at.y + 90});
  _btnReset->OnClick(this, [this] { OnReset(); });
}

void Story::Initialize() {
  ScreenBase::Initialize();
}

void Story::OnReset() {
  if (StoryHooks::StoryClearCount() > 0 || StoryHooks::IsDebugBuild()) {
    StoryHooks::ShowStoryResetDialog(true);
  } else {
    auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
    if (auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::StoryResetFailedDialog,
                                                         canvas ? &canvas->object() : nullptr))
      d->AddAction([d] { d->HideDialog(); }, {}, {}, {});
  }
  StoryHooks::PlaySEOneShot(SoundKeys::SE_UI_BUTTON);
}

void Story::Show() {
  ScreenBase::Show();
  MessageCenter::Instance().PostNotification(this, DEBUG_NOTICE_KEY_NORMAL);
  if (!StoryHooks::IsDebugBuild()) {
    const bool cleared = StoryHooks::StoryClearCount() > 0;
    // Grey is only a tint: the button still takes the tap, so OnReset can answer it.
    const eng::Color c = cleared ? eng::Color{1, 1, 1, 1} : eng::Color{0.5f, 0.5f, 0.5f, 1};
    if (auto* img = _btnReset->object().GetComponent<eng::ui::Image>()) img->SetColor(c);
    if (!_btnReset->object().children().empty())
      if (auto* text = _btnReset->object().children()[0]->GetComponent<eng::ui::Text>())
        text->SetTint(c);
  }
  eng::LogInfo("storyスクリーン初期化");
}

void Story::Hide() {
  ScreenBase::Hide();
  _scrollRect->SetNormalizedPosition({0, 1});
}
