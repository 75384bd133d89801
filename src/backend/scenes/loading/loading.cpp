/*
 * The frame loop waits for two things, the load's progress and a flag raised by a timer, while
 * allowSceneActivation holds the new scene back. When both are met, one delayed call releases it
 * and starts the home music if that hook is set.
 */
#include "backend/scenes/loading/loading.h"

#include "backend/backend_hooks.h"
#include "engine/anim/tween.h"
#include "storage/audio/audio_manager.h"

using namespace std::chrono_literals;

void Loading::Start() {
  AudioManager::Instance().StopBgm(minWaitingTime);
  elapsedMinWaitingTime = false;
  eng::DelayedCall(this, eng::Seconds(minWaitingTime), [this] { elapsedMinWaitingTime = true; });
  eng::DelayedCall(this, 0.2s, [this] { eng::StartRoutine(this, LoadYourAsyncScene()); });
}

eng::Routine Loading::LoadYourAsyncScene() {
  _asyncLoad = eng::SceneManager::LoadSceneAsync("MainScene");
  _asyncLoad->allowSceneActivation = false;
  while (!_asyncLoad->isDone()) {
    float progress = _asyncLoad->progress();
    _imgProgress->SetFillAmount(progress);
    _txtLoading->SetText("LOADING…" + std::to_string(static_cast<int>(progress * 100)) + "%");
    if (progress >= 0.9f && elapsedMinWaitingTime) {
      _txtLoading->SetText("LOADING…100%");
      _imgProgress->SetFillAmount(1);
      // The loop keeps running through the 0.2 s delay, so this flag stops later frames from
      // scheduling the release again.
      if (!activating_) {
        activating_ = true;
        eng::DelayedCall(this, 0.2s, [this] {
          _asyncLoad->allowSceneActivation = true;
          if (auto& play = BackendHooks::Get().playBgmHome) play();
        });
      }
    }
    co_await eng::NextFrame();
  }
}
