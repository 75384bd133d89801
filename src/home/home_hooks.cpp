/*
 * Forwards each static call to the matching function on the one HomeHooks object of the current
 * engine, testing it first because calling an empty std::function throws. Without a hook, a call
 * that carries a bare callback runs it at once, so the waiting caller still goes on.
 */
#include "home/home_hooks.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "story/player/story_playback.h"

HomeHooks& HomeHooks::Get() {
  return eng::Engine::Current().Global<HomeHooks>();
}

void HomeHooks::QuestNotice(const std::string& key, const std::string& type) {
  if (auto& f = Get().questNotice) f(key, type);
}

void HomeHooks::UnlockMiniChara() {
  if (auto& f = Get().unlockMiniChara) f();
}

void HomeHooks::ShowLoginRoulette(std::function<void()> onClose) {
  if (auto& f = Get().showLoginRoulette) return f(std::move(onClose));
  eng::LogWarning("ログインルーレットがありません");
  if (onClose) onClose();
}

void HomeHooks::ShowChanceTimeConfirm() {
  if (auto& f = Get().showChanceTimeConfirm) return f();
  eng::LogWarning("チャンスタイムがありません");
}

void HomeHooks::CreateHighLow() {
  if (auto& f = Get().createHighLow) return f();
  eng::LogWarning("ハイ＆ローがありません");
}

void HomeHooks::ShowShopItems() {
  if (auto& f = Get().showShopItems) f();
}

// Without a player neither callback of the request is run; the false result leaves going on to the
// caller.
bool HomeHooks::PlayStory(StoryPlayRequest request) {
  if (auto& f = Get().playStory) {
    f(std::move(request));
    return true;
  }
  eng::LogWarning("ストーリープレイヤーがありません");
  return false;
}

void HomeHooks::PlayPrologue(std::function<void()> onFinished) {
  if (auto& f = Get().playPrologue) return f(std::move(onFinished));
  eng::LogWarning("プロローグがありません");
  if (onFinished) onFinished();
}

bool HomeHooks::IsStoryShown() {
  if (auto& f = Get().isStoryShown) return f();
  // With no hook to ask, a story counts as shown while StoryPlayback has a branch playing.
  return StoryPlayback::NowPlaying() != StoryBranch::None;
}
