/*
 * Checks the desktop parts that keep state on disk or tell the time: atomic file writes,
 * preferences, the lock that allows one game per directory, Japan time parsing and the virtual
 * clock. The disk tests each work in a temporary directory of their own. A restart is played out
 * by ending one object's scope, or by opening a second object on the same path.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "desktop/atomic_file.h"
#include "desktop/clock.h"
#include "desktop/instance_lock.h"
#include "desktop/preferences.h"
#include "temp_dir.h"

namespace {

// The result of ReadWholeFile is dropped, so a failed read shows up only as text that does not
// match.
std::string Read(const std::filesystem::path& f) {
  std::string s;
  desk::ReadWholeFile(f, &s);
  return s;
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaries) {
  TempDir dir;
  // The first text is the longer one on purpose: written over in place, it would leave "second and
  // longer".
  ASSERT_TRUE(desk::WriteFileAtomically(dir / "a.json", "first, and longer"));
  ASSERT_TRUE(desk::WriteFileAtomically(dir / "a.json", "second"));
  EXPECT_EQ(Read(dir / "a.json"), "second");
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(AtomicFile, FailureKeepsTheOldFile) {
  TempDir dir;
  ASSERT_TRUE(desk::WriteFileAtomically(dir / "a.json", "kept"));
  std::string error;
  // The parent directory does not exist, so the write cannot succeed, and the error has to name
  // the path.
  EXPECT_FALSE(desk::WriteFileAtomically(dir / "missing" / "a.json", "x", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  EXPECT_EQ(Read(dir / "a.json"), "kept");
}

TEST(Preferences, LiveInMemoryUntilFlushedThenSurviveARestart) {
  TempDir dir;
  const auto file = dir / "preferences.json";
  {
    desk::FilePreferences prefs(file);
    prefs.Set("volume", "3");
    prefs.Set("name", "ハル");
    EXPECT_FALSE(std::filesystem::exists(file));
    prefs.Flush();
    EXPECT_TRUE(std::filesystem::exists(file));
    // Comes after the Flush, so the file still holds the volume until the destructor writes again.
    prefs.Delete("volume");
  }  // the destructor flushes what is left, as the game does at exit
  desk::FilePreferences again(file);
  EXPECT_FALSE(again.Has("volume"));
  EXPECT_EQ(again.Get("name").value_or(""), "ハル");
  again.DeleteAll();
  again.Flush();
  EXPECT_FALSE(desk::FilePreferences(file).Has("name"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheGameStartsClean) {
  TempDir dir;
  const auto file = dir / "preferences.json";
  // Three kinds of damage: JSON cut short, valid JSON that is not an object, and an object whose
  // value is a number where a string belongs.
  for (const char* damaged : {"{\"a\":", "[1,2]", "{\"a\":1}"}) {
    std::ofstream(file) << damaged;
    desk::FilePreferences prefs(file);
    EXPECT_FALSE(prefs.Has("a")) << damaged;
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << damaged;
    prefs.Set("a", "fresh");
    prefs.Flush();
    EXPECT_EQ(desk::FilePreferences(file).Get("a").value_or(""), "fresh");
  }
}

TEST(InstanceLock, ASecondGameOnTheSameDirectoryIsRefused) {
  TempDir dir;
  // Both locks live in one process, so the second must be refused there too, not just between two
  // processes.
  desk::InstanceLock first, second, elsewhere;
  std::string message;
  ASSERT_TRUE(first.Acquire(dir.path(), &message)) << message;
  EXPECT_FALSE(second.Acquire(dir.path(), &message));
  EXPECT_NE(message.find("already running"), std::string::npos) << message;
  std::filesystem::create_directories(dir / "other");
  EXPECT_TRUE(elsewhere.Acquire(dir / "other", &message)) << message;
}

TEST(InstanceLock, IsFreedWhenTheGameEnds) {
  TempDir dir;
  std::string message;
  {
    desk::InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.path(), &message));
  }
  desk::InstanceLock next;
  EXPECT_TRUE(next.Acquire(dir.path(), &message)) << message;
}

TEST(JapanTime, ReadsTheDriversStartTime) {
  struct Case {
    const char* text;
    bool ok;
    double utc;
  };
  // Japan is nine hours ahead of UTC all year, so 09:00 in the first row is 0. The refused rows
  // have a day, month or hour out of range, no seconds, a trailing space, or a T between date and
  // time: the whole text must fit.
  const Case cases[] = {
      {"1970-01-01 09:00:00", true, 0},
      {"2024-02-29 23:59:59", true, 1709218799},  // 14:59:59 UTC, a leap day
      {"2025-01-01 00:00:00", true, 1735657200},
      {"2023-02-29 00:00:00", false, 0},
      {"2024-13-01 00:00:00", false, 0},
      {"2024-01-01 24:00:00", false, 0},
      {"2024-01-01 10:00", false, 0},
      {"2024-01-01 10:00:00 ", false, 0},
      {"2024-01-01T10:00:00", false, 0},
  };
  for (auto& c : cases) {
    // Starts at -1 so that a parser which never sets it fails even the row expecting 0.
    double utc = -1;
    EXPECT_EQ(desk::ParseJapanTime(c.text, &utc), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(utc, c.utc) << c.text;
    }
  }
}

TEST(VirtualClock, MovesOnlyWhenAdvanced) {
  desk::VirtualClock clock(1000);
  // The 1000 is the wall time at the start. Now counts from 0, and WallTime is the sum of the two.
  EXPECT_EQ(clock.Now(), 0);
  clock.Advance(1.0 / 60);
  clock.Advance(-5);  // time never runs back
  EXPECT_DOUBLE_EQ(clock.Now(), 1.0 / 60);
  EXPECT_DOUBLE_EQ(clock.WallTime(), 1000 + 1.0 / 60);
}

}  // namespace
