/*
 * Turns a mesh into a byte buffer and back, with thin wrappers that move the buffer to and from
 * disk. Decoding tests length, magic, version, data size and checksum in that order, so header
 * fields are read only once the header is known to be there, and Detour sees the blob only after
 * all of them pass. Failures come back as text in the result.
 */
#include "backends/navigation/nav_mesh_file.h"

#include <DetourAlloc.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace ovr::nav {
namespace {

constexpr std::uint8_t kMagic[4] = {'O', 'V', 'N', 'M'};

// Multiplication wraps modulo 2^32 by design, and the result depends on byte order. Empty input
// gives the starting value.
std::uint32_t fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint32_t h = 2166136261u;
  for (std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
  return h;
}

// Shifting instead of copying memory keeps the file the same on any host byte order: 0x0102 is
// written as 02 01 00 00.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Inverse of putU32. The caller must make sure four bytes are readable at p.
std::uint32_t getU32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

}  // namespace

std::vector<std::uint8_t> encodeNavMesh(const NavMesh& mesh) {
  std::span<const std::uint8_t> blob = mesh.detourData();
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  out.reserve(kNavFileHeaderSize + blob.size());
  putU32(out, kNavFileVersion);
  putU32(out, std::uint32_t(blob.size()));
  // Covers the blob alone; the header fields are checked by comparison instead.
  putU32(out, fnv1a(blob));
  out.insert(out.end(), blob.begin(), blob.end());
  return out;
}

NavMeshResult decodeNavMesh(std::span<const std::uint8_t> bytes) {
  NavMeshResult result;
  if (bytes.size() < kNavFileHeaderSize) {
    result.error = "NAV: baked mesh is " + std::to_string(bytes.size()) + " bytes, shorter than its header";
    return result;
  }
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    result.error = "NAV: not a baked mesh (wrong magic)";
    return result;
  }
  std::uint32_t version = getU32(bytes.data() + 4);
  if (version != kNavFileVersion) {
    result.error = "NAV: baked mesh has format version " + std::to_string(version) + ", expected " +
                   std::to_string(kNavFileVersion);
    return result;
  }
  std::uint32_t size = getU32(bytes.data() + 8);
  std::span<const std::uint8_t> blob = bytes.subspan(kNavFileHeaderSize);
  // The match must be exact, so a truncated file and one with extra bytes at the end are both
  // refused. With a 16-byte header, a 116-byte file must state 100.
  if (size != blob.size()) {
    result.error = "NAV: baked mesh says " + std::to_string(size) + " bytes of data but holds " +
                   std::to_string(blob.size());
    return result;
  }
  if (fnv1a(blob) != getU32(bytes.data() + 12)) {
    result.error = "NAV: baked mesh is damaged (checksum mismatch)";
    return result;
  }
  // Detour wants its own allocation, which the mesh then owns.
  auto* data = static_cast<unsigned char*>(dtAlloc(blob.size(), DT_ALLOC_PERM));
  if (!data) {
    result.error = "NAV: out of memory loading a baked mesh";
    return result;
  }
  std::memcpy(data, blob.data(), blob.size());
  return NavMesh::fromDetourData(data, int(blob.size()));
}

std::string saveNavMesh(const NavMesh& mesh, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes = encodeNavMesh(mesh);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) return "NAV: cannot write baked mesh " + path.string();
  return {};
}

NavMeshResult loadNavMesh(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    NavMeshResult result;
    result.error = "NAV: cannot open baked mesh " + path.string();
    return result;
  }
  // A read that stops early is not tested here; the shorter buffer then fails the size checks in
  // decodeNavMesh.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  NavMeshResult result = decodeNavMesh(bytes);
  if (!result.ok()) result.error += " in " + path.string();
  return result;
}

}  // namespace ovr::nav
