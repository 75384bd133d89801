// The home screen, where play happens: balloons give EXP when tapped, the gauge fills towards the
// next episode, and the buttons lead to the items, the fever and the room. Home holds the screen's
// parts and hands each duty to a class of its own: the start and the daily chain (HomeStart),
// taps (HomeTaps), the gauge and its episodes (HomeGauge), the fever (HomeFever) and the item
// dialogs (HomeItems).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/screens/screen_base.h"
#include "framework/ui/base_button.h"
#include "home/exp/mini_chara_type.h"
#include "home/screen/home_parts.h"
#include "story/progress/story_branch.h"

class HomeStart;
class HomeTaps;
class HomeGauge;
class HomeFever;
class HomeItems;
class HomeDebugPanel;

class Home : public ScreenBase {
  ENG_COMPONENT(Home, ScreenBase)

 public:
  Home();
  ~Home() override;

  void Initialize() override;
  void Show() override;
  void Hide() override;

  bool ShowAction2Interruption(const Action& actionClose);
  void ShowAction3AppNotice();
  void StartInterruptionComplete(bool excludingLevelUp);
  bool IsNotHaveInterruptionStory() const;
  HomeTutorialBase* StartTutorial();
  void EndTutorial();
  void CheckHighLowMovieInterruptionExp(Action actionClose);
  void UpdateMiniCharaType(MiniCharaType type);
  void UpdateDiaCount();
  eng::Vec2 HeaderPosition() const;
  static void ShowStoryResetDialog(bool forceShow);
  static void ShowHomeStoryResetDialog();

  // Taps, the gauge and the fever, as the other home pieces call them.
  void TapAction(eng::Vec2 position, int exp);
  void UpdateTapButton();
  void FeverFinish();
  void BalloonStartAdd();
  void ExpPropertySubscribe();
  void UpdateExpGauge();
  void UpdateBranchHeart();
  void StartStory();
  void RestartStory();

  StoryBranch PlayStoryBranch() const { return _playStoryBranch; }
  BalloonManagerBase* Balloons() const { return _balloonManager.get(); }
  MiniCharacterManagerBase* MiniChara() const { return _characterManager.get(); }
  ExpEffectManagerBase* ExpEffects() const { return _expEffectManager.get(); }
  // What the home tutorial borrows: the call-out button and the lower button group.
  eng::ui::Button* CallOutButton() const { return _btnTap ? _btnTap->button() : nullptr; }
  eng::ui::CanvasGroup* LowerGroup() const { return _cgFooter.get(); }

 private:
  friend class HomeStart;
  friend class HomeTaps;
  friend class HomeGauge;
  friend class HomeFever;
  friend class HomeItems;
  friend class HomeDebugPanel;

  static constexpr float _bottomFooterAdDelete = 187.0f;

  eng::Ref<eng::Object> _transButtons;
  eng::OptRef<eng::ui::Image> _badgeYorinRoom;
  eng::Ref<BaseButton> _btnYorinRoom;
  eng::OptRef<eng::ui::Image> _yorinRoomFinger;
  eng::OptRef<eng::ui::Text> _textExp;
  eng::Ref<eng::ui::Image> _imgBg;
  eng::OptRef<eng::ui::Image> _lock;
  eng::Ref<eng::ui::Image> _iconExp2, _iconBalloonUp;
  eng::Ref<eng::ui::Text> _storyTitle;
  eng::Ref<eng::Object> _heartGroup;
  eng::Ref<eng::ui::Image> _expGauge;
  eng::Ref<eng::ui::Text> _diaCount;
  eng::Ref<eng::ui::Text> _expCount;
  eng::Ref<BaseButton> _btnHelp;
  eng::Ref<BaseButton> _btnDailyQuest;
  eng::Ref<eng::Object> _objItemButtonGroup;
  eng::Ref<eng::ui::CanvasGroup> _cgTap;
  eng::Ref<BaseButton> _btnTap;
  eng::Ref<eng::ui::Image> _imgTapRipple;
  eng::Ref<eng::ui::Image> _tapGauge;
  eng::Ref<BaseButton> _btnCola, _btnFever, _btnHighLow;
  eng::Ref<eng::ui::CanvasGroup> _cgFeverUIGroup, _cgHeader, _cgFooter, _cgFeverExpFrame;
  eng::Ref<eng::ui::Image> _imgFever, _imgFeverTime, _imgFeverBack, _imgFeverStart, _imgFeverFinish,
      _imgFeverLight;
  eng::Ref<eng::ui::Text> _txtFeverTime, _txtFeverExp;
  eng::Ref<eng::Object> _objFeverParticle;
  eng::OptRef<BalloonManagerBase> _balloonManager;
  eng::OptRef<ExpEffectManagerBase> _expEffectManager;
  eng::OptRef<MiniCharacterManagerBase> _characterManager;
  eng::Ref<eng::Object> _rectFooter;
  eng::OptRef<eng::Object> _debugs;
  eng::OptRef<BaseButton> _btnDebugLoginRoulette, _btnDebugVisibleSwitch;
  ENG_FIELDS(_transButtons, _badgeYorinRoom, _btnYorinRoom, _yorinRoomFinger, _textExp, _imgBg,
             _lock, _iconExp2, _iconBalloonUp, _storyTitle, _heartGroup, _expGauge, _diaCount,
             _expCount, _btnHelp, _btnDailyQuest, _objItemButtonGroup, _cgTap, _btnTap,
             _imgTapRipple, _tapGauge, _btnCola, _btnFever, _btnHighLow, _cgFeverUIGroup, _cgHeader,
             _cgFooter, _cgFeverExpFrame, _imgFever, _imgFeverTime, _imgFeverBack, _imgFeverStart,
             _imgFeverFinish, _imgFeverLight, _txtFeverTime, _txtFeverExp, _objFeverParticle,
             _balloonManager, _expEffectManager, _characterManager, _rectFooter, _debugs,
             _btnDebugLoginRoulette, _btnDebugVisibleSwitch)

  int _tempFeverExp = 0;
  int _tempHighLowTapCount = 0;
  int _tempChanceTimeTapCount = 0;
  bool _isHighLow = false;
  eng::TweenHandle seqRipple;
  float _tmpDenominator = 0;
  bool _getDailyQuestExp = false;
  StoryBranch _playStoryBranch = StoryBranch::None;
  Action _actionInterruptionComplete;
  static bool _isShowStoryResetDialog;
  // Subscriptions end when these go, and at the latest with the screen.

  std::unique_ptr<HomeStart> _start;
  std::unique_ptr<HomeTaps> _taps;
  std::unique_ptr<HomeGauge> _gauge;
  std::unique_ptr<HomeFever> _fever;
  std::unique_ptr<HomeItems> _items;
  std::unique_ptr<HomeDebugPanel> _debug;
};
