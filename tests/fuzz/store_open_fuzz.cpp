// The store's open path on arbitrary bytes: whatever file it finds, it opens
// it, sets it aside, or refuses it with a reason, and a store it opens takes
// writes. The file lives in a folder of this process's own.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/store/sqlite_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path shm = "/dev/shm";
    auto dir = (std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path()) /
               ("overrun-store-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  const std::string path = (folder / "settings.db").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  ovr::SqliteStore::Options options;
  options.lockWaitMs = 0;
  options.busyTimeoutMs = 0;
  std::string error, notice;
  if (auto store = ovr::SqliteStore::open(path, &error, &notice, options)) {
    for (const auto& [key, value] : store->entries()) store->setInt(key + "+", 1);
    store->setFloat("CashF", 600.0f);
    store->commitFrame();
  }
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    std::filesystem::remove(entry.path(), ignored);
  return 0;
}
