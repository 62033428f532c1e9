// Reads the game's mesh files (scenes/meshes/NAME.mesh), written by the model
// generators of scenes/tools/models. The format is text, one record a line:
//
//   overrun-mesh 2                 first line: the format and its version (1 or 2)
//   # ...                          a comment; blank lines are skipped too
//   c R G B                        version 2: the colour (0..1) of the vertices below
//   n NX NY NZ                     version 2: the normal of the vertices below
//   v X Y Z                        version 2: a vertex, with the last colour and normal
//   v X Y Z NX NY NZ R G B         version 1: a vertex, position, normal and colour
//   t A B C                        a triangle of vertex numbers counted from 0,
//                                  counter-clockwise seen from the side its normals face
//                                  (in the game's left-handed world (B-A)x(C-A) points
//                                  against the normal, as in the generated meshes)
//
// Vertices come before the triangles that use them. Version 2 exists for size: a
// flat-shaded face's corners share one normal and colour, written once for all of them.
#pragma once

#include <string>
#include <string_view>

#include "backends/render/mesh_builder.h"

namespace ovr::render {

// Fills `mesh`; on bad input returns false with `error` naming the file, the line and what is wrong.
bool parseMeshText(std::string_view text, const std::string& fileName, MeshData& mesh, std::string& error);
bool loadMeshFile(const std::string& path, MeshData& mesh, std::string& error);

}  // namespace ovr::render
