/*
 * Forwards the story's calls to the hooks the app has filled in, and settles what happens where
 * one is empty: a default value, nothing, or, where a continuation was passed, running it here.
 * The hooks are looked up through the current engine on each call, so one filled in late counts
 * from the next call.
 */
#include "story/story_hooks.h"

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "framework/common/framework_hooks.h"
#include "storage/audio/audio_manager.h"

StoryHooks& StoryHooks::Get() {
  return eng::Engine::Current().Global<StoryHooks>();
}

std::string StoryHooks::PlayerName() {
  auto& h = Get();
  // The default covers an unset hook alone; an empty name from a set hook is returned as it is.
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
    // With no hook to make the change, `seconds` goes unused and `atMiddle` runs at once, so the
    // work the caller put there is still done.
    atMiddle();
  }
}
void StoryHooks::SendStoryRetry() {
  if (auto& f = Get().sendStoryRetry) f();
}
void StoryHooks::SendProgressStoryClear(const std::string& token, int value) {
  if (auto& f = Get().sendProgressStoryClear) f(token, value);
}
bool StoryHooks::IsDebugBuild() {
  // Read from the framework's hooks, not the story's; unset counts as false.
  auto& f = FrameworkHooks::Get().isDebugBuild;
  return f && f();
}
void StoryHooks::PlaySEOneShot(const std::string& path) {
  AudioManager::Instance().PlaySEOneShot(path);
}
void StoryHooks::ShareToSNS(const std::string& text, const std::string& picture,
                            std::function<void()> done) {
  if (auto& f = Get().shareToSNS) {
    // `done` is moved into the hook, so the return keeps it from being used again below and a
    // second sheet from opening.
    f(text, picture, std::move(done));
    return;
  }
  // Until the framework's share is wired: the sheet with the text alone.
  if (auto* services = eng::Engine::Current().platform().services) services->Share(text, {});
  // Runs even where the platform has no services, so a caller that waits for `done` goes on.
  if (done) done();
}
void StoryHooks::AddFeverMegaphone(int count) {
  if (auto& f = Get().addFeverMegaphone) f(count);
}
void StoryHooks::ShowFeverMegaphoneGetDialog(int count) {
  if (auto& f = Get().showFeverMegaphoneGetDialog) f(count);
}
void StoryHooks::OpenStorePage() {
  if (auto& f = Get().openStorePage) f();
}
void StoryHooks::OpenMailer() {
  if (auto& f = Get().openMailer) f();
}
void StoryHooks::SendEvent(const std::string& event) {
  if (auto& f = Get().sendEvent) f(event);
}
