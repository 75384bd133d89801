// The first scene of a cold start: a carousel of tips while every numbered cache file that is
// missing on the device is fetched, one after another, with a gauge and a counter; then the title
// scene. A failed download says so and offers to try that file again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/render/clip_player.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/routines/scroller.h"

class ZarnDownloadScene : public eng::Component {
  ENG_COMPONENT(ZarnDownloadScene, eng::Component)

 public:
  struct Parameter {
    std::vector<int> _targetCacheFileNO{1};
    bool _isAll = true;
    bool _isForce = false;
    bool _isAuto = true;
  };
  static constexpr const char* TitleScene = "ZarnTitleScene";
  static constexpr const char* FailedMessage =
      "ダウンロードに失敗しました\n電波の良いところで、もう一度ためしてね";

  std::optional<Parameter> Param;

  // Writes the counter and starts the download of the current list.
  void DownloadConfirmed();
  const std::vector<int>& Targets() const { return _targetCacheFileNO; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyTips();
  void SetProgressText();
  void StartDownload();
  void AllDownloadConfirmed();
  void Retry();
  void Finish();
  std::vector<int> MissingPacks(const std::vector<int>& candidates) const;
  eng::Routine ShowFirstTip();

  eng::Ref<eng::ui::Text> _txtMessage;
  eng::Ref<eng::ui::Text> _txtCounter;
  eng::Ref<eng::ui::Button> _btnBack;
  eng::Ref<eng::ui::Button> _btnRetry;
  eng::Ref<eng::ui::Image> _imgGauge;
  eng::OptRef<eng::ClipPlayer> _imgSugar;
  eng::Ref<Scroller> _scroller;
  eng::Ref<eng::Object> _scrollerContainer;
  eng::Ref<eng::ui::Text> _txtTipsTitle;
  std::string _prefabTipsScrollContentParts;
  eng::Ref<eng::Object> _pagers;
  int _tipsMaxCount = 10;
  ENG_FIELDS(_txtMessage, _txtCounter, _btnBack, _btnRetry, _imgGauge, _imgSugar, _scroller,
             _scrollerContainer, _txtTipsTitle, _prefabTipsScrollContentParts, _pagers,
             _tipsMaxCount)

  std::vector<int> _targetCacheFileNO;
  int _progress = 0;
  std::vector<eng::JsonValue> _tips;
  int _tipsPage = 0;
  bool _failed = false;
  bool _finished = false;
};
