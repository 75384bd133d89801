/*
 * Runs the dialogs of the EXP tank, from the room itself through the confirmation to the payout,
 * and the three help pages. Collect opens the full or the partial confirmation, whose buttons lead
 * to ShowGetExpTankDialog either directly or after a rewarded video. Nothing is taken from the
 * tank until that last dialog closes. The functions are static and share two values, the help page
 * and the last seen collectable amount, so they serve one room and one help dialog at a time.
 */
#include "home/tank/exp_tank.h"

#include <memory>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "framework/app_services/common_manager.h"
#include "framework/common/colors.h"
#include "framework/dialog/custom_dialog_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/routines/utility.h"
#include "framework/screens/screen_manager.h"
#include "home/effects/particle_diamond.h"
#include "home/exp/exp_manager.h"
#include "home/player/player_manager.h"
#include "home/room/home_room.h"
#include "home/room/room_hooks.h"
#include "home/screen/dialog_children.h"
#include "home/tank/exp_tank_contents.h"
#include "home/tank/tank_rules.h"
#include "services/analytics/adjust_const.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/video_ads/video_ad_manager.h"
#include "storage/audio/audio_manager.h"
#include "storage/audio/sound_keys.h"

using namespace dialog_children;

// Zero-based and kept between 0 and 2; ShowHelpDialog sets it back to 0 each time.
int ExpTank::_helpDialogPage = 0;
// The amount the collect button was last painted for. The timer compares against it and repaints
// only on a change.
int ExpTank::_canGetTankExp = 0;

namespace {

// More than a tint: Collect takes a button of exactly this colour as enabled, so UpdateGetButton
// and Collect must go on using the same value.
constexpr eng::Color kWhite{1, 1, 1, 1};

eng::ui::Image* ButtonImage(CustomDialogManager* d, int i) {
  eng::Object* b = Button(d, i);
  return b ? b->GetComponent<eng::ui::Image>() : nullptr;
}

ExpTankContents* Contents(CustomDialogManager* d) {
  return d ? d->object().GetComponentInChildren<ExpTankContents>(true) : nullptr;
}

}  // namespace

std::string ExpTank::GetDialogTitle() {
  return TankDialogTitle(ExpManager::GetTankLevel());
}

// The dialog is given a fixed name because Close later finds it by that name.
void ExpTank::ShowDialog() {
  AudioManager::Instance().PlayBgm(SoundKeys::BGM_UI_YORIN_ROOM, true, true, 0);
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::ExpTank);
  if (!d) return;
  d->object().SetName(_dialogName);
  d->object().transform().SetLocalScale({1, 1, 1});
  if (auto* t = d->TxtTitle()) t->SetText(GetDialogTitle());
  if (auto* view =
          eng::Templates::Instantiate<ExpTankContents>(kContentsPrefab, d->ImgDialogBase()))
    view->Init();
  _canGetTankExp = ExpManager::CanGetTankExp();
  ExpManager::ExpTankTimerProperty().Subscribe(d, [d](const std::string&) {
    const int can = ExpManager::CanGetTankExp();
    if (can == _canGetTankExp) return;
    _canGetTankExp = can;
    UpdateGetButton(d);
  });
  // Needed for the first paint: the amount was stored just before the subscription, so the timer
  // does nothing until it differs.
  UpdateGetButton(d);
  d->AddAction([d] { Collect(d); }, {}, {}, [] { PlayerManager::PlayBgmHome(); });
}

void ExpTank::UpdateGetButton(CustomDialogManager* dialog) {
  if (auto* image = ButtonImage(dialog, 0))
    image->SetColor(_canGetTankExp != 0 ? kWhite : Colors::Disable);
}

// With nothing to collect the button is tinted as disabled, and the tap ends at the colour test.
// Otherwise the mini character is hidden while the confirmation is up and comes back through its
// close callback.
void ExpTank::Collect(CustomDialogManager* tankDialog) {
  auto* image = ButtonImage(tankDialog, 0);
  if (!image || image->color() != kWhite) return;
  // A Ref, because the room's dialog may be gone by the time the confirmation closes.
  eng::Ref<CustomDialogManager> self(tankDialog);
  auto showChara = [self] {
    if (auto* view = Contents(self.get())) view->ShowMiniChara();
  };
  ShowConfirm(ExpManager::IsExpTankMax(), tankDialog, showChara);
  if (auto* view = Contents(tankDialog)) view->HideMiniChara();
}

void ExpTank::ShowGetExpTankConfirmDialog(CustomDialogManager* beforeDialog,
                                          const Action& closeCallback) {
  ShowConfirm(false, beforeDialog, closeCallback);
}

void ExpTank::ShowGetExpTankMaxConfirmDialog(CustomDialogManager* beforeDialog,
                                             const Action& closeCallback) {
  ShowConfirm(true, beforeDialog, closeCallback);
}

// Both versions share the buttons and differ in template and texts. The texts are rewritten at
// each timer notice, so the hours shown keep up with the clock while the dialog is open.
void ExpTank::ShowConfirm(bool full, CustomDialogManager* beforeDialog,
                          const Action& closeCallback) {
  auto* d = DialogManager::Instance().CreateDialog(full ? Dialog::Name::GetExpTankMaxConfirm
                                                        : Dialog::Name::GetExpTankConfirm);
  if (!d) return;
  if (d->Buttons()) d->Buttons()->SetAsFirstSibling();
  ExpManager::ExpTankTimerProperty().Subscribe(d, [d, full](const std::string&) {
    const double span = ExpManager::GetExpTankTimeSpan();
    // At 3 hours and 5 minutes the partial version shows 3:05, offers the EXP of 3 hours and says
    // that the 5 minutes are dropped.
    const int h = TankHours(span), m = TankMinutes(span);
    if (full) {
      if (auto* t = Text(d, 1)) t->SetText(eng::Format("{0}:{1:D2}", h, m));
      if (auto* t = Text(d, 2))
        t->SetText(eng::Format(
            "「{0}時間分」のEXPを\r\n受け取ることができます\r\n（EXPはこれ以上たまりません）", h));
      return;
    }
    if (auto* t = Text(d, 0)) t->SetText(eng::Format("成果時間 {0}:{1:D2}", h, m));
    if (auto* t = Text(d, 1))
      t->SetText(eng::Format("ただいま「{0}時間分」のEXPを\n受け取ることができます", h));
    if (auto* t = Text(d, 2)) t->SetText(eng::Format("({0}分は切り捨てられます)", m));
  });
  eng::Ref<CustomDialogManager> self(d), before(beforeDialog);
  // Also closes the dialog underneath, so the payout does not open on top of a room with old
  // amounts. Either one may already be gone, hence the checks.
  auto hideBoth = [self, before] {
    if (before) before->HideDialog();
    if (self) self->HideDialog();
  };
  auto plain = [hideBoth] {
    const int h = TankHours(ExpManager::GetExpTankTimeSpan());
    hideBoth();
    ShowGetExpTankDialog(ExpManager::CanGetTankExp(), h, false);
  };
  auto movie = [hideBoth] {
    auto& ads = VideoAdManager::Instance();
    // Tested before anything is hidden, so a player without a ready video keeps both dialogs and
    // can still collect plainly.
    if (!ads.isReadyPlayMovie()) return CommonManager::CreateMovieNotReady({});
    hideBoth();
    ads.playMovie(
        "ExpTank",
        [] {
          AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_Play, "");
          AnalyzeSendManager::SendAdvertisement(AdjustConst::Ad_Movie_ExpTank, "");
          // Amount and hours are read again once the video has been rewarded, not carried over
          // from the confirmation.
          ShowGetExpTankDialog(ExpManager::CanGetTankExp(),
                               TankHours(ExpManager::GetExpTankTimeSpan()), true);
        },
        [] { PlayerManager::PlayBgmHome(); }, [] { PlayerManager::PlayBgmHome(); });
  };
  d->AddAction({}, plain, movie, closeCallback);
}

// The reward passed in is the single amount, and doubling happens here. With 120 EXP and a video,
// two lines of +120 are shown and 240 is paid; without a video it is one line and 120.
void ExpTank::ShowGetExpTankDialog(int rewardExp, int hour, bool isMovie) {
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::GetExpTank);
  if (!d) return;
  SetTextActive(d, 3, isMovie);
  SetImageActive(d, 2, isMovie);
  SetTextActive(d, 2, false);
  const int total = isMovie ? 2 * rewardExp : rewardExp;
  bool diamond = false;
  if (isMovie) {
    if (auto* t = Text(d, 3)) t->SetText(eng::Format("+{0}", rewardExp));
    // The upper bound is left out, as the index draw in UpdateComments relies on, so the roll is 1
    // to 100 and 20 of those values win: one in five. It is drawn on opening so that the text and
    // the payout agree.
    diamond = eng::Random::Range(1, 101) <= 20;
    if (diamond) {
      if (auto* t = Text(d, 2)) t->SetText(eng::Format("ダイヤ+{0}", 1));
      SetTextActive(d, 2, true);
    }
    if (auto* t = Text(d, 1))
      t->SetText(eng::Format("{0}時間分のEXP２倍\n\nダイアログを閉じると反映されます", hour));
  } else if (auto* t = Text(d, 1)) {
    t->SetText(eng::Format("{0}時間分のEXP\n\nダイアログを閉じると反映されます", hour));
  }
  if (auto* t = Text(d, 0)) t->SetText(eng::Format("+{0}", rewardExp));
  // The payout is taken when the dialog closes, and only once however it is closed.
  auto paid = std::make_shared<bool>(false);
  // The flag is held by a shared pointer, so copies of this callback see the same one. Until it
  // runs, the tank is not emptied and no EXP is added.
  d->AddAction({}, {}, {}, [paid, total, hour, isMovie, diamond] {
    if (*paid) return;
    *paid = true;
    // The total was fixed when the dialog opened, so emptying the tank first does not change what
    // is paid.
    ExpManager::ResetExpTank();
    ExpManager::AddExp(total, false);
    ParticleDiamond::Create([] { PublishStoredExp(); }, ParticleDiamond::Type::GetExp);
    if (diamond) CommonManager::AddItemCount(Zarn::Item::Dia, 1, true);
    PlayerManager::PlayBgmHome();
    if (isMovie) PlayerManager::AddDailyMovieRewardGetCount();
    PlayerManager::AddGetTankExpHour(hour);
  });
}

// Until the tank's introduction is finished, the close button is hidden, so the player has to page
// through to the last page to leave.
void ExpTank::ShowHelpDialog(const Action& closeCallback) {
  _helpDialogPage = 0;
  auto* d = DialogManager::Instance().CreateDialog(Dialog::Name::ExpTankHelp);
  if (!d) return;
  for (int i : {0, 1})
    if (auto* b = Button(d, i); b && b->GetComponent<BaseButton>())
      b->GetComponent<BaseButton>()->SetType(ButtonType::Normal);
  if (eng::Object* pages = eng::Templates::Instantiate(kHelpPagesPrefab, d->ImgDialogBase()))
    pages->SetName("ExpTankHelpPages");
  d->AddAction(
      {},
      [d] {
        if (_helpDialogPage > 0) --_helpDialogPage;
        NewPage(d);
      },
      [d] {
        if (_helpDialogPage < 2) ++_helpDialogPage;
        NewPage(d);
      },
      closeCallback);
  // Must follow the creation of the pages, which NewPage looks up by the name given above.
  NewPage(d);
  const bool introduced = PlayerManager::IsExpTankTutorialFinish();
  if (auto* c = d->BtnClose(); c && !introduced) c->object().SetActive(false);
  if (!introduced)
    if (auto* room = ScreenManager::Instance().Get<HomeRoom>(ScreenState::Home))
      room->YorinRoomButtonChangeLayer(true);
}

// Brings the dialog in line with _helpDialogPage. Page 0 shows text 0, page 1 texts 1 and 2, page
// 2 text 3; the back button is missing on the first page and the forward button on the last.
void ExpTank::NewPage(CustomDialogManager* dialog) {
  const int page = _helpDialogPage;
  SetActive(Button(dialog, 0), page != 0);
  SetActive(Button(dialog, 1), page != 2);
  for (int i = 0; i < 4; ++i) {
    const bool on =
        (page == 0 && i == 0) || (page == 1 && (i == 1 || i == 2)) || (page == 2 && i == 3);
    SetTextActive(dialog, i, on);
  }
  // Only ever switched on here, so after one visit to the last page the close button stays while
  // paging back.
  if (page == 2)
    if (auto* c = dialog->BtnClose()) c->object().SetActive(true);
  if (eng::Object* images = dialog->Images())
    for (int i = 0; i < images->childCount(); ++i)
      if (auto* img = images->child(i)->GetComponent<eng::ui::Image>())
        Utility::SetImage(*img, i == page ? "point_dialog_2" : "point_dialog_1", "Dialog", false);
  if (eng::Object* base = dialog->ImgDialogBase())
    if (eng::Object* pages = base->Find("ExpTankHelpPages"))
      for (int i = 0; i < pages->childCount(); ++i) pages->child(i)->SetActive(i == page);
}

// Does nothing if the canvas or the room's dialog is not there.
void ExpTank::Close() {
  eng::Object* canvas = eng::SceneManager::FindWithTag("DialogCanvas");
  if (!canvas) return;
  if (eng::Object* d = canvas->Find(_dialogName)) eng::Destroy(d);
}
