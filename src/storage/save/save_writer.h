// Puts save files in place: the bytes go to a temporary file, the old file gets a second name as
// ".bk", and the temporary file is renamed over the old one, so that a kill at any instant leaves
// the old table or the new one. By default each file is written at once; in the background a
// thread of its own writes them, so that a frame never waits on the disk. Files go in the order
// in which they were saved; a file saved again while it is still the last one waiting goes once,
// with its newest bytes.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SaveWriter {
 public:
  struct Job {
    std::filesystem::path temp, file;
    std::string bytes;
  };

  SaveWriter() = default;
  // Finishes what was handed over.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Turning it off waits for the files handed over.
  void SetBackground(bool on);
  bool background() const { return thread_.joinable(); }
  // Written at once: false on failure, with `error` saying why. In the background: true, and a
  // failure comes from TakeFailures.
  bool Put(Job job, std::string* error);
  // Returns once every file handed over is in place (or has failed).
  void Wait();
  // What failed in the background since the last call.
  std::vector<std::string> TakeFailures();

  // Called after every file put in place, on the thread that wrote it; a test that kills the
  // game between two saves of one frame counts them here.
  static void SetAfterSave(std::function<void()> hook);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::vector<std::string> failures_;
  bool writing_ = false;
  bool stop_ = false;
  std::thread thread_;
};
