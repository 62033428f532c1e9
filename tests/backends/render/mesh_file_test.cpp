// The game's mesh files: what reads, and what a broken file is told.
#include <gtest/gtest.h>

#include "backends/render/mesh_file.h"

namespace ovr::render {
namespace {

// Feeds mesh text straight to parseMeshText and checks either the filled MeshData or the exact
// error string, so the wording, file name and line number of a message are all pinned. Good input
// is one hand-written triangle, while broken input runs as a table of BadMesh rows, one named test
// per row. The last test goes through loadMeshFile, where the path itself cannot be read.
TEST(MeshFile, ReadsVerticesWithColoursAndTriangles) {
  MeshData mesh;
  std::string error;
  // The text mixes a comment, a blank line and one line ending in \r\n, and the parser has to
  // accept all three.
  ASSERT_TRUE(parseMeshText("overrun-mesh 1\n# a comment\n\nv 0 0 0 0 1 0 1 0.5 0\nv 1 0 0 0 1 0 1 0.5 0\r\n"
                            "v 0 0 1 0 1 0 0.25 0.5 1\nt 0 1 2\n",
                            "tri.mesh", mesh, error))
      << error;
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  // The file gives three colour numbers per vertex; alpha has to come out as 1.
  EXPECT_EQ(mesh.vertices[2].colour, (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_EQ(mesh.vertices[1].position, (Vec3{1, 0, 0}));
  EXPECT_EQ(mesh.vertices[0].normal, (Vec3{0, 1, 0}));
}

// Version 2 carries the colour and normal over to the vertices after them until the next
// record, so the third vertex has the first's normal and the second colour.
TEST(MeshFile, CompactFormCarriesColourAndNormalToTheVerticesBelow) {
  MeshData mesh;
  std::string error;
  ASSERT_TRUE(parseMeshText("overrun-mesh 2\nc 1 0.5 0\nn 0 1 0\nv 0 0 0\nv 1 0 0\nc 0.25 0.5 1\nv 0 0 1\n"
                            "n 0 0 -1\nv 2 3 4\nt 0 1 2\nt 2 1 3\n",
                            "quad.mesh", mesh, error))
      << error;
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(mesh.vertices[1].colour, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(mesh.vertices[2].colour, (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_EQ(mesh.vertices[2].normal, (Vec3{0, 1, 0}));
  EXPECT_EQ(mesh.vertices[3].normal, (Vec3{0, 0, -1}));
  EXPECT_EQ(mesh.vertices[3].colour, (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_EQ(mesh.vertices[3].position, (Vec3{2, 3, 4}));
}

struct BadMesh {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold no spaces.
  const char* name;
  const char* text;
  const char* error;
};

class MeshFileErrors : public ::testing::TestWithParam<BadMesh> {};

TEST_P(MeshFileErrors, NameTheFileLineAndFault) {
  MeshData mesh;
  std::string error;
  EXPECT_FALSE(parseMeshText(GetParam().text, "bad.mesh", mesh, error));
  // Faults of one line carry its number counted from 1, header included; faults of the whole file
  // carry none.
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshFileErrors,
    ::testing::Values(
        BadMesh{"Empty", "", "RENDER: bad.mesh: empty file"},
        BadMesh{"NoHeader", "v 0 0 0 0 1 0 1 1 1\n",
                "RENDER: bad.mesh:1: not a mesh file (the first line must read 'overrun-mesh 1' or 'overrun-mesh 2')"},
        BadMesh{"UnknownVersion", "overrun-mesh 3\nv 0 0 0\n",
                "RENDER: bad.mesh:1: not a mesh file (the first line must read 'overrun-mesh 1' or 'overrun-mesh 2')"},
        BadMesh{"ShortVertex", "overrun-mesh 1\nv 0 0 0 0 1 0\n",
                "RENDER: bad.mesh:2: a vertex needs nine numbers (position, normal, colour)"},
        BadMesh{"NotANumber", "overrun-mesh 1\nv 0 0 zero 0 1 0 1 1 1\n",
                "RENDER: bad.mesh:2: a vertex needs nine numbers (position, normal, colour)"},
        BadMesh{"TriangleBeforeItsVertices", "overrun-mesh 1\nv 0 0 0 0 1 0 1 1 1\nt 0 1 2\n",
                "RENDER: bad.mesh:3: vertex number 1 is not one of the 1 vertices above"},
        BadMesh{"NegativeVertex", "overrun-mesh 1\nv 0 0 0 0 1 0 1 1 1\nt 0 -1 0\n",
                "RENDER: bad.mesh:3: vertex number -1 is not one of the 1 vertices above"},
        BadMesh{"UnknownRecord", "overrun-mesh 1\nvn 0 1 0\n", "RENDER: bad.mesh:2: unknown record 'vn' (v or t)"},
        BadMesh{"CompactRecordInVersion1", "overrun-mesh 1\nc 1 1 1\n",
                "RENDER: bad.mesh:2: unknown record 'c' (v or t)"},
        BadMesh{"FullVertexInVersion2", "overrun-mesh 2\nc 1 1 1\nn 0 1 0\nv 0 0 0 0 1 0 1 1 1\n",
                "RENDER: bad.mesh:4: a vertex needs three numbers (its position)"},
        BadMesh{"VertexBeforeItsNormal", "overrun-mesh 2\nc 1 1 1\nv 0 0 0\n",
                "RENDER: bad.mesh:3: a vertex before the first colour (c) and normal (n)"},
        BadMesh{"VertexBeforeItsColour", "overrun-mesh 2\nn 0 1 0\nv 0 0 0\n",
                "RENDER: bad.mesh:3: a vertex before the first colour (c) and normal (n)"},
        BadMesh{"ColourPastOne", "overrun-mesh 2\nc 1 1.5 1\n", "RENDER: bad.mesh:2: a colour's numbers lie from 0 to 1"},
        BadMesh{"ColourNotANumber", "overrun-mesh 2\nc 1 nan 1\n", "RENDER: bad.mesh:2: a colour's numbers lie from 0 to 1"},
        BadMesh{"ShortColour", "overrun-mesh 2\nc 1 1\n",
                "RENDER: bad.mesh:2: a colour needs three numbers (red, green, blue)"},
        BadMesh{"LongNormal", "overrun-mesh 2\nn 0 1 0 0\n", "RENDER: bad.mesh:2: a normal needs three numbers"},
        BadMesh{"UnknownRecordInVersion2", "overrun-mesh 2\nvn 0 1 0\n",
                "RENDER: bad.mesh:2: unknown record 'vn' (c, n, v or t)"},
        BadMesh{"NoTriangles", "overrun-mesh 1\nv 0 0 0 0 1 0 1 1 1\n", "RENDER: bad.mesh: no triangles"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MeshFile, AMissingFileIsNamed) {
  MeshData mesh;
  std::string error;
  EXPECT_FALSE(loadMeshFile("/nonexistent/thing.mesh", mesh, error));
  EXPECT_EQ(error, "RENDER: /nonexistent/thing.mesh: cannot read the mesh file");
}

}  // namespace
}  // namespace ovr::render
