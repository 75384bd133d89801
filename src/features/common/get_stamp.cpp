/*
 * Sets the stamp to its starting pose, then runs one tween sequence that ends in the callback.
 */
#include "features/common/get_stamp.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "storage/audio/audio_manager.h"

void GetStamp::RunAnime(std::function<void()> callback, float scale) {
  eng::LogInfo("GetStamp.RunAnime");
  auto& t = _image->object().transform();
  // A tween left over from an earlier run would overwrite the pose set below.
  eng::Tweens::KillTarget(&_image->object());
  eng::Tweens::KillTarget(_image.get());
  t.SetLocalScale({1.3f, 1.3f, 1});
  t.SetLocalRotation(-15);
  _image->SetColor({1, 1, 1, 0});
  // With a scale of 1 the stamp shrinks from 1.3 to 0.7 in 0.3 s, bounces to 1 in 0.1 s, and the
  // callback follows after 0.9 s in total.
  eng::Sequence(this)
      .Then([this] {
        _image->object().SetActive(true);
        AudioManager::Instance().PlaySEOneShot(kSound);
      })
      .Append(_image->FadeTo(scale, eng::Seconds(0.3f)))
      .Join(t.RotateTo(0, eng::Seconds(0.3f)).Ease(eng::Ease::InQuart))
      .Join(t.ScaleTo(scale * 0.7f, eng::Seconds(0.3f)))
      .Append(t.ScaleTo(scale, eng::Seconds(0.1f)).Ease(eng::Ease::OutBounce))
      .Wait(eng::Seconds(0.5f))
      .Then([callback = std::move(callback)] {
        if (callback) callback();
      });
}
