// The notice page: fetched from the local server, laid out at the view's width with Japanese
// wrapping inside it, newest notice first; and the unread flag.
#include "backend/notice/notice_page.h"
#include "backend/notice/notice_web_view.h"
#include "backend/notice/zarn_notice.h"
#include "backend/notice/zarn_notice_dialog.h"
#include "backend/title_flow_components.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/backend/title_devices_fixture.h"

// Checks the notice page at two levels. The layout tests pass HTML straight to the layout function
// and look at the pieces and the height it gives back. The page tests register with the local
// server, open the view on its own or inside the notice dialog, wait for the real answer and read
// the texts built under the view's content. Each test switches to a device first, since that is
// what starts the engine and the client it works with.
class NoticeTest : public DevicesTest {};

TEST_F(NoticeTest, JapaneseWrapsInsideTheWidthAndLatinWordsStayWhole) {
  Device("phone");
  int height = 0;
  const auto pieces = notice::LayOut(
      "<html><body><p>"
      "いつも遊んでくれてありがとう！プレゼントボックスにダイヤを十個お届けしました。"
      "Velmora</p></body></html>",
      400, &height);
  int lines = 0;
  bool wordWhole = false;
  for (const auto& p : pieces)
    if (p.kind == notice::Piece::Kind::Text) {
      ++lines;
      EXPECT_LE(p.rect.xMax(), 401) << p.text;
      // A search backwards from position 0 can match only at the very start of the line, so any
      // other result than npos means the mark was wrapped to a line's beginning.
      EXPECT_EQ(p.text.rfind("！", 0), std::string::npos) << "no line begins with ！";
      wordWhole |= p.text.find("Velmora") != std::string::npos;
    }
  EXPECT_GE(lines, 3);
  EXPECT_TRUE(wordWhole);
  EXPECT_GT(height, 3 * 40);
}

TEST_F(NoticeTest, BytesThatAreNoTextAreLeftOutWithoutAComplaint) {
  Device("phone");
  // Broken and cut-off UTF-8, a reference to the replacement character itself, and bytes that
  // decode to code points that no font draws: unassigned, a surrogate, past the last one, and
  // a Hebrew ligature.
  const std::string page =
      "<html><body><p>お知\xff"
      "らせ&#xFFFD;\xe3\x81\x80\xed\xa0\x80\xf4\x90\x80\x80\xef\xac\x9fです\xe3\x81</p>"
      "<p>\xf0\x9f\x98</p></body></html>";
  std::string shown;
  // The pieces are joined without a separator, so the second paragraph, which holds nothing but a
  // cut-off sequence, must add nothing. The height is not wanted here and null is passed for it.
  for (const auto& p : notice::LayOut(page, 400, nullptr))
    if (p.kind == notice::Piece::Kind::Text) shown += p.text;
  EXPECT_EQ(shown, "お知らせです");
}

TEST_F(NoticeTest, APageNestedThousandsDeepIsRefusedRatherThanLaidOut) {
  Device("phone");
  std::string deep = "<html><body>";
  for (int i = 0; i < 100000; ++i) deep += "<div>";
  deep += "深い";
  EXPECT_FALSE(notice::Readable(deep));
  // Starts at -1 so that the 0 below proves a refused page still sets the height.
  int height = -1;
  EXPECT_TRUE(notice::LayOut(deep, 400, &height).empty());
  EXPECT_EQ(height, 0);
  // Elements that close, line breaks and self-closed pictures do not add up.
  std::string flat = "<html><body>";
  // If line breaks and pictures counted as left open, these 1000 rounds would end 2000 levels
  // deep.
  for (int i = 0; i < 1000; ++i) flat += "<div><p>お知らせ<br><img src=x/></p></div>";
  EXPECT_TRUE(notice::Readable(flat));
}

TEST_F(NoticeTest, ThePageComesFromTheServerAndOpeningItClearsTheBadge) {
  Device("phone");
  // Device has just replaced the engine, so the components go into the new engine's registry,
  // before a view or dialog is made.
  RegisterTitleFlowComponents(engine->registry());
  Register();
  ZarnNotice::CheckUnreadNotice();
  EXPECT_TRUE(client->IsUnreadProperty().Value()) << "a notice after the never-read date";
  ZarnNotice::SetLastTimeReadNotice();
  EXPECT_FALSE(client->IsUnreadProperty().Value());
  EXPECT_NE(ZarnNotice::GetNoticeUrl().find("/zarn/infos/list/1?platform_id=2"), std::string::npos);

  eng::Object* area = eng::CreateObject("Area", dialogCanvas);
  // The size is set before the view opens in the area, because the page is laid out at the view's
  // width.
  area->transform().SetSizeDelta({1000, 1600});
  NoticeWebView* view = ZarnNotice::ShowNoticeWebView(area);
  ASSERT_TRUE(view);
  Until([&] { return view->IsLoaded(); });
  std::vector<std::string> texts;
  for (eng::Object* o : view->object().FindDeep("_content")->children())
    if (auto* t = o->GetComponent<eng::ui::Text>()) texts.push_back(t->text());
  ASSERT_FALSE(texts.empty());
  // The size stands for not found, and the first match is kept. If the summer notice were missing,
  // newer would stay at the size, which older can never exceed, and the comparison would fail.
  size_t newer = texts.size(), older = texts.size();
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].find("夏のプレゼント") != std::string::npos && newer == texts.size()) newer = i;
    if (texts[i].find("ようこそ") != std::string::npos && older == texts.size()) older = i;
  }
  EXPECT_LT(newer, older) << "the newest notice comes first";
  ZarnNotice::HideNoticeWebView();
  Frames(1);
  ZarnNotice::HideNoticeWebView();  // nothing open: nothing happens
}

TEST_F(NoticeTest, TheNoticeDialogShowsThePageInItsAreaAndItsCloseTakesBothAway) {
  Device("phone");
  RegisterTitleFlowComponents(engine->registry());
  Register();
  // Raises the flag first, so that its fall after the dialog opens can be put down to the dialog.
  ZarnNotice::CheckUnreadNotice();
  ASSERT_TRUE(client->IsUnreadProperty().Value());
  ZarnNoticeDialog* dialog = ZarnNoticeDialogCreator::CreateDialog(nullptr);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->object().parent(), dialogCanvas);
  Frames(1);
  EXPECT_FALSE(client->IsUnreadProperty().Value()) << "opening marks the notices read";
  eng::Object* area = dialog->object().FindDeep("Webview");
  ASSERT_TRUE(area);
  ASSERT_EQ(area->children().size(), 1u);
  auto* view = area->children()[0]->GetComponent<NoticeWebView>();
  ASSERT_TRUE(view);
  Until([&] { return view->IsLoaded(); });
  EXPECT_FALSE(view->object().FindDeep("_content")->children().empty());
  dialog->object().FindDeep("_btnClose")->GetComponent<eng::ui::Button>()->Press();
  Frames(1);
  // The view lies under the dialog's area, so an empty canvas shows that both are gone, one frame
  // after the press.
  EXPECT_TRUE(dialogCanvas->children().empty());
}
