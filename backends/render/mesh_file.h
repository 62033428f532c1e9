// Reads the game's mesh files (scenes/meshes/NAME.mesh), written by the model
// generators of scenes/tools/models. The format is text, one record a line:
//
//   overrun-mesh 1                 first line: the format and its version
//   # ...                          a comment; blank lines are skipped too
//   v X Y Z NX NY NZ R G B         a vertex: position, normal, colour (0..1)
//   t A B C                        a triangle of vertex numbers counted from 0,
//                                  counter-clockwise seen from the side its normals face
//                                  (in the game's left-handed world (B-A)x(C-A) points
//                                  against the normal, as in the generated meshes)
//
// Vertices come before the triangles that use them.
#pragma once

#include <string>
#include <string_view>

#include "backends/render/mesh_builder.h"

namespace ovr::render {

// Fills `mesh`; on bad input returns false with `error` naming the file, the line and what is wrong.
bool parseMeshText(std::string_view text, const std::string& fileName, MeshData& mesh, std::string& error);
bool loadMeshFile(const std::string& path, MeshData& mesh, std::string& error);

}  // namespace ovr::render
