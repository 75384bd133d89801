// What left the game: links, mail, shares, notifications, sounds, analytics and complaints. The
// driver reads these events; analytics, tracker and push calls also go to a local file of bounded
// size, since on the desktop nothing leaves the machine.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace desk {

class Journal {
 public:
  // `file` may be empty: then nothing is written to disk.
  explicit Journal(std::filesystem::path file = {}, size_t maxFileBytes = size_t{256} * 1024);

  // Keeps events for Take(); off in the game, where nobody reads them.
  void SetCapturing(bool capturing) { capturing_ = capturing; }
  // One event: a JSON object with at least "kind".
  void Record(std::string eventJson);
  // Appends one line to the local file, halving the file once it grows past its bound.
  void WriteLocal(const std::string& line);
  // The events since the last call, oldest first.
  std::vector<std::string> Take();

 private:
  static constexpr size_t kMaxEvents = 10000;
  std::filesystem::path file_;
  size_t maxFileBytes_;
  bool capturing_ = false;
  std::deque<std::string> events_;
};

}  // namespace desk
