// The gauge on the chance-time dialogs that counts the videos watched towards the diamonds, with
// the stamp that lands when it fills.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ChanceTimeGauge : public eng::Component {
  ENG_COMPONENT(ChanceTimeGauge, eng::Component)

 public:
  static constexpr const char* kTemplate = "Prefabs/ChanceTimeGauge";
  // Every fifth video pays three diamonds.
  static constexpr int ChanceTimeGaugeMaxCount = 5;
  static constexpr int ChanceTimeGaugeMaxGetItemCount = 3;
  static constexpr const char* ChanceTimeGaugeTxt = "{0}回見てダイヤGET";
  static constexpr const char* ChanceTimeGaugeCountTxt = "{0} / {1}";

  void Awake() override;
  void SetGaugeCount(int count);
  void UpdateGaugeCount(int updateCount);
  void ShowStamp(eng::ui::Image& img, float beforeScale, float afterScale);
  int NowCount() const { return _nowCount; }

 private:
  void ShowCount();

  eng::Ref<eng::ui::Text> _txtDiaCount;
  eng::Ref<eng::ui::Text> _txtGaugeTitle;
  eng::Ref<eng::ui::Text> _txtGaugeCount;
  eng::Ref<eng::ui::Image> _imgGaugeBar;
  eng::Ref<eng::ui::Image> _imgStamp;
  eng::Ref<eng::ui::Image> _imgStampFrame;
  ENG_FIELDS(_txtDiaCount, _txtGaugeTitle, _txtGaugeCount, _imgGaugeBar, _imgStamp, _imgStampFrame)
  int _nowCount = 0;
  int _maxCount = ChanceTimeGaugeMaxCount;
};
