/*
 * Points the hook tables of the framework, the backend, the story, the home and the room at the
 * managers that do the work, so that those layers can call up without including them. There is one
 * Fill function for each table, and FillPlayHooks runs them all. The lambdas capture nothing and
 * look up their target when called, so the screens and managers need not be ready at fill time.
 * The tables do have to be filled before a layer relies on them.
 */
#include "app/play_hooks.h"

#include "backend/backend_hooks.h"
#include "backend/notice/notice_web_view.h"
#include "backend/notice/zarn_notice.h"
#include "engine/core/engine.h"
#include "features/quests/daily_quest_dialog.h"
#include "features/quests/quest_manager.h"
#include "features/shop/shop.h"
#include "framework/app_services/common_manager.h"
#include "framework/framework_hooks.h"
#include "framework/screens/screen_manager.h"
#include "home/exp/exp_manager.h"
#include "home/home_hooks.h"
#include "home/player/player_manager.h"
#include "home/room/room_hooks.h"
#include "home/screen/home.h"
#include "home/tutorial/home_life_components.h"
#include "services/analytics/analyze_send_manager.h"
#include "services/notifications/mobile_notification_manager.h"
#include "storage/assets/file_manager.h"
#include "story/player/story_screen.h"
#include "story/prologue/prologue_screen.h"
#include "story/story_hooks.h"

namespace app {

namespace {
// Sets just the name hooks. ConnectFrameworkToBackend sets other members of the same table, so
// neither overwrites the other.
void FillFramework() {
  auto& f = FrameworkHooks::Get();
  f.playerName = [] { return PlayerManager::GetName(); };
  f.savePlayerName = [](const std::string& name) { PlayerManager::SaveName(name); };
}

// `titleBack` is left empty on purpose of its default: backend::TitleBack then goes to
// CommonManager.
void FillBackend() {
  auto& b = BackendHooks::Get();
  b.isTutorialFinish = [] { return PlayerManager::IsTutorialFinish(); };
  b.sendRegularMobileNotification = [] { PlayerManager::SendRegularMobileNotification(); };
  b.sendExpTankMaxMobileNotification = [] { PlayerManager::SendExpTankMaxMobileNotification(); };
  b.cancelAllNotifications = [] { MobileNotificationManager::CancelAll(); };
  b.playBgmHome = [] { PlayerManager::PlayBgmHome(); };
}

void FillStory() {
  auto& s = StoryHooks::Get();
  s.playerName = [] { return PlayerManager::GetName(); };
  s.addStoryClearCount = [](int n) { PlayerManager::AddStoryClearCount(n); };
  s.addRetryCount = [](int n) { PlayerManager::AddRetryCount(n); };
  s.storyClearCount = [] { return PlayerManager::GetStoryClearCount(); };
  s.playBgmHome = [] { PlayerManager::PlayBgmHome(); };
  s.resetExp = [] { ExpManager::ResetExp(true); };
  s.endTutorial = [] {
    // With no Home among the screens there is no tutorial to end, and the call does nothing.
    if (auto* home = ScreenManager::Instance().Get<Home>(ScreenState::Home)) home->EndTutorial();
  };
  s.showStoryResetDialog = [](bool force) { Home::ShowStoryResetDialog(force); };
  // The callback is taken by value and moved into the screen change, so the caller need not keep
  // it alive during the fade.
  s.reloadHome = [](float seconds, std::function<void()> atMiddle) {
    ScreenManager::Instance().Change(ScreenState::Home, ScreenTransition::Fade, std::move(atMiddle),
                                     seconds, true);
  };
  s.sendStoryRetry = [] { AnalyzeSendManager::SendStoryRetry(); };
  s.sendProgressStoryClear = [](const std::string& token, int value) {
    AnalyzeSendManager::SendProgressStoryClear(token, value);
  };
  s.addFeverMegaphone = [](int count) {
    CommonManager::AddItemCount(Zarn::Item::FeverMegaphone, count, true);
  };
  // The picture arrives as a file name and is loaded at the moment of sharing. `done` is handed on
  // and not called here.
  s.shareToSNS = [](const std::string& text, const std::string& picture,
                    std::function<void()> done) {
    CommonManager::StartShareToSNS(&CommonManager::Instance(), text,
                                   FileManager::Instance().GetSpriteFromFile(picture),
                                   std::move(done));
  };
  s.showFeverMegaphoneGetDialog = [](int count) {
    PlayerManager::ShowItemGetDialog(Zarn::Item::FeverMegaphone, count);
  };
  s.openMailer = [] { CommonManager::OpenMailer(); };
  s.openStorePage = [] {
    eng::Engine::Current().platform().services->OpenUrl(CommonManager::GetStoreUrl());
  };
  // Events are matched by their exact name; any other name sends nothing and is not reported.
  s.sendEvent = [](const std::string& event) {
    if (event == "ShowReviewDialog") AnalyzeSendManager::SendShowReviewDialog();
    if (event == "MoveReviewPage") AnalyzeSendManager::SendMoveReviewPage();
  };
}

void FillHome() {
  auto& h = HomeHooks::Get();
  // The request is taken by value so that its callbacks can be moved on into the screen.
  h.playStory = [](StoryPlayRequest r) {
    StoryScreen* screen = StoryScreen::CreateStoryScreen();
    // Returning here means that neither callback of the request is called.
    if (!screen) return;
    screen->Init(r.branch, r.isReplay, false, std::move(r.onStoryBeforeFadeFinish),
                 std::move(r.onStoryFinished), r.fadeTime, r.fadeWaitTime, r.fadeEndTime);
  };
  h.playPrologue = [](std::function<void()> onFinished) {
    PrologueScreen::Create(false, std::move(onFinished));
  };
  h.isStoryShown = [] { return StoryScreen::IsExist(); };
  h.showShopItems = [] {
    auto& screens = ScreenManager::Instance();
    // The change is asked for first and the tab is chosen in the same call, without waiting for
    // the 0.1 second fade. If no Shop can be found then, the tab is left alone.
    screens.Change(ScreenState::Shop, ScreenTransition::Fade, {}, 0.1f, false);
    if (auto* shop = screens.Get<Shop>(ScreenState::Shop)) shop->ShowTab(ShopActiveTab::Item);
  };
}

void FillRoom() {
  auto& r = RoomHooks::Get();
  r.showDataResetItemUseDialog = [] { PlayerManager::ShowDataResetItemUseDialog(); };
  // Hands out the address of the manager's own property and not a copy, so the room can follow
  // later changes. The pointer is good only while that QuestManager lives.
  r.isUnReceiveQuest = [] { return &QuestManager::Instance().IsUnReceiveQuestProperty(); };
  r.isUnReceiveDailyQuest = [] {
    return &QuestManager::Instance().IsUnReceiveDailyQuestProperty();
  };
  // The dialog's result goes to `onClosed`, while the return value is whatever Show gives back at
  // once.
  r.showDailyQuests = [](std::function<void(bool)> onClosed) {
    return DailyQuestDialog::Show(std::move(onClosed));
  };
  r.showNoticeWebView = [](eng::Object* area) { ZarnNotice::ShowNoticeWebView(area); };
  r.hideNoticeWebView = [] { ZarnNotice::HideNoticeWebView(); };
  r.setLastTimeReadNotice = [] { ZarnNotice::SetLastTimeReadNotice(); };
}
}  // namespace

// The five fills write to separate tables, so their order among themselves does not matter. A new
// hook belongs in the function of its table.
void FillPlayHooks() {
  FillFramework();
  FillBackend();
  FillStory();
  FillHome();
  FillRoom();
  InstallHomeTutorial();
}

}  // namespace app
