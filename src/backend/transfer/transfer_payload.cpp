/*
 * Turns archive bytes into transfer text and back. DecodePayload peels off Base64 and gzip, then
 * ReadArchive checks the zip entry by entry and stops at the first fault, so a caller gets either
 * a sorted set of readable files or nullopt. SaveManager is used here only to learn the file
 * names.
 */
#include "backend/transfer/transfer_payload.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "storage/crypto/base64.h"
#include "storage/crypto/gzip_compressor.h"
#include "storage/save/save_file_codec.h"
#include "storage/save/save_manager.h"

namespace transfer {
namespace {

// A save file is a few hundred kilobytes at most; the bounds keep a hostile payload small.
constexpr size_t kMaxArchiveBytes = 32u << 20;
// 8u << 20 is 8,388,608 bytes, compared with the entry's stated unpacked size before its buffer is
// allocated.
constexpr zip_uint64_t kMaxEntryBytes = 8u << 20;

std::optional<SaveKey::SaveFileName> FileOfEntry(const std::string& entry,
                                                 const SaveManager& saves) {
  for (int i = 0; i < SaveKey::kSaveFileCount; ++i) {
    const auto file = static_cast<SaveKey::SaveFileName>(i);
    // The entry has to equal the bare file name, so a name with a folder in front matches no save
    // file.
    if (std::filesystem::path(saves.GetJsonFileNameFullPath(file)).filename() == entry) return file;
  }
  return std::nullopt;
}

std::optional<ReceivedSave> ReadArchive(const std::string& bytes, const SaveManager& saves) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller, so `bytes` must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) return std::nullopt;
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  zip_error_fini(&error);
  if (!archive) {
    // A failed open does not take over the source; after a successful one the archive owns it.
    zip_source_free(source);
    eng::LogError("引継ぎデータのzipが壊れています");
    return std::nullopt;
  }
  std::unique_ptr<zip_t, decltype(&zip_discard)> guard(archive, &zip_discard);
  ReceivedSave files;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntryBytes) {
      eng::LogError("引継ぎデータに読めない項目があります");
      return std::nullopt;
    }
    const auto file = FileOfEntry(st.name, saves);
    if (!file) {
      eng::LogError(std::string("引継ぎデータに知らないファイルがあります: ") + st.name);
      return std::nullopt;
    }
    if (std::any_of(files.begin(), files.end(), [&](auto& f) { return f.file == *file; })) {
      eng::LogError("引継ぎデータに同じファイルが二つあります");
      return std::nullopt;
    }
    std::string data(st.size, '\0');
    zip_file_t* entry = zip_fopen_index(archive, i, 0);
    const zip_int64_t read = entry ? zip_fread(entry, data.data(), st.size) : -1;
    if (entry) zip_fclose(entry);
    // An entry that did not open counts as -1, which equals no size. Decode serves as a check
    // only; the bytes are kept as they came.
    if (read != static_cast<zip_int64_t>(st.size) || !save_file_codec::Decode(data)) {
      eng::LogError(std::string("引継ぎデータのセーブが読めません: ") + st.name);
      return std::nullopt;
    }
    files.push_back({*file, std::move(data)});
  }
  auto has = [&](SaveKey::SaveFileName f) {
    return std::any_of(files.begin(), files.end(), [f](auto& r) { return r.file == f; });
  };
  // Other files may be absent: StageReceivedSave writes an empty table for each of them.
  if (!has(SaveKey::SaveFileName::player) || !has(SaveKey::SaveFileName::_dammy)) {
    eng::LogError("引継ぎデータにセーブが揃っていません");
    return std::nullopt;
  }
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.file < b.file; });
  return files;
}

}  // namespace

std::string EncodePayload(std::string_view archiveBytes) {
  return base64::Encode(GZipCompressor::Compress(archiveBytes));
}

std::optional<ReceivedSave> DecodePayload(std::string_view payload, const SaveManager& saves) {
  const auto gz = base64::Decode(payload);
  if (!gz || gz->empty()) {
    eng::LogError("引継ぎデータがBase64ではありません");
    return std::nullopt;
  }
  const auto archive = GZipCompressor::DecompressToByte(*gz, kMaxArchiveBytes);
  if (!archive) {
    eng::LogError("引継ぎデータがgzipではありません");
    return std::nullopt;
  }
  return ReadArchive(*archive, saves);
}

}  // namespace transfer
