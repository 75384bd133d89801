// velmora-drive and velmora as programs: lines in and out, the end of input, bad options and a
// second game on the same data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "desktop/atomic_file.h"

namespace {

// Status -1 means that the command did not exit normally, for example because a signal ended it.
struct Outcome {
  int status = -1;
  std::string out, err;
};

class ProgramsTest : public ::testing::Test {
 protected:
  // A random number in the name gives each test a directory of its own, so no saved data or lock
  // carries over.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("velmora-programs-" + std::to_string(std::random_device{}()));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs a program with `input` on standard input, without a display.
  Outcome Start(const std::string& program, const std::string& args, const std::string& input) {
    { std::ofstream(dir / "in.txt") << input; }
    // The shell splits this command, so a value with a space in it needs its own quotes, as --now
    // has below. The input file is already closed here and therefore complete.
    const std::string cmd = "SDL_VIDEODRIVER=dummy " + program + " " + args + " < " +
                            (dir / "in.txt").string() + " > " + (dir / "out.txt").string() +
                            " 2> " + (dir / "err.txt").string();
    Outcome r;
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    desk::ReadWholeFile(dir / "out.txt", &r.out);
    desk::ReadWholeFile(dir / "err.txt", &r.err);
    return r;
  }
  std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
};

TEST_F(ProgramsTest, DriveAnswersEachLineAndEndsWithItsInput) {
  auto r = Start(
      VELMORA_DRIVE_PROGRAM, DataDir() + " --seed 4 --now \"2025-04-01 12:00:00\"",
      "{\"do\":\"step\",\"seconds\":0.1}\n\n{\"do\":\"look\"}\nbroken\n{\"do\":\"journal\"}\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  // The ordered kind keeps the keys as they were written. Plain json sorts them, and "events"
  // would then come before "ok" whatever the program printed.
  std::vector<nlohmann::ordered_json> answers;
  for (std::string line; std::getline(lines, line);)
    answers.push_back(nlohmann::ordered_json::parse(line));
  // Five lines go in and four answers come out. The broken line gets an error, and the journal
  // request after it is still served.
  ASSERT_EQ(answers.size(), 4u) << r.out;  // the empty line gets no answer
  EXPECT_EQ(answers[0].dump(), R"({"ok":true})");
  EXPECT_TRUE(answers[1]["objects"].is_array());
  EXPECT_EQ(answers[2]["ok"], false);
  EXPECT_TRUE(answers[3]["events"].is_array());
  EXPECT_EQ(answers[3].begin().key(), "ok");  // "ok" leads every answer
}

TEST_F(ProgramsTest, DriveDiesRightAfterTheSavedFileItWasToldTo) {
  const std::string input = "{\"do\":\"step\",\"seconds\":5}\n{\"do\":\"look\"}\n";
  // A limit that is not reached serves as the control: the same input runs to its end and the look
  // is answered.
  auto whole = Start(VELMORA_DRIVE_PROGRAM, DataDir() + " --kill-after-saves 1000000", input);
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_NE(whole.out.find("objects"), std::string::npos);
  // Clears the first run's data, so that the second starts from nothing and has to save again.
  std::filesystem::remove_all(dir / "data");
  auto killed = Start(VELMORA_DRIVE_PROGRAM, DataDir() + " --kill-after-saves 1", input);
  EXPECT_NE(killed.status, 0);
  EXPECT_EQ(killed.out.find("objects"), std::string::npos) << "it played on after its first save";
  // The file it saved is in place and whole.
  int wholeFiles = 0;
  for (auto& e : std::filesystem::directory_iterator(dir / "data" / "files")) {
    std::string bytes;
    // A file cut short would lack the closing brace and newline, so only complete ones are
    // counted.
    if (e.path().extension() == ".json" && desk::ReadWholeFile(e.path(), &bytes) &&
        bytes.find("\"keys\"") != std::string::npos && bytes.ends_with("}\n"))
      ++wholeFiles;
  }
  EXPECT_EQ(wholeFiles, 1);
}

TEST_F(ProgramsTest, BadOptionsGetOneLineAndStatus2) {
  for (const char* program : {VELMORA_DRIVE_PROGRAM, VELMORA_PROGRAM}) {
    auto r = Start(program, DataDir() + " --screen big", "");
    EXPECT_EQ(r.status, 2) << program;
    EXPECT_NE(r.err.find("--screen"), std::string::npos) << r.err;
    // Exactly one newline, the one that ends the message.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  std::ofstream(dir / "bad.toml") << "[hosts\n";
  auto r =
      Start(VELMORA_DRIVE_PROGRAM, DataDir() + " --settings " + (dir / "bad.toml").string(), "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("bad.toml:1"), std::string::npos) << r.err;
}

TEST_F(ProgramsTest, ASecondGameOnTheSameDataDirectoryIsRefused) {
  // The first waits on its input, holding the directory once it has answered.
  const auto answers = dir / "first.txt";
  const std::string first = "SDL_VIDEODRIVER=dummy " + std::string(VELMORA_DRIVE_PROGRAM) + " " +
                            DataDir() + " > " + answers.string() + " 2>/dev/null";
  // Opened for writing, so the test holds the program's standard input and the program keeps
  // running until it is closed.
  FILE* running = popen(first.c_str(), "w");
  ASSERT_TRUE(running);
  fputs("{\"do\":\"step\"}\n", running);
  // The pipe is buffered on this side. Without the flush the request would not leave, and the loop
  // below would wait in vain.
  fflush(running);
  std::string answered;
  // Polls every 10 milliseconds for at most about 30 seconds and stops at the first output. The
  // answer proves that the first game is up and holds the directory.
  for (int i = 0; i < 3000 && answered.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    desk::ReadWholeFile(answers, &answered);
  }
  ASSERT_EQ(answered, "{\"ok\":true}\n");
  auto second = Start(VELMORA_DRIVE_PROGRAM, DataDir(), "");
  // Status 1, unlike the 2 given for bad options.
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  // Closing the pipe is the end of input for the first game, and pclose waits for it to exit. Only
  // after that is the directory free for the start below.
  EXPECT_EQ(pclose(running), 0);
  EXPECT_EQ(Start(VELMORA_DRIVE_PROGRAM, DataDir(), "").status, 0);
}

TEST_F(ProgramsTest, TheWindowedGameWithoutADisplayExitsWithOneLine) {
  auto r = Start(VELMORA_PROGRAM, DataDir(), "");
  // Any failing status will do here; the message is recognised by the program's name in front.
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("velmora: "), std::string::npos) << r.err;
}

}  // namespace
