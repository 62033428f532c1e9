/*
 * Writes a baked mesh to a file and to bytes, reads both back and checks that the copies give the
 * same paths, then checks that damaged data is refused with a reason. The damage cases each change
 * a fresh copy of one good encoding. Some of them recompute the checksum afterwards, so that the
 * damage gets past it to the checks on the Detour data behind the header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "backends/navigation/nav_mesh_file.h"
#include "test_level.h"

namespace ovr::nav {
namespace {

// 32-bit FNV-1a: each byte is XORed in before the multiplication, and the product wraps modulo
// 2^32 by design. It has to match the checksum of the file format, or the resealed cases would
// stop at the checksum check.
std::uint32_t fnv1a(const std::uint8_t* p, std::size_t n) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

// Damage inside the Detour blob that our checksum would not catch, because
// the checksum is recomputed: only the checks on Detour's own data stop it.
void resealChecksum(std::vector<std::uint8_t>& bytes) {
  // Covers only the bytes after the header, where the sum itself is stored at byte 12. The data
  // must be at least as long as the header, or the subtraction wraps round.
  std::uint32_t sum = fnv1a(bytes.data() + kNavFileHeaderSize, bytes.size() - kNavFileHeaderSize);
  std::memcpy(bytes.data() + 12, &sum, 4);
}

// Copies bytes because the offset need not be aligned for a 32-bit write. The caller keeps all
// four bytes inside the vector.
void setU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  std::memcpy(bytes.data() + at, &v, 4);
}

class NavMeshFile : public ::testing::Test {
 protected:
  std::unique_ptr<NavMesh> mesh = test::bake(test::wallLevel());
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "nav_mesh_file_test";
  void SetUp() override {
    ASSERT_TRUE(mesh);
    std::filesystem::create_directories(dir);
  }
};

TEST_F(NavMeshFile, RoundTripGivesTheSamePath) {
  ASSERT_EQ(saveNavMesh(*mesh, dir / "level.navmesh"), "");
  NavMeshResult fromFile = loadNavMesh(dir / "level.navmesh");
  NavMeshResult fromBytes = decodeNavMesh(encodeNavMesh(*mesh));
  ASSERT_TRUE(fromFile.ok()) << fromFile.error;
  ASSERT_TRUE(fromBytes.ok()) << fromBytes.error;

  // The straight line reaches x = -3 at z = 0 and clips the end of the wall, so the path needs a
  // corner and there is more to compare than its two ends.
  NavPath original = mesh->findPath({-8, 0, -7}, {2, 0, 7});
  ASSERT_TRUE(original.complete);
  for (const NavMesh* loaded : {fromFile.mesh.get(), fromBytes.mesh.get()}) {
    NavPath again = loaded->findPath({-8, 0, -7}, {2, 0, 7});
    EXPECT_TRUE(again.complete);
    // Compared exactly: a loaded mesh has to answer with the very same points.
    EXPECT_EQ(again.points, original.points);
    EXPECT_EQ(loaded->polygonCount(), mesh->polygonCount());
  }
}

TEST_F(NavMeshFile, DamagedFilesAreRejectedWithAReason) {
  const std::vector<std::uint8_t> good = encodeNavMesh(*mesh);
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*damage)(std::vector<std::uint8_t>&);
    const char* inMessage;
  };
  // The cases rely on the header's layout: magic at byte 0, version at 4, data size at 8 and
  // checksum at 12. The oversized case writes the length of the whole file, which is too much by
  // exactly the header.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "shorter than its header"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "magic"},
      {"newer format", [](auto& b) { setU32(b, 4, kNavFileVersion + 1); }, "version"},
      {"truncated data", [](auto& b) { b.resize(b.size() - 10); }, "holds"},
      {"size field too big", [](auto& b) { setU32(b, 8, std::uint32_t(b.size())); }, "holds"},
      {"flipped byte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "checksum"},
      {"Detour magic", [](auto& b) { b[kNavFileHeaderSize] ^= 1; resealChecksum(b); }, "Detour magic"},
      {"Detour version", [](auto& b) { setU32(b, kNavFileHeaderSize + 4, 99); resealChecksum(b); }, "Detour version"},
      // Detour's header: polyCount at byte 24, vertCount at 28.
      {"Detour vertex count", [](auto& b) { setU32(b, kNavFileHeaderSize + 28, 100000); resealChecksum(b); }, "describes"},
      {"Detour negative count", [](auto& b) { setU32(b, kNavFileHeaderSize + 24, 0xFFFFFFFFu); resealChecksum(b); }, "negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so damage does not add up.
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    NavMeshResult r = decodeNavMesh(bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error.rfind("NAV: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.inMessage), std::string::npos) << r.error;
  }
}

TEST_F(NavMeshFile, FileErrorsNameTheFile) {
  NavMeshResult missing = loadNavMesh(dir / "missing.navmesh");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("missing.navmesh"), std::string::npos) << missing.error;

  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded.
  std::ofstream(dir / "junk.navmesh") << "not a mesh at all";
  NavMeshResult junk = loadNavMesh(dir / "junk.navmesh");
  EXPECT_FALSE(junk.ok());
  EXPECT_NE(junk.error.find("junk.navmesh"), std::string::npos) << junk.error;

  // Saving does not create the folder. An empty string means success, so any text here is the
  // error.
  EXPECT_NE(saveNavMesh(*mesh, dir / "no_such_dir" / "x.navmesh"), "");
}

}  // namespace
}  // namespace ovr::nav
