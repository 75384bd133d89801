// The balloon layer of the home screen: up to 20 tappable speech balloons around the mini
// character. A line balloon arrives every 10 s below the maximum, one balloon every 0.2 s in a
// fever, and the time the screen was away is made up for from a saved stamp. The counts on screen
// are saved, so that a restart shows as many again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/observable.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "home/screen/home_parts.h"

class Balloon;
class BalloonPool;

class BalloonManager : public BalloonManagerBase {
  ENG_COMPONENT(BalloonManager, BalloonManagerBase)

 public:
  static constexpr const char* kBalloonTemplate = "Prefabs/Balloon";
  static constexpr const char* kFirstSerifTemplate = "Prefabs/FirstSerifBalloon";
  static constexpr const char* kFirstCallOutTemplate = "Prefabs/FirstCallOutBalloon";

  BalloonManager();
  ~BalloonManager() override;

  void Initialize(TapAction tapAction, std::function<void()> feverFinish,
                  eng::ui::Text* feverTime) override;
  void StartUpdate() override;
  void StartAdd() override;
  void StopAdd() override { _isPause = true; }
  void PauseAdd() override { _isPause = true; }
  void RestartAdd() override { _isPause = false; }
  void StartAddFever(float seconds) override;
  void AddCallOutBalloon() override;
  void AddTutorialBalloon(BalloonType type) override;
  void AddMaxBalloons(BalloonType type) override;
  void AddBalloons(BalloonType type, int addCount);
  void UpdateBalloon(MiniCharaType type) override;
  void ClearBalloonPool() override;
  void SetTapAction(TapAction tapAction) override { _tapAction = std::move(tapAction); }
  void SetCreateAction(std::function<void()> createAction) {
    _createAction = std::move(createAction);
  }
  // The catch-up; the seconds that did not make up a whole balloon.
  float ConfirmElapsedtime();
  void TapBalloon(BalloonType type, eng::Vec2 position);
  void DebugInfo() const;

  eng::ObservableValue<bool>& IsMaxBalloonProperty() override { return _isMaxBalloonProperty; }
  bool IsMaxBalloon() const { return _isMaxBalloonProperty.Value(); }
  bool IsLostBalloon() const override { return _serifCount + _callOutCount == 0; }
  bool IsFever() const override { return _isFever; }
  int GetSerifCount() const { return _serifCount; }
  int GetCallOutCount() const { return _callOutCount; }
  float AddTime() const { return _addTime; }
  const std::vector<int>& FreePositions() const { return _hideBalloonID; }

 private:
  static constexpr float kBalloonHeight = 150;
  bool AddBalloon(BalloonType type);
  // Where place `id` is on this screen's height.
  eng::Vec2 PlaceOf(int id) const;
  void AddSerifBalloon();
  void UpdateTime();
  void UpdateTimeFever();
  void PlayBalloonSound() const;
  void SaveCount(BalloonType type) const;
  // A line of the kind's table, one that no other balloon shows where the table allows.
  std::string GetRandomBalloonText(BalloonType type, const Balloon* self) const;
  int GetRandomPositionID();
  bool AtMax() const { return _serifCount + _callOutCount >= _maxBalloonCount; }
  void OnBalloonEnd(Balloon* balloon, int positionID);

  eng::JsonValue _jsonHomeBalloon;
  bool _isInit = false;
  eng::JsonValue _jsonArraySerif, _jsonArrayCallOut;
  std::unique_ptr<BalloonPool> _balloonPool;
  std::vector<int> _rectOffsetSerif, _rectOffsetCallOut;
  eng::SpritePtr _spSerif1, _spSerif2, _spCallOut;
  bool _isPause = true;
  bool _isStart = false;
  bool _isFirstAdd = false;
  bool _isFever = false;
  int _serifCount = 0, _callOutCount = 0;
  int _addSerifExp = 6, _addCallOutExp = 6;
  int _feverBalloonCount = 0;
  int _maxBalloonCount = 20;
  float _addTime = 10;
  float _feverRemainingTime = 0;
  int _feverCount = 0;
  eng::Ref<eng::ui::Text> _txtFeverTime;
  std::function<void()> _update;
  std::vector<int> _showBalloonID, _hideBalloonID;
  std::vector<eng::Vec2> _balloonPositions;
  std::vector<int> _positionLayers;  // the drawing layer of each place (adjacent rows overlap)
  TapAction _tapAction;
  std::function<void()> _createAction;
  std::function<void()> _feverFinish;
  eng::ObservableValue<bool> _isMaxBalloonProperty{false};
  ENG_FIELDS(_rectOffsetSerif, _rectOffsetCallOut, _spSerif1, _spSerif2, _spCallOut, _showBalloonID,
             _hideBalloonID, _balloonPositions, _positionLayers)
};
