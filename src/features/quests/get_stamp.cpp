/*
 * Plays the stamp animation as one sequence on the image and its object, then runs the callback.
 */
#include "features/quests/get_stamp.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "storage/audio/audio_manager.h"

void GetStamp::RunAnime(std::function<void()> callback, float scale) {
  eng::LogInfo("GetStamp.RunAnime");
  eng::ui::Image& img = *_image;
  eng::Object& stamp = img.object();
  // Tweens left from an earlier run would fight over the values set below, so they are stopped
  // first.
  eng::Tweens::KillTarget(&img);
  eng::Tweens::KillTarget(&stamp);
  stamp.transform().SetLocalScale({1.3f, 1.3f, 1});
  stamp.transform().SetLocalRotation(-15);
  img.SetColor({1, 1, 1, 0});
  eng::Sequence(this)
      .Then([&stamp] {
        stamp.SetActive(true);
        AudioManager::Instance().PlaySEOneShot(kSound);
      })
      .Append(img.FadeTo(scale, eng::Seconds(0.3f)))
      .Join(stamp.transform().RotateTo(0, eng::Seconds(0.3f)).Ease(eng::Ease::InQuart))
      .Join(stamp.transform().ScaleTo(scale * 0.7f, eng::Seconds(0.3f)))
      .Append(stamp.transform().ScaleTo(scale, eng::Seconds(0.1f)).Ease(eng::Ease::OutBounce))
      .Wait(eng::Seconds(0.5f))
      .Then([callback = std::move(callback)] {
        if (callback) callback();
      });
}
