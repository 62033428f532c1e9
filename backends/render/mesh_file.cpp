#include "backends/render/mesh_file.h"

#include <charconv>

#include "platform/file_text.h"

namespace ovr::render {
namespace {

// Splits a line at spaces into at most `N` numbers; returns how many were read, or -1 on a non-number.
template <std::size_t N>
int readNumbers(std::string_view rest, float (&out)[N]) {
  int count = 0;
  std::size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t' || rest[i] == '\r')) ++i;
    if (i >= rest.size()) break;
    // Checked after the blanks are skipped, so trailing spaces do not count as one number too
    // many.
    if (count == static_cast<int>(N)) return -1;
    float value = 0;
    auto [end, ec] = std::from_chars(rest.data() + i, rest.data() + rest.size(), value);
    // A number must end at a blank or at the end of the line: `1.5x` is refused rather than read
    // as 1.5.
    if (ec != std::errc() || (end < rest.data() + rest.size() && *end != ' ' && *end != '\t' && *end != '\r'))
      return -1;
    out[count++] = value;
    i = static_cast<std::size_t>(end - rest.data());
  }
  return count;
}

}  // namespace

bool parseMeshText(std::string_view text, const std::string& fileName, MeshData& mesh, std::string& error) {
  mesh = {};
  int lineNumber = 0;
  int version = 0;
  // Version 2's running colour and normal, and whether each was given yet.
  Color colour{0, 0, 0, 1};
  Vec3 normal{0, 0, 0};
  bool haveColour = false, haveNormal = false;
  auto fail = [&](const std::string& what) {
    error = "RENDER: " + fileName + ":" + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line[0] == '#') {
      if (end == text.size()) break;
      continue;
    }
    if (version == 0) {
      if (line == "overrun-mesh 1") version = 1;
      else if (line == "overrun-mesh 2") version = 2;
      else return fail("not a mesh file (the first line must read 'overrun-mesh 1' or 'overrun-mesh 2')");
    } else if (line.starts_with("v ") && version == 1) {
      float n[9];
      if (readNumbers(line.substr(2), n) != 9) return fail("a vertex needs nine numbers (position, normal, colour)");
      mesh.vertices.push_back({{n[0], n[1], n[2]}, {n[3], n[4], n[5]}, {0, 0}, {n[6], n[7], n[8], 1}});
    } else if (line.starts_with("v ")) {
      float n[3];
      if (readNumbers(line.substr(2), n) != 3) return fail("a vertex needs three numbers (its position)");
      if (!haveColour || !haveNormal) return fail("a vertex before the first colour (c) and normal (n)");
      mesh.vertices.push_back({{n[0], n[1], n[2]}, normal, {0, 0}, colour});
    } else if (line.starts_with("c ") && version == 2) {
      float n[3];
      if (readNumbers(line.substr(2), n) != 3) return fail("a colour needs three numbers (red, green, blue)");
      for (float f : n)
        if (!(f >= 0 && f <= 1)) return fail("a colour's numbers lie from 0 to 1");
      colour = {n[0], n[1], n[2], 1};
      haveColour = true;
    } else if (line.starts_with("n ") && version == 2) {
      float n[3];
      if (readNumbers(line.substr(2), n) != 3) return fail("a normal needs three numbers");
      normal = {n[0], n[1], n[2]};
      haveNormal = true;
    } else if (line.starts_with("t ")) {
      float n[3];
      if (readNumbers(line.substr(2), n) != 3) return fail("a triangle needs three vertex numbers");
      for (float f : n) {
        if (f < 0 || f != static_cast<float>(static_cast<std::uint32_t>(f)) ||
            static_cast<std::size_t>(f) >= mesh.vertices.size())
          return fail("vertex number " + std::to_string(static_cast<long long>(f)) + " is not one of the " +
                      std::to_string(mesh.vertices.size()) + " vertices above");
        mesh.indices.push_back(static_cast<std::uint32_t>(f));
      }
    } else {
      return fail("unknown record '" + std::string(line.substr(0, line.find(' '))) + "' (" +
                  (version == 1 ? "v or t" : "c, n, v or t") + ")");
    }
    if (end == text.size()) break;
  }
  // Faults of the whole file name no line.
  if (version == 0 || mesh.indices.empty()) {
    error = "RENDER: " + fileName + ": " + (version != 0 ? "no triangles" : "empty file");
    return false;
  }
  return true;
}

bool loadMeshFile(const std::string& path, MeshData& mesh, std::string& error) {
  std::optional<std::string> text = readFileText(path);
  if (!text) {
    error = "RENDER: " + path + ": cannot read the mesh file";
    return false;
  }
  return parseMeshText(*text, path, mesh, error);
}

}  // namespace ovr::render
