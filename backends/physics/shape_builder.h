// Builds the Bullet shape of a collider from its description, its scale and
// where its body's centre of mass sits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/physics/physics_types.h"

class btCollisionShape;
class btCompoundShape;
class btTriangleIndexVertexArray;

namespace ovr::physics {

// Owns every Bullet object a shape needs; Bullet only points at them.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> inner;
  std::unique_ptr<btCompoundShape> compound;  // only when the shape sits off the body's origin
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::vector<float> meshVertices;
  std::vector<int> meshIndices;

  BuiltShape();
  ~BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
  btCollisionShape* root() const;
};

struct ShapePlacement {
  Vec3 centre;           // before scale
  Vec3 scale{1, 1, 1};
  Vec3 bodyOrigin;       // where the Bullet body's origin sits, in the scaled pose space
  bool convexMesh = false;
};

// On bad input returns false and says why in `error`.
bool buildShape(const ShapeDesc& desc, const ShapePlacement& placement, BuiltShape& out, std::string& error);

// The shape's centre in the pose's space, scale applied.
inline Vec3 scaledCentre(Vec3 centre, Vec3 objectScale) { return scale(centre, objectScale); }

}  // namespace ovr::physics
