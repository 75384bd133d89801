/*
 * Keeps the bottom bar in step with the current screen and with whatever waits for the player.
 * Awake does the wiring: presses go to ChangeScreen, screen changes come back through UpdateUI,
 * and the badge sources end in SetBadge. A press recolours nothing by itself; the look follows
 * from ScreenManager's change event. The static helpers find the bar through UIManager, so their
 * callers need no pointer to it.
 */
#include "home/footer/footer.h"

#include <chrono>

#include "backend/client/zarn_manager.h"
#include "backend/gifts/gift_manager.h"
#include "framework/app_services/common_manager.h"
#include "framework/routines/utility.h"
#include "framework/screens/screen_manager.h"
#include "framework/ui/ui_manager.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "storage/clock/date_time_server.h"

using namespace std::chrono_literals;

namespace {

// The screens reached from My page, on which its button looks selected and leads back.
bool IsUnderMypage(ScreenState s) {
  return s == ScreenState::Quest || s == ScreenState::PresentBox ||
         s == ScreenState::MyPageNotice || s == ScreenState::HouseAd;
}

// A missing property counts as false, so the quest hook can be read before it is filled in.
bool Value(eng::ObservableValue<bool>* v) {
  return v && v->Value();
}

}  // namespace

eng::ui::CanvasGroup* Footer::GroupOnScreen() {
  auto& ui = UIManager::Instance();
  if (!ui.IsExistUI(UI::State::Footer)) return nullptr;
  eng::Object* o = ui.GetUI(UI::State::Footer);
  return o ? o->GetComponent<eng::ui::CanvasGroup>() : nullptr;
}

void Footer::Awake() {
  if (CommonManager::IsDebugBuild()) {
    if (_btnDebug) _btnDebug->object().SetActive(true);
    if (_txtDebugTime) {
      _txtDebugTime->object().SetActive(true);
      _txtDebugTime->SetColor(DateTimeServer::IsDebugDateChange()
                                  ? eng::Color{1, 0, 0, 1}
                                  : eng::Color{0.5f, 0.5f, 0.5f, 1});
      _txtDebugTime->SetText(DateTimeServer::GetNowTimeStr());
      // The clock text is refreshed once a second instead of on each update.
      ZarnManager::OnUpdate().Sample(1s).Subscribe(
          this, [this] { _txtDebugTime->SetText(DateTimeServer::GetNowTimeStr()); });
    }
  } else {
    if (_btnDebug) _btnDebug->object().SetActive(false);
    if (_txtDebugTime) _txtDebugTime->object().SetActive(false);
  }
  AnimationMoveBottom(0);
  for (FooterButton* b :
       {_btnCollection.get(), _btnShop.get(), _btnHome.get(), _btnStory.get(), _btnMypage.get()}) {
    // Copied out so that the click handler holds a plain value and not the loop's pointer.
    const ScreenState screen = b->Screen();
    b->OnClick([] { RoomHooks::HideNoticeWebView(); }, 0);
    b->OnClick([this, screen] { ChangeScreen(screen); }, 100);
  }
  ScreenManager::Instance().UIChangeTimingProperty().Subscribe(
      this, [this](const ScreenState&) { UpdateUI(); });
  UIManager::IsAlbumBadgeProperty().Subscribe(
      this, [this](const bool& on) { SetBadge(_btnCollection.get(), on); });
  // The value passed in is ignored and all three sources are read again: when the gifts are
  // cleared while IsUnread still holds, the badge has to stay on.
  auto check = [this](const bool&) { CheckMypageBadge(); };
  if (auto* quest = RoomHooks::IsUnReceiveQuest()) quest->Subscribe(this, check);
  GiftManager::Instance().IsUnReceiveGiftProperty().Subscribe(this, check);
  ZarnManager::Instance().IsUnreadProperty().Subscribe(this, check);
  // The bar is made after the home screen's first show: while the home tutorial runs it starts
  // hidden, as the tutorial would have left it, until the tutorial's last episode ends.
  if (!PlayerManager::IsTutorialFinish() && _canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetAlpha(0);
  }
}

void Footer::MoveBottom(float duration) {
  if (auto* footer = UIManager::Instance().Get<Footer>(UI::State::Footer))
    footer->AnimationMoveBottom(duration);
}

// Brings the bar's local y to 0 and leaves x alone. A duration of zero or less sets it directly,
// with no tween.
void Footer::AnimationMoveBottom(float duration) {
  if (duration <= 0) {
    const auto p = _bg->transform().localPosition();
    _bg->transform().SetLocalPosition({p.x, 0, p.z});
    return;
  }
  eng::Tween(this, _bg->transform().MoveLocalY(0, std::chrono::duration<float>(duration)));
}

void Footer::ChangeScreen(ScreenState screen) {
  ScreenManager::Instance().Change(screen, ScreenTransition::Fade, {}, 0.1f, false);
}

void Footer::UpdateUI() {
  const ScreenState current = ScreenManager::Instance().CurrentScreen();
  for (eng::Object* child : _bg->children()) {
    auto* b = child->GetComponent<FooterButton>();
    if (!b || !b->button()) continue;
    auto* image = child->GetComponent<eng::ui::Image>();
    bool white = b->Screen() == current;
    // On Quest, for example, My page's button is white, has the selected image and can be pressed,
    // which leads back to My page; the other buttons are grey and pressable. On My page itself
    // this branch is skipped, and the button is white but cannot be pressed.
    if (b->Screen() == ScreenState::MyPage && IsUnderMypage(current)) {
      b->button()->SetInteractable(true);
      if (image) Utility::SetImage(*image, "footer_button_selected", "Common", false);
      white = true;
    } else {
      if (b->Screen() == ScreenState::MyPage && current != ScreenState::MyPage && image)
        Utility::SetImage(*image, "white", "Common", false);
      b->button()->SetInteractable(b->Screen() != current);
    }
    eng::ui::Image* cover = b->ImageCover();
    const eng::Color to =
        white ? eng::Color{1, 1, 1, 1} : eng::Color{kCoverGrey, kCoverGrey, kCoverGrey, 1};
    // The cover's running tween is ended first; otherwise two quick screen changes would leave two
    // tweens pulling one colour towards different targets.
    eng::Tweens::KillTarget(cover, true);
    eng::Tween(this, cover->ColorTo(to, 0.25s));
  }
}

void Footer::CheckMypageBadge() {
  const bool on = Value(RoomHooks::IsUnReceiveQuest()) ||
                  GiftManager::Instance().IsUnReceiveGiftProperty().Value() ||
                  ZarnManager::Instance().IsUnreadProperty().Value();
  SetBadge(_btnMypage.get(), on);
}

void Footer::SetBadge(FooterButton* button, bool on) {
  // A missing button or a button without a "Badge" child is passed over, so a badge is optional in
  // the layout.
  if (!button) return;
  if (eng::Object* badge = button->object().Find("Badge")) badge->SetActive(on);
}
