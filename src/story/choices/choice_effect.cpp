/*
 * Shows a heart for about 2.5 seconds and then removes itself. Create only instantiates the
 * prefab; nothing plays until Init, which sets the picture and the sound and fades the heart in
 * over 0.5 s. When that fade ends, CreateKiraEffect adds the sparkles while the heart waits 1.5 s,
 * fades out over 0.5 s and destroys the whole object.
 */
#include "story/choices/choice_effect.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "framework/routines/image_extension.h"
#include "storage/assets/file_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

using namespace std::chrono_literals;

ChoiceEffect* ChoiceEffect::Create(eng::Object* parent) {
  return eng::Templates::Instantiate<ChoiceEffect>("Prefabs/Story/ChoiceHeartEffect", parent);
}

void ChoiceEffect::Init(int param) {
  // Zero picks variant 2 and any other number variant 1, for the sound key and the sprite name
  // alike.
  const std::string variant = param != 0 ? "1" : "2";
  const eng::AtlasPtr atlas = FileManager::Instance().GetSpriteAtlas("SpriteAtlas/Event");
  AudioManager::Instance().PlaySE(SoundKeys::SE_SELECT_CHOICE_CHARACTER + variant, false);
  if (atlas) _imgHeart->SetSprite(atlas->GetSprite("icon_event_heart_" + variant));
  _imgHeart->SetNativeSize();
  auto& t = _imgHeart->transform();
  t.SetLocalScale({1.2f, 1.2f, 1});
  eng::Tween(this, t.ScaleTo(1, 0.5s)).RealTime();
  const eng::Vec2 at = t.anchoredPosition();
  // The heart is placed 200 above where the prefab has it; the offset adds to the current
  // position, so Init is meant to run once per instance.
  t.SetAnchoredPosition({at.x, at.y + 200});
  _imgHeart->SetColor({1, 1, 1, 0});
  eng::Tween(this, _imgHeart->ColorTo({1, 1, 1, 1}, 0.5s)).RealTime().OnComplete([this] {
    CreateKiraEffect();
    eng::Sequence(this)
        .Wait(1.5s)
        .Append(_imgHeart->FadeTo(0, 0.5s))
        .Then([this] { eng::Destroy(&object()); })
        .RealTime();
  });
}

void ChoiceEffect::CreateKiraEffect() {
  struct Place {
    float x, y, scale;
  };
  constexpr Place places[] = {
      {-100, -110, 1.5f}, {100, -110, 1}, {-100, 110, 1.1f}, {100, 110, 1.3f}};
  // The sparkles are children of the heart and go with it. Their longest animation takes 0.25 + 1
  // = 1.25 s, which fits in the heart's 1.5 s wait. The first one climbs from -110 to -80.
  for (const Place& p : places) {
    eng::Object* kira = eng::CreateObject("kira", &_imgHeart->object());
    kira->transform().SetRectLayout(true);
    auto* img = kira->AddComponent<eng::ui::Image>();
    img->SetSprite(_spriteKira);
    img->SetNativeSize();
    img->SetRaycastTarget(false);
    kira->transform().SetAnchoredPosition({p.x, p.y});
    kira->transform().SetLocalScale({p.scale, p.scale, 1});
    img->SetColor({1, 1, 1, 0});
    eng::Tween(this, kira->transform().AnchorPosY(p.y + 30, 1s)).RealTime();
    eng::Sequence(this).Append(img->FadeTo(1, 0.25s)).Append(img->FadeTo(0, 1s)).RealTime();
  }
}
