/*
 * Drives desk::DesktopServices with programs and the system clipboard switched off, and reads back
 * what it did from the journal. A test calls a service, drains the journal through Events and
 * compares the parsed entries in call order. Notifications fall due on a virtual clock, so a test
 * advances the clock and then calls Poll. The URL helpers and the journal's capturing switch are
 * tested without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/atomic_file.h"
#include "desktop/clock.h"
#include "desktop/journal.h"
#include "desktop/services.h"
#include "temp_dir.h"

namespace {

using nlohmann::json;

// Take empties the journal, so a second call returns only what was recorded in between. An entry
// that is not valid JSON makes parse throw, which fails the test.
std::vector<json> Events(desk::Journal& journal) {
  std::vector<json> out;
  for (auto& e : journal.Take()) out.push_back(json::parse(e));
  return out;
}

class ServicesTest : public ::testing::Test {
 protected:
  // The order of these members matters: the journal and the services build their paths from dir,
  // and the services take the journal and the clock. Destruction runs backwards, so the directory
  // goes last.
  TempDir dir;
  desk::Journal journal{dir / "journal.jsonl", 2048};
  desk::VirtualClock clock{1'700'000'000};
  desk::DesktopServices services{
      journal,
      clock,
      {.launchPrograms = false, .systemClipboard = false, .pictureDir = dir / "pictures"}};
  // Without this Take would return nothing, however many calls were made.
  void SetUp() override { journal.SetCapturing(true); }
};

TEST(OpenableUrl, OnlyWebAndMailAddressesReachTheSystem) {
  // The scheme is matched in either case and something must follow it. A space or a newline
  // anywhere refuses the whole address, even a newline at the very end.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/store", true},  {"HTTP://example.com", true},
      {"mailto:help@example.com", true},    {"https://", false},
      {"file:///etc/passwd", false},        {"javascript:alert(1)", false},
      {"-a https://example.com", false},    {"https://example.com/a b", false},
      {"https://example.com/\n", false},    {"", false},
      {"intent://scan/#Intent;end", false},
  };
  for (auto& [url, ok] : cases) EXPECT_EQ(desk::OpenableUrl(url), ok) << url;
}

TEST(MailtoUrl, EscapesSubjectAndBody) {
  // Escaping works on UTF-8 bytes, so お becomes the three escapes E3, 81 and 8A. The ampersand in
  // the subject must be escaped too, or it would start a new parameter.
  EXPECT_EQ(
      desk::MailtoUrl("help@example.com", "お問い合わせ&", "id: 12\nok"),
      "mailto:help%40example.com?subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B%26"
      "&body=id%3A%2012%0Aok");
}

TEST_F(ServicesTest, EachCallIsJournalled) {
  services.OpenUrl("https://example.com/news");
  services.OpenUrl("file:///etc/passwd");
  services.OpenMail("help@example.com", "件名", "本文");
  services.Vibrate();
  services.Track("tracker", "tutorial_done", R"({"step":3})");
  auto e = Events(journal);
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0], (json{{"kind", "url"}, {"url", "https://example.com/news"}}));
  // A refused address is still journalled, so five calls give five entries and the indexes below
  // match the order of the calls.
  EXPECT_EQ(e[1]["refused"], true);
  EXPECT_EQ(
      e[2],
      (json{{"kind", "mail"}, {"to", "help@example.com"}, {"subject", "件名"}, {"body", "本文"}}));
  EXPECT_EQ(e[3]["kind"], "vibration");
  // The parameters go in as JSON text and come out as a nested object, not as a quoted string.
  EXPECT_EQ(e[4], (json{{"kind", "analytics"},
                        {"service", "tracker"},
                        {"event", "tutorial_done"},
                        {"params", {{"step", 3}}}}));
  EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ServicesTest, ShareKeepsThePictureAndPutsTheTextOnTheClipboard) {
  ASSERT_TRUE(desk::WriteFileAtomically(dir / "shot.png", "PNG bytes"));
  services.Share("ハルと一緒に #Velmora", dir / "shot.png");
  EXPECT_EQ(services.Clipboard(), "ハルと一緒に #Velmora");
  auto e = Events(journal);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0]["kind"], "share");
  std::string kept;
  ASSERT_TRUE(desk::ReadWholeFile(e[0]["picture"].get<std::string>(), &kept));
  EXPECT_EQ(kept, "PNG bytes");
  std::filesystem::remove(dir / "shot.png");
  services.Share("text only", dir / "shot.png");  // a picture that is gone is no crash
  // Index 0 is the second share, because the first was already drained above.
  EXPECT_FALSE(Events(journal)[0].contains("picture"));
}

TEST_F(ServicesTest, NotificationsFallDueAtTheirTimeAndASameIdReplaces) {
  const double now = clock.WallTime();
  services.ScheduleNotification({1, "daily", "ハル", "おはよう", now + 60});
  services.ScheduleNotification({2, "daily", "ハル", "おやすみ", now + 120});
  // Id 1 moves from 60 to 30 seconds ahead, so two notifications remain pending and the nearest is
  // at 30. Advancing by exactly 30 then makes it due: the moment itself counts.
  services.ScheduleNotification({1, "daily", "ハル", "また明日", now + 30});
  EXPECT_EQ(services.NextNotificationTime(), now + 30);
  ASSERT_EQ(services.pending().size(), 2u);
  clock.Advance(30);
  services.Poll();
  ASSERT_EQ(services.pending().size(), 1u);
  EXPECT_EQ(services.pending()[0].id, 2);
  services.CancelAllNotifications();
  EXPECT_TRUE(services.pending().empty());
  // A negative time means that nothing is pending.
  EXPECT_LT(services.NextNotificationTime(), 0);
  auto e = Events(journal);
  // Three schedules, the replacing one included, and one cancellation. Falling due in Poll adds no
  // entry.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[2]["text"], "また明日");
  EXPECT_EQ(e[2]["at"], now + 30);
  EXPECT_EQ(e[3]["kind"], "notifications_cancelled");
}

TEST_F(ServicesTest, PushMessagesWaitForTheirHandler) {
  std::vector<std::string> got;
  services.DeliverPush(R"({"url":"https://example.com/a"})");
  // Setting the handler hands over the message that came before it, so the order of arrival is
  // kept.
  services.OnPushMessage([&](const std::string& m) { got.push_back(m); });
  services.DeliverPush(R"({"url":"https://example.com/b"})");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(json::parse(got[0])["url"], "https://example.com/a");
  EXPECT_EQ(json::parse(got[1])["url"], "https://example.com/b");
}

TEST_F(ServicesTest, TheLocalJournalFileStaysWithinItsBound) {
  // Each entry takes over fifty bytes, so 200 of them overrun the 2048-byte bound several times
  // and force old lines out.
  for (int i = 0; i < 200; ++i)
    services.Track("analytics", "tap", R"({"n":)" + std::to_string(i) + "}");
  std::string text;
  ASSERT_TRUE(desk::ReadWholeFile(dir / "journal.jsonl", &text));
  EXPECT_LE(text.size(), 2048u);
  // The newest lines are kept, each whole.
  auto last = text.substr(text.rfind('\n', text.size() - 2) + 1);
  // The file ends in a newline, so the search for the last line's start begins one character
  // before it. With a single line rfind gives npos, and adding 1 wraps that to 0.
  EXPECT_EQ(json::parse(last)["params"]["n"], 199);
  // The oldest line left must parse as well, which shows that trimming cuts between lines and not
  // inside one.
  EXPECT_TRUE(json::accept(text.substr(0, text.find('\n'))));
}

TEST(Journal, KeepsNothingUnlessCapturing) {
  desk::Journal journal;
  journal.Record(R"({"kind":"sound"})");
  EXPECT_TRUE(journal.Take().empty());
  journal.SetCapturing(true);
  journal.Record(R"({"kind":"sound"})");
  // One and not two: what was recorded before capturing is dropped, not held back for later.
  EXPECT_EQ(journal.Take().size(), 1u);
}

}  // namespace
