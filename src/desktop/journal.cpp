#include "desktop/journal.h"

#include <fstream>

#include "desktop/atomic_file.h"

namespace desk {

Journal::Journal(std::filesystem::path file, size_t maxFileBytes)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes) {}

void Journal::Record(std::string eventJson) {
  if (!capturing_) return;
  // A driver that never asks must not make the game grow without end.
  if (events_.size() >= kMaxEvents) events_.pop_front();
  events_.push_back(std::move(eventJson));
}

void Journal::WriteLocal(const std::string& line) {
  if (file_.empty()) return;
  {
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
  }
  std::error_code ec;
  auto size = std::filesystem::file_size(file_, ec);
  if (ec || size <= maxFileBytes_) return;
  std::string text;
  if (!ReadWholeFile(file_, &text)) return;
  // Keep the newer half, starting at a whole line.
  size_t cut = text.find('\n', text.size() / 2);
  text.erase(0, cut == std::string::npos ? text.size() : cut + 1);
  WriteFileAtomically(file_, text);
}

std::vector<std::string> Journal::Take() {
  std::vector<std::string> out(std::make_move_iterator(events_.begin()),
                               std::make_move_iterator(events_.end()));
  events_.clear();
  return out;
}

}  // namespace desk
