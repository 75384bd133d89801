/*
 * Writes each job to its temporary file, keeps the old file as a backup and renames the new one
 * into place, either on the caller's thread or on a worker that drains a queue. One mutex guards
 * the queue, the failure list and the two flags the threads share; the disk work runs outside it.
 */
#include "storage/save/save_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace fs = std::filesystem;

namespace {

// One hook serves all writers, as it belongs to the function and not to an object.
std::function<void()>& AfterSave() {
  static std::function<void()> hook;
  return hook;
}

// Writes and closes; false (with errno kept) when any byte did not reach the file.
bool WriteFile(const fs::path& p, const std::string& bytes) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Closing may change errno, which the caller turns into the error message.
      int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return ::close(fd) == 0;
}

bool PutInPlace(const SaveWriter::Job& job, std::string* error) {
  std::error_code ec;
  fs::create_directories(job.file.parent_path(), ec);
  auto fail = [&] {
    *error = "セーブに失敗しました: " + job.file.string() + ": " + std::strerror(errno);
    fs::remove(job.temp, ec);
    return false;
  };
  if (!WriteFile(job.temp, job.bytes)) return fail();
  if (fs::exists(job.file, ec)) {
    // The old content becomes the ".bk" copy by a second name, so the file never goes missing.
    fs::path backup = job.file;
    backup += ".bk";
    // link refuses a name that exists, so the previous backup has to go first. Where linking
    // fails, a copy is tried instead.
    fs::remove(backup, ec);
    if (::link(job.file.c_str(), backup.c_str()) != 0) fs::copy_file(job.file, backup, ec);
  }
  if (::rename(job.temp.c_str(), job.file.c_str()) != 0) return fail();
  if (AfterSave()) AfterSave()();
  return true;
}

}  // namespace

SaveWriter::~SaveWriter() {
  SetBackground(false);
}

void SaveWriter::SetAfterSave(std::function<void()> hook) {
  AfterSave() = std::move(hook);
}

void SaveWriter::SetBackground(bool on) {
  if (on == background()) return;
  if (on) {
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return;
  }
  {
    // Setting the flag under the lock keeps the worker from missing it between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool SaveWriter::Put(Job job, std::string* error) {
  if (!background()) return PutInPlace(job, error);
  {
    std::lock_guard lock(mutex_);
    // Only the last waiting job is replaced, which keeps the save order: A, A, B waits as A, B,
    // but A, B, A stays three jobs.
    if (!queue_.empty() && queue_.back().file == job.file)
      queue_.back() = std::move(job);
    else
      queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since the worker takes a job out before writing it.
  idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::vector<std::string> SaveWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Stopping is heeded only once the queue is empty, so jobs still waiting are written first.
    if (queue_.empty()) return;  // stopped with nothing left to write
    Job job = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    // Unlocked during the write, so that Put can queue more without waiting for the disk.
    lock.unlock();
    std::string error;
    const bool ok = PutInPlace(job, &error);
    lock.lock();
    writing_ = false;
    if (!ok) failures_.push_back(std::move(error));
    if (queue_.empty()) idle_.notify_all();
  }
}
