#include "story/story_hooks.h"

#include "engine/core/engine.h"

StoryHooks& StoryHooks::Get() {
  return eng::Engine::Current().Global<StoryHooks>();
}

std::string StoryHooks::PlayerName() {
  auto& h = Get();
  return h.playerName ? h.playerName() : "ハルネ";
}
void StoryHooks::AddStoryClearCount(int n) {
  if (auto& f = Get().addStoryClearCount) f(n);
}
void StoryHooks::AddRetryCount(int n) {
  if (auto& f = Get().addRetryCount) f(n);
}
int StoryHooks::StoryClearCount() {
  auto& f = Get().storyClearCount;
  return f ? f() : 0;
}
void StoryHooks::PlayBgmHome() {
  if (auto& f = Get().playBgmHome) f();
}
void StoryHooks::ResetExp() {
  if (auto& f = Get().resetExp) f();
}
void StoryHooks::UnlockStill(StoryBranch branch) {
  if (auto& f = Get().unlockStill) f(branch);
}
void StoryHooks::UnlockMiniChara() {
  if (auto& f = Get().unlockMiniChara) f();
}
void StoryHooks::EndTutorial() {
  if (auto& f = Get().endTutorial) f();
}
void StoryHooks::ShowStoryResetDialog(bool clearFlag) {
  if (auto& f = Get().showStoryResetDialog) f(clearFlag);
}
void StoryHooks::ReloadHome(float seconds, std::function<void()> atMiddle) {
  if (auto& f = Get().reloadHome) {
    f(seconds, std::move(atMiddle));
  } else if (atMiddle) {
    atMiddle();
  }
}
void StoryHooks::SendStoryRetry() {
  if (auto& f = Get().sendStoryRetry) f();
}
void StoryHooks::SendProgressStoryClear(const std::string& token, int value) {
  if (auto& f = Get().sendProgressStoryClear) f(token, value);
}
