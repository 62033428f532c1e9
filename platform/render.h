// What the player sees: cameras, drawn primitives, lights, lines, particle effects and a
// procedural character pose. Each class is an engine component, registered by its class
// name with designer fields; the engine's render system draws the active ones each frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/list.h"
#include "platform/math.h"

namespace ovr {

class Engine;

// The frame is drawn from the first active, enabled camera tagged "MainCamera"; when there
// is none, from the first active, enabled camera of any tag; when there is no camera at all
// the frame shows the default clear colour.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Color clearColor{0.19f, 0.3f, 0.47f, 1};

  // The camera the frame is drawn from, as above; none when no camera is active.
  static Camera* main(const Engine& engine);

  // Pixels on the screen (Input::screenSize) with the origin bottom-left, and in z the
  // distance of the point along the view in world units (negative behind the camera).
  Vec3 worldToScreenPoint(Vec3 world) const;
  // The inverse: a pixel (origin bottom-left) and a distance along the view back to the world.
  Vec3 screenToWorldPoint(Vec3 screen) const;
};

enum class MeshShape : uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad };
enum class SurfaceTexture : uint8_t { None, Checker, Noise };

// One generated primitive at its object's transform ("box" is 1x1x1; "capsule" and
// "cylinder" are 1 across and 2 high; "plane" is 10x10 facing up; "quad" 1x1 facing -z).
class MeshRenderer : public Component {
 public:
  std::string mesh = "box";        // box | sphere | capsule | cylinder | plane | quad
  Color color;                     // alpha below 1 draws it see-through
  std::string texture = "none";    // none | checker | noise
  float textureScale = 1;          // repeats of the texture across the mesh
  bool unlit = false;              // ignores the lights: flashes, tracers, markers

  void onAlive() override;

  void setColor(Color c) { color = c; }
  // Unknown names keep the current shape and write one error line.
  void setMesh(const std::string& name);
  MeshShape shape() const { return shape_; }
  SurfaceTexture surface() const { return surface_; }

 private:
  MeshShape shape_ = MeshShape::Box;
  SurfaceTexture surface_ = SurfaceTexture::None;
};

// A point light at its object's position, or the sun: kind "directional" lights the whole
// scene along the object's forward (one sun per frame; the first active one wins).
class Light : public Component {
 public:
  std::string kind = "point";  // point | directional
  Color color{1, 0.95f, 0.85f, 1};
  float intensity = 1;
  float range = 10;  // point lights add nothing beyond this distance

  bool directional() const { return kind == "directional"; }
};

// A polyline of screen-constant width through its points.
class LineRenderer : public Component {
 public:
  List<Vec3> points;
  float width = 2;  // pixels
  Color color;
  bool useWorldSpace = true;  // false: the points are local to the object

  void setPositions(const std::vector<Vec3>& p) { points.assign(p.begin(), p.end()); }
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float life = 1;
  float size = 0.2f;
};

// Camera-facing particles simulated in game time from the shared random generator, so a
// replay shows the same particles. "muzzle" and "blood" are bursts that end by themselves;
// "smoke" and "fire" emit until stopped.
class ParticleEffect : public Component {
 public:
  std::string preset = "smoke";  // muzzle | smoke | fire | blood
  bool playOnAlive = false;

  void onAlive() override;
  void onFrame() override;

  // Playing an effect that already plays leaves it playing (a burst is not restarted).
  void play();
  // Emission ends at once; particles already in the air live out their lives.
  void stop();
  bool isPlaying() const { return playing_; }

  const std::vector<Particle>& particles() const { return particles_; }
  // The colour and size of a particle at this point of its life.
  Color colourAt(const Particle& p) const;
  float sizeAt(const Particle& p) const;

  struct Preset;

 private:
  const Preset& settings() const;
  void emit(int count);

  std::vector<Particle> particles_;
  float emitDebt_ = 0;
  float playedFor_ = 0;
  bool playing_ = false;
  bool burstDone_ = false;
};

// Lines that components ask to have drawn over the current frame in the debug
// view (F4 in the window, --debug-draw): from a point along a direction, whose
// length is the line's. Reached as Engine::service<DebugRays>(); while the view
// is off, drawing() is false and rays are dropped, so a component can skip
// working them out. The rays of a frame are drawn with it and then forgotten.
class DebugRays {
 public:
  virtual ~DebugRays() = default;
  virtual bool drawing() const = 0;
  virtual void ray(Vec3 from, Vec3 direction, Color color) = 0;
};

// A small procedural animator for characters built from primitives. Children named by the
// fields below are posed each frame from the bool parameters: the legs swing while "run"
// or "walk" is set, the arms rise on "Fier", "isFiring" or "ZombeiAttack", the legs fold on
// "crouch" and "jump", and the body lies down on "Die". Missing parts are simply not posed.
class AnimatorPose : public TableAnimation<AnimationController> {
 public:
  std::string leftLeg = "LeftLeg", rightLeg = "RightLeg";
  std::string leftArm = "LeftArm", rightArm = "RightArm";
  std::string body = "Body";  // the part that lies down
  float stepsPerSecond = 1.5f;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  struct Part {
    Transform* transform = nullptr;
    Quat rest;
  };
  void bind(Part& part, const std::string& name);

  Part legs_[2], arms_[2], body_;
  float phase_ = 0, swing_ = 0, lie_ = 0, armRaise_ = 0, fold_ = 0;
};

}  // namespace ovr
