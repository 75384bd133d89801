/*
 * Runs a High & Low round from invitation to payout as a small state machine. SetHighLowState
 * cross-fades between the card table and the dialog panel and starts the new state's work. A guess
 * runs through the button blink and the card flip into the result, from where the player closes or
 * watches a video. Both ways end in OnClose, which pays by the state it finds and destroys the
 * dialog. The payout outlives the dialog, so its callbacks hold plain values and not the dialog
 * itself.
 */
#include "features/highlow/high_low_dialog.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "features/common/blink.h"
#include "features/common/get_exp_particle.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/common.h"
#include "framework/common/constant.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/screens/screen_fade.h"
#include "home/exp/exp_manager.h"
#include "home/exp/mini_chara_type.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "home/screen/dialog_children.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/video_ads/video_ad_manager.h"
#include "storage/assets/json_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"
#include "story/progress/story_manager.h"

namespace {

using State = HighLowDialog::HighLowState;
using Result = HighLowGame::GameResult;

// The texts of the invitation and of the three results.
constexpr const char* HighLow_PlayCheck_Title = "EXP獲得チャンス";
// clang-format off
constexpr const char* HighLow_PlayCheck_Text =
    "「♬」をタップしてHigh&Lowに挑戦！\n"
    "遊んであげると、ネルコがEXPを獲得します\n\n"
    "最大100EXP獲得のチャンス！";
// clang-format on
constexpr const char* HighLow_Result_DialogTitle = "結果";
constexpr const char* HighLow_Result_Title_Win = "YOU WIN!";
constexpr const char* HighLow_Result_Title_Lose = "YOU LOSE...";
constexpr const char* HighLow_Result_Title_Draw = "DRAW";
constexpr const char* HighLow_Result_Fukidashi_Win = "すげーなマジかぁ！\nやるじゃんボス…！";
constexpr const char* HighLow_Result_Fukidashi_Lose = "え、もしや俺って\n意外とすごい…？";
constexpr const char* HighLow_Result_Fukidashi_Draw = "おあー！　やっぱ\n俺たち、相性抜群？";
// The EXP figures in these messages are plain text, while the amounts paid come from the point
// constants through Award, so both have to change together.
constexpr const char* HighLow_Result_Message_Win =
    "ネルコに勝利！\nEXPを「50」獲得しました\n\n動画を見て獲得EXPを2倍にしますか？";
constexpr const char* HighLow_Result_Message_Lose =
    "負けてしまいました…\nEXPを「5」獲得しました\n\nダイアログを閉じると反映されます";
constexpr const char* HighLow_Result_Message_Draw =
    "引き分け！\nEXPを「50」獲得しました\n\n動画を見て獲得EXPを2倍にしますか？";

// Picked by the numeric value of the result, so the rows of the table must keep the enum's order.
struct ResultTexts {
  const char* title;
  const char* fukidashi;
  const char* message;
};
// By GameResult.
constexpr std::array<ResultTexts, 3> kResultTexts{{
    {HighLow_Result_Title_Win, HighLow_Result_Fukidashi_Win, HighLow_Result_Message_Win},
    {HighLow_Result_Title_Lose, HighLow_Result_Fukidashi_Lose, HighLow_Result_Message_Lose},
    {HighLow_Result_Title_Draw, HighLow_Result_Fukidashi_Draw, HighLow_Result_Message_Draw},
}};

// Both flags go together: a group that has faded out could otherwise still catch taps meant for
// the other one.
void SetGroup(eng::ui::CanvasGroup& g, bool on) {
  g.SetInteractable(on);
  g.SetBlocksRaycasts(on);
}

}  // namespace

HighLowDialog* HighLowDialog::Open() {
  auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
  return eng::Templates::Instantiate<HighLowDialog>(kTemplate,
                                                    canvas ? &canvas->object() : nullptr);
}

void HighLowDialog::Awake() {
  // Taken before ShowResult flattens the band to zero height, as this is the size it grows back
  // to.
  _bandSize = _rectResultBand->transform().sizeDelta();
  // Has to come before the first state, which already poses and moves the character.
  PrepareMiniCharacter();
  // A first-time player gets the invitation; others start at the table. Nothing is on view yet, so
  // there is no fade.
  SetHighLowState(PlayerManager::IsHighLowFirstTime() ? State::PlayCheck : State::GamePlay, false);
  _btnClose->OnClick(this, [this] { OnClose(); });
  _btnShowMovie->OnClick(this, [this] { OnShowMovie(); });
  _btnGameStart->OnClick(this, [this] { SetHighLowState(State::GamePlay, true); });
  _btnHigh->OnClick(this, [this] { OnGuess(true); });
  _btnLow->OnClick(this, [this] { OnGuess(false); });
}

// Asking for the state already in force does nothing, so a state's setup is not run twice in a
// row.
void HighLowDialog::SetHighLowState(HighLowState state, bool isFade) {
  if (state == _highLowState) return;
  _highLowState = state;
  const bool table =
      state != State::PlayCheck && state != State::Result && state != State::MovieResult;
  auto& enabled = table ? *_canvasGroupHighLow : *_canvasGroupDialog;
  auto& disabled = table ? *_canvasGroupDialog : *_canvasGroupHighLow;
  const float t = isFade ? 0.25f : 0;
  SetGroup(enabled, true);
  SetGroup(disabled, false);
  const bool result = state == State::Result;
  auto seq = eng::Sequence(this);
  // An invisible group is not faded out again, which would only delay the fade-in by `t`.
  if (disabled.alpha() != 0) {
    if (result) seq.Then([this] { MiniCharacterFade(0, 0); });
    seq.Append(disabled.FadeTo(0, eng::Seconds(t)));
  }
  // The character is hidden before the table fades, moved while unseen and faded in beside the
  // result, so the jump to x 200 does not show.
  if (result)
    seq.Then([this, t] {
      if (_miniCharacter)
        _miniCharacter->transform().SetLocalPosition({200, MINICHARA_DEFAULT_Y_POS, 0});
      MiniCharacterFade(1, t);
    });
  seq.Append(enabled.FadeTo(1, eng::Seconds(t)));

  // Runs at once, without waiting for the sequence above, so texts and buttons are set while the
  // groups are still fading.
  switch (state) {
    case State::PlayCheck:
      return ShowPlayCheck();
    case State::Result:
      return ShowResult(t);
    case State::MovieResult:
      return OnClose();
    default:
      return ShowGamePlay();
  }
}

// ネルコ plays at the stage the story has raised him to; the tutorial's little figure is not
// drawn for a dialog, so before the first level he is shown at the next one.
void HighLowDialog::PrepareMiniCharacter() {
  if (!_miniCharacter) return;
  MiniCharaType type = MiniCharaStageOf(StoryManager::GetNowStoryBranch()).type;
  if (type == MiniCharaType::None || type == MiniCharaType::Lv01) type = MiniCharaType::Lv02;
  // The enum member's name is the key into the action table, so the two must agree.
  if (const eng::JsonValue* actions = JsonManager::Instance().Load("MiniCharacterActions"))
    _miniCharacter->SetActionJson((*actions)[eng::EnumName(type)]);
  _miniCharacter->ChangeCharacter(type, 1);
  _miniCharacter->transform().SetLocalPosition({0, MINICHARA_DEFAULT_Y_POS, 0});
  // Gathered after ChangeCharacter, so that these are the sprites of the chosen stage;
  // MiniCharacterFade works through this list.
  for (auto* r : _miniCharacter->object().GetComponentsInChildren<eng::SpriteRenderer>(true))
    _miniCharaSpr.emplace_back(r);
}

void HighLowDialog::MiniCharacterAct(const char* face, const char* motion) {
  if (!_miniCharacter) return;
  _miniCharacter->Face(face);
  _miniCharacter->Motion(motion);
}

void HighLowDialog::ShowPlayCheck() {
  if (_miniCharacter) {
    auto p = _miniCharacter->transform().localPosition();
    _miniCharacter->transform().SetLocalPosition({0, p.y, p.z});
    MiniCharacterAct("8", "1");
  }
  _canvasGroupResult->SetAlpha(0);
  SetGroup(*_canvasGroupResult, false);
  _txtTitle->SetText(HighLow_PlayCheck_Title);
  _txtMessage->SetText(HighLow_PlayCheck_Text);
  _btnGameStart->object().SetActive(true);
  _btnShowMovie->object().SetActive(false);
  // Hides the whole bubble, which is the text's parent, until ShowResult turns it on again.
  _txtFukidashi->object().parent()->SetActive(false);
}

void HighLowDialog::ShowGamePlay() {
  if (_miniCharacter) {
    _miniCharacter->Face("2");
    _miniCharacter->Walk(0, MINICHARA_DEFAULT_Y_POS + MINICHARA_GAME_Y_POS, 150, [this] {
      // A draw of 0, 1 or 2 gives face "9" and a higher one "19", so the second is the more
      // frequent.
      MiniCharacterAct(eng::Random::Range(0, 10) > 2 ? "19" : "9", "15");
    });
  }
  // The numbers must be drawn before the sprites below ask for them.
  _highLowGame.SetCardNumbers();
  _imgCardLeft->SetSprite(HighLowGame::GetCardSprite(_highLowGame.TargetCardNumber(), false));
  // Outside debug builds -1 is passed in place of the player's number, which stays hidden until
  // the flip in OnJudgeButton.
  _imgCardRight->SetSprite(HighLowGame::GetCardSprite(
      CommonManager::IsDebugBuild() ? _highLowGame.PlayerCardNumber() : -1, true));
  auto& card = _imgCardRight->object().transform();
  const eng::Vec3 home = card.localPosition();
  // Height follows 80 * p * (1 - p): 15 at p = 0.25, 20 at the middle and 0 at both ends, so the
  // endless loop joins without a jump. OnJudgeButton stops it.
  _cardHop =
      eng::Tween(this, eng::To(
                           &_imgCardRight->object(), [] { return 0.f; },
                           [&card, home](float p) {
                             card.SetLocalPosition({home.x, home.y + 20 * 4 * p * (1 - p), home.z});
                           },
                           1, eng::Seconds(0.25f)))
          .Ease(eng::Ease::Linear)
          .Loops(-1)
          .Delay(eng::Seconds(0.5f));
}

void HighLowDialog::OnGuess(bool isHigh) {
  // The flag is set only when the state is GamePlay, so a tap at another time does not use up the
  // guess. After that, a second tap on either button is ignored.
  if (_highLowState != State::GamePlay || std::exchange(_guessed, true)) return;
  auto& chosen = isHigh ? *_btnHigh : *_btnLow;
  auto& other = isHigh ? *_btnLow : *_btnHigh;
  SetHighLowButtonAnimation(chosen, other).OnComplete([this, isHigh] {
    AudioManager::Instance().PlaySE(SoundKeys::SE_HIGHLOW_CARD_OPEN, false);
    OnJudgeButton(isHigh).OnComplete([this] { SetHighLowState(State::Result, true); });
  });
}

eng::TweenHandle HighLowDialog::SetHighLowButtonAnimation(eng::ui::Button& btnSelected,
                                                          eng::ui::Button& btnDisable) {
  btnSelected.SetInteractable(false);
  btnDisable.SetInteractable(false);
  // The chosen button keeps its look while it cannot be pressed.
  btnSelected.SetColors(btnSelected.normalColor(), btnSelected.highlightedColor(),
                        btnSelected.pressedColor(), {1, 1, 1, 1});
  auto* image = btnSelected.object().GetComponent<eng::ui::Image>();
  auto seq = eng::Sequence(this);
  // Three blinks of 0.4 s and the wait make 1.7 s before the card turns; without an image just the
  // 0.5 s wait remains.
  for (int i = 0; i < 3 && image; ++i)
    seq.Append(image->ColorTo({0.5f, 0.5f, 0.5f, 1}, eng::Seconds(0.2f)))
        .Append(image->ColorTo({1, 1, 1, 1}, eng::Seconds(0.2f)));
  seq.Wait(eng::Seconds(0.5f));
  return seq;
}

eng::TweenHandle HighLowDialog::OnJudgeButton(bool isHigh) {
  // The return value is not needed here: the game keeps the outcome, and ShowResult and OnClose
  // read it through Result().
  _highLowGame.GetResult(isHigh);
  _cardHop.Kill(true);
  auto& card = _imgCardRight->object().transform();
  const auto p = card.localPosition();
  // The hop may be stopped in mid-air, so the height is taken from the left card, which does not
  // move.
  card.SetLocalPosition({p.x, _imgCardLeft->object().transform().localPosition().y, p.z});
  // The sprite is swapped while the card has zero width, which makes it look turned over. The flip
  // and the pause take 2 s in all.
  return eng::Sequence(this)
      .Append(card.ScaleX(0, eng::Seconds(0.5f)))
      .Then([this] {
        _imgCardRight->SetSprite(HighLowGame::GetCardSprite(_highLowGame.PlayerCardNumber(), true));
      })
      .Append(card.ScaleX(1, eng::Seconds(0.5f)))
      .Wait(eng::Seconds(1));
}

void HighLowDialog::ShowResult(float t) {
  _txtTitle->SetText(HighLow_Result_DialogTitle);
  // Undoes the lock from the guess, but a press has no effect now, as OnGuess accepts none outside
  // GamePlay.
  _btnHigh->SetInteractable(true);
  _btnLow->SetInteractable(true);
  const Result result = _highLowGame.Result();
  const auto& texts = kResultTexts[static_cast<int>(result)];
  _txtResult->SetText(texts.title);
  _txtFukidashi->SetText(texts.fukidashi);
  _txtMessage->SetText(texts.message);
  if (_miniCharacter) {
    // He celebrates or sulks, then settles into the pose that follows.
    static constexpr std::array<std::pair<const char*, const char*>, 3> kActs{
        {{"16", "16"}, {"23", "16"}, {"5", "9"}}};
    const auto [face, motion] = kActs[static_cast<int>(result)];
    _miniCharacter->Face(face);
    const float length = _miniCharacter->Motion(motion);
    // Motion returns its length, so a 2 s act is followed by motion "17" after 2.5 s. A draw keeps
    // the motion it started with.
    if (result != Result::Draw)
      eng::DelayedCall(this, eng::Seconds(length + 0.5f), [this] {
        if (_miniCharacter) _miniCharacter->Motion("17");
      });
  }
  if (result == Result::Win)
    eng::DelayedCall(this, eng::Seconds(0.5f),
                     [this] { eng::Templates::Instantiate(Blink::kTemplate, &object()); });
  auto& band = _rectResultBand->transform();
  band.SetSizeDelta({_bandSize.x, 0});
  _txtResult->SetAlpha(0);
  // The band opens from 0.5 s to 1 s and the title fades in after it, fully visible at about 1.3
  // s.
  eng::Tween(this, band.SizeTo(_bandSize, eng::Seconds(0.5f)))
      .Ease(eng::Ease::Linear)
      .Delay(eng::Seconds(0.5f))
      .OnComplete([this] {
        eng::Tween(this, _txtResult->FadeTo(1, eng::Seconds(0.3f))).Ease(eng::Ease::Linear);
      });
  _txtFukidashi->object().parent()->SetActive(true);
  _imgMelodyIcon->object().SetActive(false);
  _btnGameStart->object().SetActive(false);
  // A loss cannot be doubled, so it gets no video button.
  _btnShowMovie->object().SetActive(result != Result::Lose);
  eng::Tween(this, _canvasGroupResult->FadeTo(1, eng::Seconds(t)));
  AudioManager::Instance().PlaySE(SoundKeys::SE_HIGHLOW_RESULT, false);
}

void HighLowDialog::OnShowMovie() {
  if (_highLowState != State::Result || _movieAsked) return;
  auto& ads = VideoAdManager::Instance();
  // Leaves _movieAsked unset, so the player can try again once a video is ready.
  if (!ads.isReadyPlayMovie()) return CommonManager::CreateMovieNotReady({});
  _movieAsked = true;
  // The base award is on record while the video runs. The callbacks below either raise it to
  // kMovieExp or clear it with -1.
  PlayerManager::SaveHighLowMovieInterruptionExp(HighLow_Result_Point_Win);
  // The callbacks can arrive after the dialog has gone, so they hold a reference they can test and
  // not a bare `this`.
  auto self = eng::Ref<HighLowDialog>(this);
  ads.playMovie(
      "rewarded",
      [self] {
        AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_Play, "Ad_Movie_Play");
        AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_HighAndLow,
                                              "Ad_Movie_HighAndLow");
        // Recorded before the dialog is looked at, so the amount is kept even if it has already
        // closed; the payout clears it.
        PlayerManager::SaveHighLowMovieInterruptionExp(kMovieExp);
        if (self && !self->_closed) self->SetHighLowState(State::MovieResult, true);
      },
      [self] {
        PlayerManager::SaveHighLowMovieInterruptionExp(-1);
        if (self) self->_movieAsked = false;
      },
      [self] {
        // Like the callback before it, this clears the record and lets the player ask for a video
        // again.
        PlayerManager::SaveHighLowMovieInterruptionExp(-1);
        if (self) self->_movieAsked = false;
      });
}

int HighLowDialog::Award(Result result) {
  switch (result) {
    case Result::Win:
      return HighLow_Result_Point_Win;
    case Result::Lose:
      return HighLow_Result_Point_Lose;
    case Result::Draw:
      return HighLow_Result_Point_Draw;
  }
  return 0;
}

void HighLowDialog::OnClose() {
  // The close button and the MovieResult state both lead here, and just the first call may pay.
  if (std::exchange(_closed, true)) return;
  const Result result = _highLowGame.Result();
  if (_highLowState == State::MovieResult) {
    const int award = result == Result::Lose ? 0 : kMovieExp;
    auto* canvas = Common::GetActiveSceneCanvas("DialogCanvas");
    auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::GetHighLowExp,
                                                     canvas ? &canvas->object() : nullptr);
    if (d) {
      using namespace dialog_children;
      if (auto* title = d->TxtTitle()) title->SetText(Constant::HighLow_MovieResult_Title);
      // The first text shows what is paid; the third names the base award that was doubled.
      if (auto* text = Text(d, 0)) text->SetText(eng::Format("+{0}", award));
      // For an award of 100 the first text reads +100 and this one is given 50.
      FormatOwn(Text(d, 2), award / 2);
      // `pay` is handed over twice and copied, so the flag is shared: whichever copy runs first
      // stops the other from paying again.
      auto paid = std::make_shared<bool>(false);
      auto pay = [d, award, paid] {
        if (std::exchange(*paid, true)) return;
        d->HideDialog();
        get_exp_particle::Play([award] {
          ApplyAward(award);
          // Cleared after the award has been applied, so an interruption before this point leaves
          // the amount on record.
          PlayerManager::SaveHighLowMovieInterruptionExp(-1);
          PlayerManager::AddHighLowPlayCount(1);
          PlayerManager::AddDailyMovieRewardGetCount();
        });
      };
      d->AddAction(pay, {}, {}, pay);
    }
  } else if (_highLowState == State::Result) {
    const int award = Award(result);
    // Closing without a video pays the base award and counts the play, but not a video reward.
    get_exp_particle::Play([award] {
      ApplyAward(award);
      PlayerManager::AddHighLowPlayCount(1);
    });
  }
  // The payout callbacks above captured no `this`, so they still work once the dialog is
  // destroyed.
  eng::Destroy(&object());
}

void HighLowDialog::ApplyAward(int award) {
  // Two cases add nothing: the story is cleared, or the EXP property already holds the stored EXP
  // plus the award, such as 170 for 120 and 50. Taps are still blocked from the particle, so they
  // must be let through here.
  if (StoryManager::NowStoryLevelProperty().Value() == StoryLevel::Clear ||
      ExpManager::ExpProperty().Value() == ExpManager::GetExp() + award)
    return ScreenFade::TapEnabled();
  ExpManager::AddExp(award, false);
  PublishStoredExp();
}

// A duration of 0 sets the alpha at once, which hides the character before it is moved. Renderers
// that no longer exist are skipped.
void HighLowDialog::MiniCharacterFade(float alpha, float duration) {
  for (auto& ref : _miniCharaSpr) {
    eng::SpriteRenderer* r = ref.get();
    if (!r) continue;
    if (duration <= 0)
      r->SetAlpha(alpha);
    else
      eng::Tween(this, r->FadeTo(alpha, eng::Seconds(duration)));
  }
}
