// Baked navigation mesh files, shipped beside a scene so it need not be baked
// at load time. Layout (little-endian): "OVNM", format version (u32), size of
// the Detour tile blob in bytes (u32), FNV-1a checksum of the blob (u32), blob.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "backends/navigation/nav_mesh.h"

namespace ovr::nav {

inline constexpr std::uint32_t kNavFileVersion = 1;
inline constexpr std::size_t kNavFileHeaderSize = 16;

std::vector<std::uint8_t> encodeNavMesh(const NavMesh& mesh);
// Rejects anything damaged with a message saying what is wrong.
NavMeshResult decodeNavMesh(std::span<const std::uint8_t> bytes);

// Empty on success, otherwise "NAV: ..." naming the file.
std::string saveNavMesh(const NavMesh& mesh, const std::filesystem::path& path);
NavMeshResult loadNavMesh(const std::filesystem::path& path);

}  // namespace ovr::nav
