/*
 * Works in two passes: the first reads the entries into memory while checking names and sizes, and
 * the second writes them out after the archive is closed. Memory use is therefore bounded by the
 * limits, up to the total size allowed.
 */
#include "storage/cache/safe_unzip.h"

#include <zip.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

bool IsSafeRelativePath(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part == ".." || part == ".") return false;
  return true;
}

std::vector<fs::path> SafeUnzip(const fs::path& archive, const fs::path& into, std::string& error,
                                const UnzipLimits& limits) {
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) {
    error = "not an archive";
    return {};
  }
  struct Entry {
    std::string name;
    std::string data;
  };
  std::vector<Entry> entries;
  uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count && error.empty(); ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !st.name) {
      error = "unreadable entry";
      break;
    }
    std::string name = st.name;
    // Folder entries are skipped; folders are made from the files' paths, so an empty folder in
    // the archive does not appear.
    if (!name.empty() && name.back() == '/') continue;  // a folder
    // The size of one entry is tested before it is added to the total, so a huge declared size
    // cannot wrap the sum. These checks must stay ahead of the buffer below, which is allocated
    // from that declared size.
    if (!IsSafeRelativePath(name))
      error = "entry outside the folder: " + name;
    else if (st.size > limits.maxEntryBytes || (total += st.size) > limits.maxTotalBytes)
      error = "archive too large";
    else if (static_cast<int>(entries.size()) >= limits.maxEntries)
      error = "too many entries";
    if (!error.empty()) break;
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    std::string data(st.size, '\0');
    // A short read or a -1 both differ from the declared size and count as damage.
    const bool ok = f && zip_fread(f, data.data(), st.size) == static_cast<zip_int64_t>(st.size);
    if (f) zip_fclose(f);
    if (!ok) {
      error = "damaged entry: " + name;
      break;
    }
    entries.push_back({std::move(name), std::move(data)});
  }
  zip_close(z);
  if (!error.empty()) return {};
  std::vector<fs::path> written;
  for (auto& e : entries) {
    const fs::path target = into / e.name;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(e.data.data(), static_cast<std::streamsize>(e.data.size()));
    if (!out) {
      error = "cannot write " + target.string();
      return {};
    }
    written.emplace_back(e.name);
  }
  return written;
}
