// velmora-cachefiles: writes the cache-file table from the tree of cache-file folders that the
// resource build lays out, with the same exporter the debug tools offer. Without a tree there is
// nothing to deliver and nothing is written; an unchanged table is left as it is, so that what
// depends on its time stamp is not rebuilt.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "storage/cache/cache_file_manager.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the cache-file table from the cache-file tree"};
  fs::path tree, output;
  std::string remotePath = "/";
  app.add_option("--tree", tree, "folder with one sub-folder per cache file")->required();
  app.add_option("--out", output, "the table to write")->required();
  app.add_option("--remote-path", remotePath, "folder of the archives on the content server");
  CLI11_PARSE(app, argc, argv);

  std::error_code ec;
  if (!fs::is_directory(tree, ec)) return 0;
  eng::SetLogEcho(false);
  eng::Engine engine{eng::Platform{}};
  CacheFileManager::Instance().SetServer("", remotePath);

  fs::path fresh = output;
  fresh += ".new";
  if (!CacheFileManager::ExportCacheFilesJson(tree, fresh)) {
    std::cerr << "velmora-cachefiles: cannot write " << fresh << "\n";
    return 1;
  }
  if (fs::exists(output, ec) && ReadAll(output) == ReadAll(fresh)) {
    fs::remove(fresh, ec);
    return 0;
  }
  fs::rename(fresh, output, ec);
  if (ec) {
    std::cerr << "velmora-cachefiles: " << output << ": " << ec.message() << "\n";
    return 1;
  }
  std::cout << "wrote " << output.string() << "\n";
  return 0;
}
