#include "home/room/room_hooks.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/screens/screen_fade.h"
#include "home/exp/exp_manager.h"

RoomHooks& RoomHooks::Get() {
  return eng::Engine::Current().Global<RoomHooks>();
}

void RoomHooks::ShowDataResetItemUseDialog() {
  if (auto& f = Get().showDataResetItemUseDialog) return f();
  eng::LogWarning("データリセットのダイアログがありません");
}

eng::ObservableValue<bool>* RoomHooks::IsUnReceiveQuest() {
  auto& f = Get().isUnReceiveQuest;
  return f ? f() : nullptr;
}

eng::ObservableValue<bool>* RoomHooks::IsUnReceiveDailyQuest() {
  auto& f = Get().isUnReceiveDailyQuest;
  return f ? f() : nullptr;
}

void RoomHooks::ShowNoticeWebView(eng::Object* area) {
  if (auto& f = Get().showNoticeWebView) return f(area);
  eng::LogWarning("お知らせページを開けません");
}

void RoomHooks::HideNoticeWebView() {
  if (auto& f = Get().hideNoticeWebView) f();
}

void RoomHooks::SetLastTimeReadNotice() {
  if (auto& f = Get().setLastTimeReadNotice) f();
}

bool RoomHooks::ShowDailyQuests(std::function<void(bool expTaken)> onClosed) {
  auto& f = Get().showDailyQuests;
  if (!f) {
    eng::LogWarning("デイリークエストがありません");
    return false;
  }
  return f(std::move(onClosed));
}

void PublishStoredExp() {
  // The taps that the gain blocked come back before the gauge hears of it: the gauge blocks them
  // again itself when the EXP opens an episode, and ignores it while an episode is under way.
  ScreenFade::TapEnabled();
  if (ExpManager::ExpProperty().Value() != ExpManager::GetExp())
    ExpManager::ExpProperty().SetValue(ExpManager::GetExp());
}
