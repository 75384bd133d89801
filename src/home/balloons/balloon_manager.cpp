/*
 * Runs the supply of balloons. Initialize comes first, then StartUpdate, which subscribes to the
 * update signal, then StartAdd, which restores the saved counts and installs the normal tick;
 * StartAddFever puts the fever tick into the same _update slot. A place's ID sits in
 * _hideBalloonID while free and in _showBalloonID while taken: AddBalloon moves it over, and the
 * end of the burst moves it back. The counts per kind drop earlier, at the tap, and they are what
 * AtMax compares and SaveCount stores.
 */
#include "home/balloons/balloon_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/client/zarn_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "home/balloons/balloon.h"
#include "home/balloons/balloon_pool.h"
#include "home/balloons/balloon_rules.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "storage/assets/json_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "storage/clock/date_time_server.h"

using namespace std::chrono_literals;

BalloonManager::BalloonManager() = default;
BalloonManager::~BalloonManager() = default;

void BalloonManager::Initialize(TapAction tapAction, std::function<void()> feverFinish,
                                eng::ui::Text* feverTime) {
  if (_isInit) return;
  _isInit = true;
  if (const eng::JsonValue* j = JsonManager::Instance().Load("HomeBalloon")) _jsonHomeBalloon = *j;
  _tapAction = std::move(tapAction);
  _feverFinish = std::move(feverFinish);
  _txtFeverTime = feverTime;
  _balloonPool = std::make_unique<BalloonPool>(kBalloonTemplate, &object());
  _addTime = balloon_rules::kAddInterval;
  _maxBalloonCount = balloon_rules::kMaxBalloonCount;
  _addSerifExp = _addCallOutExp = balloon_rules::kExpPerBalloon;
  // Places 20 to 29 join when the two lists hold at most 20 IDs. The filter below then keeps those
  // that have a position, so with 24 positions 20 to 23 stay.
  if (_hideBalloonID.size() + _showBalloonID.size() <= 20)
    for (int id = 20; id < 30; ++id) _hideBalloonID.push_back(id);
  // A position that the layer cannot place would put a balloon at its centre: drop it.
  std::erase_if(_hideBalloonID, [this](int id) {
    // PlaceOf indexes _balloonPositions without a check and relies on this filter for its range.
    return id < 0 || id >= static_cast<int>(_balloonPositions.size());
  });
  _isMaxBalloonProperty.SetValue(AtMax());
}

// Scans all places for the lowest and highest row and lets FitRow fit y to the layer's current
// height; x stays as stored.
eng::Vec2 BalloonManager::PlaceOf(int id) const {
  eng::Vec2 at = _balloonPositions[static_cast<size_t>(id)];
  float low = at.y, high = at.y;
  for (const eng::Vec2& p : _balloonPositions) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  at.y = balloon_rules::FitRow(at.y, low, high, transform().rect().height, kBalloonHeight);
  return at;
}

void BalloonManager::StartUpdate() {
  if (_isStart) return;
  _isStart = true;
  ZarnManager::CompleteRequestServerTime().Subscribe(this, [this] {
    if (object().activeInHierarchy()) ConfirmElapsedtime();
  });
  ZarnManager::OnUpdate().Subscribe(this, [this] {
    // _update is empty until StartAdd or StartAddFever fills it, so earlier ticks do nothing.
    if (!_isPause && _update) _update();
  });
}

void BalloonManager::StartAdd() {
  if (!_isStart) return;
  // Restoring happens once and before the catch-up: ConfirmElapsedtime saves the line count, and
  // run first it could overwrite the stored number before it is read here.
  if (!_isFirstAdd) {
    _isFirstAdd = true;
    AddBalloons(BalloonType::Serif, PlayerManager::GetSerifBalloonCount());
    AddBalloons(BalloonType::CallOut, PlayerManager::GetCallOutBalloonCount());
  }
  // Leftover seconds count towards the next balloon: with 10 s to go and a remainder of 7, it
  // arrives in 3 s.
  _addTime -= ConfirmElapsedtime();
  _update = [this] { UpdateTime(); };
  _isPause = false;
}

// The fever tick stays in _update until StartAdd installs the normal one again. It needs
// StartUpdate's subscription to be driven at all.
void BalloonManager::StartAddFever(float seconds) {
  _feverRemainingTime = seconds;
  _isFever = true;
  _addTime = balloon_rules::kFeverInterval;
  _feverCount = static_cast<int>(seconds);
  _update = [this] { UpdateTimeFever(); };
  _isPause = false;
}

void BalloonManager::AddCallOutBalloon() {
  AddBalloon(BalloonType::CallOut);
  SaveCount(BalloonType::CallOut);
  PlayBalloonSound();
}

void BalloonManager::AddSerifBalloon() {
  AddBalloon(BalloonType::Serif);
  SaveCount(BalloonType::Serif);
  PlayBalloonSound();
}

void BalloonManager::AddMaxBalloons(BalloonType type) {
  if (AtMax()) return;
  // Asks for a full screen and relies on AddBalloons to stop at the maximum: with 15 shown, 5 are
  // added.
  AddBalloons(type, _maxBalloonCount);
  PlayBalloonSound();
}

void BalloonManager::AddBalloons(BalloonType type, int addCount) {
  if (addCount <= 0) return;
  PlayBalloonSound();
  for (int i = 0; i < addCount && !AtMax(); ++i)
    if (!AddBalloon(type)) break;
  // The screen filled after an episode must come back after a restart as well.
  SaveCount(type);
}

// The maximum is left to the callers; this checks for a free place and a pooled balloon. Both
// checks come before a place or a count changes, so a false return leaves those as they were.
bool BalloonManager::AddBalloon(BalloonType type) {
  // Without a free place the balloon would sit on another one and could never be given back.
  if (_hideBalloonID.empty()) return false;
  Balloon* balloon = _balloonPool ? _balloonPool->Rent() : nullptr;
  if (!balloon) return false;
  // Wired on its first rental and kept for later ones; the captured pointer stays right, as it
  // names this same balloon each time.
  if (!balloon->IsInit())
    balloon->Init([this](BalloonType t, eng::Vec2 p) { TapBalloon(t, p); },
                  [this, balloon](int id) { OnBalloonEnd(balloon, id); });
  const int id = GetRandomPositionID();
  // The balloon passes itself so that the text left from its previous use does not count as shown.
  const std::string text = GetRandomBalloonText(type, balloon);
  const std::vector<int>* offset = &_rectOffsetSerif;
  eng::SpritePtr sprite;
  if (type == BalloonType::CallOut) {
    ++_callOutCount;
    offset = &_rectOffsetCallOut;
    sprite = _spCallOut;
  } else {
    ++_serifCount;
    // The count is already raised, so the picture alternates by parity: a count of 1 or 3 takes
    // _spSerif2, 2 or 4 takes _spSerif1.
    sprite = _serifCount % 2 == 1 ? _spSerif2 : _spSerif1;
  }
  const eng::Vec2 at = PlaceOf(id);
  balloon->SetInfo(type, id, at.x, at.y, *offset, sprite, text);
  balloon->SetLayer(static_cast<size_t>(id) < _positionLayers.size()
                        ? _positionLayers[static_cast<size_t>(id)]
                        : 0);
  _isMaxBalloonProperty.SetValue(AtMax());
  balloon->Show();
  return true;
}

// The place becomes free here, after the burst, and not at the tap, so a new balloon cannot land
// on one that is still fading.
void BalloonManager::OnBalloonEnd(Balloon* balloon, int positionID) {
  std::erase(_showBalloonID, positionID);
  _hideBalloonID.push_back(positionID);
  if (_balloonPool) _balloonPool->Return(balloon);
}

// Moves a random free place to the shown list. The free list must not be empty, which AddBalloon
// checks beforehand.
int BalloonManager::GetRandomPositionID() {
  const int index = eng::Random::Range(0, static_cast<int>(_hideBalloonID.size()));
  const int id = _hideBalloonID[static_cast<size_t>(index)];
  _hideBalloonID.erase(_hideBalloonID.begin() + index);
  _showBalloonID.push_back(id);
  return id;
}

std::string BalloonManager::GetRandomBalloonText(BalloonType type, const Balloon* self) const {
  const eng::JsonValue& texts = type == BalloonType::CallOut ? _jsonArrayCallOut : _jsonArraySerif;
  // The random draws below need at least one line to choose from.
  if (texts.Count() == 0) return "";
  // A line already on the screen is left out while the table has others: twenty balloons from
  // a dozen lines would otherwise show the same one three or four times.
  std::vector<std::string> shown;
  for (const Balloon* b : object().GetComponentsInChildren<Balloon>())
    if (b != self) shown.push_back(b->Text());
  std::vector<std::string> fresh;
  for (size_t i = 0; i < texts.Count(); ++i) {
    std::string line = texts[i].ToString();
    if (std::find(shown.begin(), shown.end(), line) == shown.end()) fresh.push_back(line);
  }
  // With every line already on the screen, one from the whole table repeats.
  if (fresh.empty())
    return texts[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(texts.Count())))]
        .ToString();
  return fresh[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(fresh.size())))];
}

// Both tables must change before the loop, which redraws from them. Texts are replaced one by one,
// so each draw takes the lines already given out into account.
void BalloonManager::UpdateBalloon(MiniCharaType type) {
  const eng::JsonValue& entry = _jsonHomeBalloon[eng::EnumName(type)];
  _jsonArraySerif = entry["Serif"];
  _jsonArrayCallOut = entry["CallOut"];
  for (Balloon* b : object().GetComponentsInChildren<Balloon>())
    b->SetText(GetRandomBalloonText(b->Type(), b));
}

void BalloonManager::ClearBalloonPool() {
  if (_balloonPool) _balloonPool->Clear();
}

void BalloonManager::UpdateTime() {
  // At the maximum the countdown stands still and later goes on from where it stopped.
  if (AtMax()) return;
  _addTime -= eng::Time::deltaTime();
  if (_addTime > 0) return;
  _addTime = balloon_rules::kAddInterval;
  AddSerifBalloon();
  // Moving the stamp along with each balloon makes a later catch-up count from this arrival, not
  // from one already paid out.
  PlayerManager::SetBalloonTimeStamp();
}

void BalloonManager::UpdateTimeFever() {
  const float dt = eng::Time::deltaTime();
  // A full screen holds back new balloons but not the fever's own clock below.
  if (!AtMax()) {
    _addTime -= dt;
    if (_addTime <= 0) {
      _addTime = balloon_rules::kFeverInterval;
      AddBalloon(balloon_rules::FeverKind(_serifCount + _callOutCount));
    }
  }
  _feverRemainingTime -= dt;
  if (_feverRemainingTime <= 0) {
    // The state is settled before the callback, so a StartAdd from within it is no longer treated
    // as fever, and the pause it lifts is not set again afterwards.
    _isFever = false;
    _isPause = true;
    if (_feverFinish) _feverFinish();
    _feverBalloonCount = 0;
    PlayerManager::SetFeverRemainingTime(0);
    return;
  }
  const int whole = static_cast<int>(_feverRemainingTime);
  // The text is touched when the truncated second drops, not on every tick: a fever of 15 s shows
  // 14 as soon as the time falls below 15. From 3 down to 0 each new number also swells and snaps
  // back.
  if (whole < _feverCount) {
    _feverCount = whole;
    if (_txtFeverTime) {
      _txtFeverTime->SetText(std::to_string(whole));
      if (whole <= 3) {
        eng::Transform& t = _txtFeverTime->transform();
        eng::Tween(this, t.ScaleTo(1.25f, 0.125s)).OnComplete([&t] { t.SetLocalScale({1, 1, 1}); });
      }
    }
  }
  // Despite its name the counter counts ticks, not balloons; the remaining time is saved on every
  // fourth.
  if (++_feverBalloonCount % 4 == 0) PlayerManager::SetFeverRemainingTime(_feverRemainingTime);
}

// Turns the time since the saved stamp into line balloons and returns the seconds left over.
// During a fever, at the maximum or before StartUpdate it adds nothing and returns 0.
float BalloonManager::ConfirmElapsedtime() {
  float remainder = 0;
  if (_isStart && !_isFever && !AtMax()) {
    const std::string stamp = PlayerManager::GetBalloonTimeStamp();
    if (!stamp.empty()) {
      const auto a = static_cast<long long>(
          std::trunc(DateTimeServer::GetTimeSpan(DateTimeServer::GetDateTime(stamp))));
      eng::LogInfo("経過時間 : " + std::to_string(a));
      const balloon_rules::CatchUp c = balloon_rules::ForElapsed(a, _maxBalloonCount);
      // The logged figure is plain a / 10, before the limit: 500 s logs 50, though no more
      // balloons are added than the screen has room for.
      eng::LogInfo("追加フキダシ : " + std::to_string(a / 10));
      remainder = c.remainder;
      if (c.fill)
        AddMaxBalloons(BalloonType::Serif);
      else
        AddBalloons(BalloonType::Serif, c.add);
    }
    SaveCount(BalloonType::Serif);
  }
  // Renewed on every path, so time passed in a fever or with a full screen is not made up for
  // later.
  PlayerManager::SetBalloonTimeStamp();
  return remainder;
}

// The count falls at the tap, while the balloon still bursts and holds its place. The clamp keeps
// it from going below zero, and the new count is saved after the tap action has run.
void BalloonManager::TapBalloon(BalloonType type, eng::Vec2 position) {
  int exp = 0;
  if (type == BalloonType::CallOut) {
    _callOutCount = std::max(0, _callOutCount - 1);
    exp = _addCallOutExp;
  } else {
    _serifCount = std::max(0, _serifCount - 1);
    exp = _addSerifExp;
  }
  if (_tapAction) _tapAction(position, exp);
  SaveCount(type);
  _isMaxBalloonProperty.SetValue(false);
}

// A tutorial balloon counts like the others but takes no place from the lists and does not come
// from the pool. Its end action therefore destroys it; OnBalloonEnd would add its unset ID of -1
// to the free places. SetInfo is not called, so the look and the kind reported at the tap are the
// template's own.
void BalloonManager::AddTutorialBalloon(BalloonType type) {
  if (type == BalloonType::CallOut)
    ++_callOutCount;
  else
    ++_serifCount;
  auto* balloon = eng::Templates::Instantiate<Balloon>(
      type == BalloonType::CallOut ? kFirstCallOutTemplate : kFirstSerifTemplate, &object());
  if (balloon) {
    balloon->Init([this](BalloonType t, eng::Vec2 p) { TapBalloon(t, p); },
                  [balloon](int) { eng::Destroy(&balloon->object()); });
    AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_FUKIDASHI);
    balloon->Show();
  }
  // Runs even when the template could not be made.
  if (_createAction) _createAction();
}

void BalloonManager::PlayBalloonSound() const {
  // Balloons may still arrive while a story is shown, but without their sound.
  if (!HomeHooks::IsStoryShown())
    AudioManager::Instance().PlaySEOneShot(SoundKeys::SE_UI_FUKIDASHI);
}

// Saves just the given kind, so code that changes both counts has to call it for each.
void BalloonManager::SaveCount(BalloonType type) const {
  if (type == BalloonType::CallOut)
    PlayerManager::SetCallOutBalloonCount(_callOutCount);
  else
    PlayerManager::SetSerifBalloonCount(_serifCount);
}

void BalloonManager::DebugInfo() const {
  auto b = [](bool v) { return std::string(v ? "True" : "False"); };
  eng::LogError("_serifCount    : " + std::to_string(_serifCount));
  eng::LogError("_callOutCount  : " + std::to_string(_callOutCount));
  eng::LogError("isPause        : " + b(_isPause));
  eng::LogError("isStart        : " + b(_isStart));
  eng::LogError("isFever        : " + b(_isFever));
  eng::LogError("addTime        : " + std::to_string(_addTime));
  eng::LogError("maxCount       : " + std::to_string(_maxBalloonCount));
  eng::LogError("isMax          : " + b(IsMaxBalloon()));
  eng::LogError("_showBalloonID : " + std::to_string(_showBalloonID.size()));
  for (int id : _showBalloonID) eng::LogError("showID     : " + std::to_string(id));
  eng::LogError("_hideBalloonID : " + std::to_string(_hideBalloonID.size()));
  for (int id : _hideBalloonID) eng::LogError("hideID     : " + std::to_string(id));
}
