// What a player does with a built dialog: the buttons bound by slot, the close button's
// notification, closing once under a fast double tap, behaviours by id, and the pager.
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "framework/dialog/dialog_pager.h"
#include "framework/framework_hooks.h"

namespace {
// Opens dialogs from a small table of its own, taps their real buttons and compares what ran, in
// which order and how often. Button actions, the close counter and the notification listener
// append to this one list, so its order is the order of events across all of them. The fixture
// empties it before each test. Tests step the engine between taps because dialogs slide in and out
// over time, and some taps are placed on purpose inside that slide.
std::vector<std::string> heard;

// A dialog behaviour as later layers write one: it acts only on notifications for its dialog.
class CloseCounter : public CustomDialogManager {
  ENG_COMPONENT(CloseCounter, CustomDialogManager)
  ENG_NO_FIELDS
 public:
  void dialogActionCommonClose(const Notification& note) override {
    // The notification isn't addressed to one dialog: with 7 and 4 both open, closing 4 reaches
    // both counters, and this check keeps 7 silent.
    if (IsClickDialog(GetParseNotificationDialogID(note)))
      heard.push_back("close " + std::to_string(GetParseNotificationDialogID(note)));
  }
};

// Keys are the names of Dialog::Name values. GoToTitle has two buttons in the left slot to show
// that actions go by slot and not by position in the list. HomeHelps has five texts but two images
// and two buttons, so its later pages have areas with nothing to show.
const char* kDialogs = R"({
  "GoToTitle": {"BasePrefab": "DialogBase", "Title": {"Name": "t"},
    "Buttons": [{"PositionType": "LeftInDialog", "Name": "L1"},
                {"PositionType": "CenterInDialog", "Name": "C"},
                {"PositionType": "RightInDialog", "Name": "R"},
                {"PositionType": "LeftInDialog", "Name": "L2", "Position": {"X": 0, "Y": 200}}],
    "EnableBottomCenterCloseButton": true},
  "GiftReceived": {"BasePrefab": "DialogSmall", "EnableBottomCenterCloseButton": true},
  "ZarnError": {"BasePrefab": "DialogSmall"},
  "DebugDateChange": {"BasePrefab": "DialogSmall", "EnableBottomCenterCloseButton": true},
  "HomeHelps": {"BasePrefab": "DialogBase",
    "Texts": [{"Name": "1"}, {"Name": "2"}, {"Name": "3"}, {"Name": "4"}, {"Name": "5"}],
    "Images": [{"Scale": 1}, {"Scale": 1}],
    "Buttons": [{"PositionType": "CenterInDialog", "Name": "a"},
                {"PositionType": "CenterInDialog", "Name": "b"}]}
})";

class DialogActionsTest : public DialogTest {
 protected:
  void SetUp() override {
    heard.clear();
    DialogTest::SetUp();
    // The registry belongs to the engine, so this follows the base SetUp. It must come before a
    // test attaches the component to a dialog.
    engine->registry().Add<CloseCounter>();
  }
  std::map<std::string, std::string> Infos() override {
    return {{"DialogSettings", BuiltInfo("DialogSettings")}, {"Dialogs", kDialogs}};
  }
  // The index follows the order of the Buttons list in kDialogs: for GoToTitle 0 is L1, 1 is C, 2
  // is R and 3 is L2.
  eng::Object& Button(CustomDialogManager* d, int i) { return *d->Buttons()->child(i); }
  // Reads each child's own active flag, so the result doesn't depend on whether the dialog above
  // it is visible.
  std::vector<bool> Shown(eng::Object* area) {
    std::vector<bool> out;
    for (eng::Object* c : area->children()) out.push_back(c->activeSelf());
    return out;
  }
};

// Records every dialog close notification, whoever it is for.
class Ear : public eng::Component, public NotificationReceiver {
  ENG_COMPONENT(Ear, eng::Component)
  ENG_NO_FIELDS
  ENG_NOTIFICATIONS(Ear, dialogActionCommonClose)
 public:
  void dialogActionCommonClose(const Notification& n) {
    heard.push_back("posted " + n.data["dialogID"].ToString());
  }
};
}  // namespace

TEST_F(DialogActionsTest, ActionsFollowTheSlotNamesAndCloseRunsAfterItsNotification) {
  CustomDialogManager* d = Open(Dialog::Name::GoToTitle);
  auto* ear = eng::CreateObject("Ear")->AddComponent<Ear>();
  MessageCenter::Instance().AddObserver(ear, "dialogActionCommonClose");
  // The arguments go centre, left, right, close, which differs from the button order in the table.
  d->AddAction([] { heard.push_back("centre"); }, [] { heard.push_back("left"); },
               [] { heard.push_back("right"); }, [] { heard.push_back("close action"); });
  Step(0.3);
  // Buttons 0 and 3 both sit in LeftInDialog, so both run the left action. None of these actions
  // hides the dialog, which is why one dialog can take all four taps.
  for (int i : {0, 1, 2, 3}) {
    Tap(Button(d, i));
    Step(0.2);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"left", "centre", "right", "left"}));

  heard.clear();
  Tap(d->BtnClose()->object());
  // 34 is the id of GoToTitle. Observers hear of the close before the dialog's own close action
  // runs.
  EXPECT_EQ(heard, (std::vector<std::string>{"posted 34", "close action"}));
  Step(0.3);
  EXPECT_EQ(canvas->childCount(), 0);
}

// Two counters separate the two guards: paid grows when a tap gets through to the action, finished
// when a hide runs its callback.
TEST_F(DialogActionsTest, ADialogClosesOnceAndTakesNoTapsWhileItSlidesOut) {
  CustomDialogManager* d = Open(Dialog::Name::GoToTitle);
  int paid = 0, finished = 0;
  d->AddAction(
      [&] {
        ++paid;
        d->HideDialog([&] { ++finished; });
      },
      {}, {}, {});
  Step(0.3);
  eng::Object& ok = Button(d, 1);
  Tap(ok);
  // A second and third tap 110 ms apart, while the panel is still on its way out.
  Step(0.06);
  Tap(ok);
  Tap(d->BtnClose()->object());
  // Calls the hide directly, past the buttons, so it is HideDialog itself that must ignore a
  // repeat. The callback of the repeated call is dropped, not run later, and finished stays at 1.
  d->HideDialog([&] { ++finished; });
  Step(0.5);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(canvas->childCount(), 0);

  // A dialog that is a template of its own closes once too.
  eng::Object* own = eng::CreateObject("OwnDialog", canvas);
  // This object has no CustomDialogManager, so closing once has to come from RunEndAnimation
  // alone.
  own->AddComponent<eng::ui::Image>();
  int ownFinished = 0;
  DialogManager::RunEndAnimation(own, [&] { ++ownFinished; });
  DialogManager::RunEndAnimation(own, [&] { ++ownFinished; });
  // Checked before any step: input is cut off by the call itself, not by the first frame of the
  // animation. The test adds no CanvasGroup of its own.
  EXPECT_FALSE(own->GetComponent<eng::ui::CanvasGroup>()->interactable());
  Step(0.5);
  EXPECT_EQ(ownFinished, 1);
  EXPECT_EQ(canvas->childCount(), 0);
}

// The development build's neighbour buttons must not cost the dialog under them its chain.
TEST_F(DialogActionsTest, TheDebugNeighbourOpensOverTheDialogAndClosesBackToIt) {
  CustomDialogManager* d = Open(Dialog::Name::GoToTitle);
  int paid = 0;
  d->AddAction([&] { ++paid; }, {}, {}, {});
  Step(0.3);
  eng::Object* previous = d->object().Find("_rtDialog/_btnDebugPrevDialog");
  ASSERT_TRUE(previous && previous->activeInHierarchy());
  Tap(*previous);
  Step(0.5);
  // The neighbour must be added as a second child, leaving the first dialog and its actions alive
  // below.
  ASSERT_EQ(canvas->childCount(), 2) << "the neighbour replaced the dialog";
  auto* neighbour = canvas->child(1)->GetComponent<CustomDialogManager>();
  ASSERT_TRUE(neighbour && neighbour->BtnClose()->object().activeInHierarchy())
      << "the neighbour has no way back";
  Tap(neighbour->BtnClose()->object());
  Step(0.5);
  // The next tap goes through d again, so the test stops here unless exactly one dialog is left.
  ASSERT_EQ(canvas->childCount(), 1);
  Tap(Button(d, 1));
  EXPECT_EQ(paid, 1);
}

TEST_F(DialogActionsTest, BehavioursAttachByIdAndHearOnlyTheirOwnDialog) {
  auto attach = [](CustomDialogManager& d) { d.object().AddComponent<CloseCounter>(); };
  // Behaviours are looked up by dialog id when a dialog opens, so they are set before Open: 7 is
  // GiftReceived, 4 is DebugDateChange. GoToTitle has no entry and gets none.
  FrameworkHooks::Get().dialogBehaviours[7] = {attach, true};
  FrameworkHooks::Get().dialogBehaviours[4] = {attach, true};
  EXPECT_FALSE(Open(Dialog::Name::GoToTitle)->GetComponent<CloseCounter>());
  CustomDialogManager* gift = Open(Dialog::Name::GiftReceived);
  CustomDialogManager* debug = Open(Dialog::Name::DebugDateChange);
  ASSERT_TRUE(gift->GetComponent<CloseCounter>());
  Step(0.3);
  Tap(debug->BtnClose()->object());
  EXPECT_EQ(heard, (std::vector<std::string>{"close 4"}));
  Step(0.3);
  Tap(gift->BtnClose()->object());
  EXPECT_EQ(heard, (std::vector<std::string>{"close 4", "close 7"}));
}

// Page n shows child n - 1 of each area and hides the rest. Page 2 shows the second text, image
// and button; page 3 has only a text.
TEST_F(DialogActionsTest, APagerShowsOnePageOfEachAreaAndTheCloseButtonOnTheLast) {
  CustomDialogManager* d = Open(Dialog::Name::HomeHelps);
  DialogPager* pager = DialogPager::Create(5, d, true);
  ASSERT_TRUE(pager);
  Step(0.3);
  EXPECT_FALSE(pager->BtnLeft()->button()->interactable());
  EXPECT_EQ(Shown(d->Texts()), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Shown(d->Images()), (std::vector<bool>{true, false}));
  EXPECT_EQ(Shown(d->Buttons()), (std::vector<bool>{true, false}));
  // Four taps lead from page 1 to page 5. The close button is checked before each tap, so it must
  // be hidden on pages 1 to 4.
  for (int page = 2; page <= 5; ++page) {
    EXPECT_FALSE(d->BtnClose()->object().activeSelf()) << page;
    Tap(pager->BtnRight()->object());
    Step(0.15);
  }
  EXPECT_EQ(pager->CurrentPage(), 5);
  EXPECT_TRUE(d->BtnClose()->object().activeSelf());
  EXPECT_FALSE(pager->BtnRight()->button()->interactable());
  EXPECT_EQ(Shown(d->Texts()), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(Shown(d->Images()), (std::vector<bool>{false, false})) << "no image of page 5";
  Tap(pager->BtnLeft()->object());
  Step(0.15);
  EXPECT_EQ(Shown(d->Texts()), (std::vector<bool>{false, false, false, true, false}));
  // Going back from 5 to 4 hides the close button again; reaching the last page once doesn't keep
  // it.
  EXPECT_FALSE(d->BtnClose()->object().activeSelf());
}

// With one page the first is also the last, so both arrows are disabled and the close button shows
// at once.
TEST_F(DialogActionsTest, APagerOfOnePageIsCentredOnItsOnlyDot) {
  CustomDialogManager* d = Open(Dialog::Name::GoToTitle);
  DialogPager* pager = DialogPager::Create(1, d, false);
  Step(0.3);
  EXPECT_FALSE(pager->BtnLeft()->button()->interactable());
  EXPECT_FALSE(pager->BtnRight()->button()->interactable());
  eng::Object* row = pager->object().Find("_pagerPoints");
  float dot = row->child(0)->transform().sizeDelta().x;
  // The row is moved left by half its width: a single dot 20 wide would put it at -10, with the
  // dot's middle at 0.
  EXPECT_FLOAT_EQ(row->transform().localPosition().x, -dot / 2);
  EXPECT_TRUE(d->BtnClose()->object().activeSelf());
  // Marker and dot are compared in screen pixels, since their local positions may be relative to
  // different parents.
  eng::Vec2 markerAt = PixelOf(*pager->object().Find("_transActivePage"));
  eng::Vec2 dotAt = PixelOf(*row->child(0));
  EXPECT_NEAR(markerAt.x, dotAt.x, 0.5f);
}
