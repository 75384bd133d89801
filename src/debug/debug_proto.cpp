/*
 * Wires one button to the video ad manager, but only when Awake's build check passed.
 */
#include "debug/debug_proto.h"

#include "debug/debug_only.h"
#include "services/video_ads/video_ad_manager.h"

void DebugProto::Awake() {
  _alive = DebugOnly(*this);
}

void DebugProto::Start() {
  if (!_alive) return;
  _btnMovie->OnClick(this, [] { VideoAdManager::Instance().playMovie("", [] {}, {}, {}); });
}
