/*
 * Forwards each call to the function stored in one table shared through the engine. The table is
 * looked up at the time of the call, so a hook filled in later takes effect at once.
 */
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

// Null when the hook is empty, and a filled hook may be passed on as it is, so callers test the
// pointer before subscribing.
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

// With no hook, `onClosed` is dropped without being called.
bool RoomHooks::ShowDailyQuests(std::function<void(bool expTaken)> onClosed) {
  auto& f = Get().showDailyQuests;
  if (!f) {
    eng::LogWarning("デイリークエストがありません");
    return false;
  }
  return f(std::move(onClosed));
}

void PublishStoredExp() {
  auto& exp = ExpManager::ExpProperty();
  // The gauge lets taps through once it settles. While it does not watch yet (an interrupted
  // episode is still to be replayed), nothing else would.
  const bool settled = exp.Value() == ExpManager::GetExp() || exp.SubscriberCount() == 0;
  // `settled` had to be worked out before this changes the value. With 120 shown, 150 stored and a
  // gauge watching, 150 is published and the taps are left to the gauge.
  if (exp.Value() != ExpManager::GetExp()) exp.SetValue(ExpManager::GetExp());
  if (settled) ScreenFade::TapEnabled();
}
