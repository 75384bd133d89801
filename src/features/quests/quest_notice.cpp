/*
 * Plays one quest banner from entry to removal. Init sets the list type and parks the banner out
 * of sight, so it has to come before Call. Call keeps the quest, shows the count one step behind
 * and starts a chain of timed steps, the end of one starting the next: slide in, fill the gauge,
 * pulse when cleared, fade out. The last step runs the caller's action and destroys the root
 * object.
 */
#include "features/quests/quest_notice.h"

#include "engine/anim/tween.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_tweens.h"
#include "features/quests/get_stamp.h"
#include "features/quests/quest_manager.h"

namespace {
using eng::Seconds;
}

// The x at which the banner is out of sight: its own width plus the parent's, to the left. A width
// of 800 under a parent of 1126 gives -1926.
float QuestNotice::HiddenX() const {
  const eng::Object* parent = _root->parent();
  const float screen = parent ? parent->transform().rect().width : 1126.0f;
  return -_root->transform().rect().width - screen;
}

QuestNotice& QuestNotice::Init(int questID, QuestType type) {
  eng::LogInfo("通知 初期化 questID:" + std::to_string(questID));
  _questID = questID;
  _type = type;
  _canvasGroup->SetAlpha(0.1f);
  _head->SetText(type == QuestType::Daily ? "デイリークエスト" : "メインクエスト");
  const eng::Vec2 at = _root->transform().anchoredPosition();
  _root->transform().SetAnchoredPosition({HiddenX(), at.y});
  return *this;
}

void QuestNotice::SlideIn(std::function<void()> then) {
  eng::Sequence(this)
      .Append(eng::ui::AnchorPosXTo(*_root, kShownX, Seconds(0.35f)))
      .Join(_canvasGroup->FadeTo(1, Seconds(0.6f)))
      .Wait(Seconds(0.3f))
      .Then(std::move(then));
}

void QuestNotice::Call(const eng::JsonValue& quest, Finish action) {
  _quest = quest;
  _title->SetText(quest["title"].ToString());
  InitProgressGauge();
  SlideIn([this, action = std::move(action)] { ProgressSliderAnimation(action); });
}

void QuestNotice::ProgressText(float current, float target) {
  _progressText->SetText(
      eng::Format("{0}/{1}", static_cast<int>(current), static_cast<int>(target)));
}

// Opens one step behind the real count, so that the later fill is seen to move. At 3 of 10 the
// gauge starts at 0.2 with "2/10"; at 10 of 10 it starts at 0.9, still short of the cleared state.
void QuestNotice::InitProgressGauge() {
  const QuestProgress p =
      QuestManager::Instance().GetProgressValue(_quest, _type == QuestType::Daily);
  const float fill =
      p.target > 0 ? std::min((p.current - 1) / p.target, (p.target - 1) / p.target) : 0.0f;
  _gauge->SetFillAmount(fill);
  UpdateProgressText(fill);
  if (fill < 1) ProgressText(p.current - 1, p.target);
}

void QuestNotice::UpdateProgressText(float value) {
  const bool cleared = value >= 1;
  _clearText->object().SetActive(cleared);
  _progressText->object().SetActive(!cleared);
  if (cleared)
    _getStamp->RunAnime({}, _getStamp->object().transform().localScale().x);
  else
    _getStamp->object().SetActive(false);
}

void QuestNotice::ProgressSliderAnimation(Finish action) {
  const QuestProgress p =
      QuestManager::Instance().GetProgressValue(_quest, _type == QuestType::Daily);
  const float fill = p.target > 0 ? p.current / p.target : 1.0f;
  eng::Tween(this, _gauge->FillTo(fill, Seconds(0.3f)))
      .OnComplete([this, p, fill, action = std::move(action)] {
        // At 3 of 10 the fill is 0.3 and the banner leaves reporting false; at 10 of 10 it is 1,
        // and the stamp and pulse come first.
        if (fill < 1) {
          ProgressText(p.current, p.target);
          return FadeOutAndFinish(Seconds(1.1f), false, action);
        }
        UpdateProgressText(fill);
        eng::Tween(this, _root->transform().ScaleTo(1.1f, Seconds(0.2f)))
            .Ease(eng::Ease::Linear)
            .Loops(2, eng::LoopType::Yoyo)
            .OnComplete([this, action] { FadeOutAndFinish(Seconds(0.7f), true, action); });
      });
}

void QuestNotice::FadeOutAndFinish(eng::Seconds wait, bool cleared, const Finish& action) {
  eng::Sequence(this)
      .Wait(wait)
      .Append(_canvasGroup->FadeTo(0, Seconds(0.25f)))
      .Then([this, cleared, action] {
        // The action runs while the banner still exists. It is held by copy, because the reference
        // passed in may be gone when the fade ends.
        if (action) action(cleared);
        Remove();
      });
}

void QuestNotice::LeftSwipeAnimation() {
  eng::Tween(this, eng::ui::AnchorPosXTo(*_root, HiddenX(), Seconds(0.35f)));
}

void QuestNotice::Remove() {
  eng::Destroy(_root.get());
}

void QuestNotice::TestCall(const eng::JsonValue& quest) {
  _quest = quest;
  _title->SetText("テスト通知");
  // InitProgressGauge is left out, so the gauge fills from whatever it already showed.
  SlideIn([this] { ProgressSliderAnimation([](bool) {}); });
}

void QuestNotice::OnBeginDrag(eng::ui::PointerEvent& e) {
  _beganPosition = e.delta;
}

void QuestNotice::OnDrag(eng::ui::PointerEvent&) {}

void QuestNotice::OnEndDrag(eng::ui::PointerEvent& e) {
  if (_beganPosition.x - e.delta.x < 0) {
    eng::LogInfo("左スワイプ");
    LeftSwipeAnimation();
  }
}
