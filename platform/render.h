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
#include "platform/ref.h"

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

// Model: one of the game's own meshes (scenes/meshes), named by MeshRenderer::mesh.
enum class MeshShape : uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad, Model };
enum class SurfaceTexture : uint8_t { None, Checker, Noise };

// One generated primitive at its object's transform ("box" is 1x1x1; "capsule" and
// "cylinder" are 1 across and 2 high; "plane" is 10x10 facing up; "quad" 1x1 facing -z),
// or one of the game's models by name ("zombie_head", "car0_body": scenes/meshes/NAME.mesh),
// whose painted colours the colour multiplies.
class MeshRenderer : public Component {
 public:
  std::string mesh = "box";        // box | sphere | capsule | cylinder | plane | quad | a model
  Color color;                     // alpha below 1 draws it see-through
  std::string texture = "none";    // none | checker | noise
  float textureScale = 1;          // repeats of the texture across the mesh
  bool unlit = false;              // ignores the lights: flashes, tracers, markers

  void onAlive() override;

  void setColor(Color c) { color = c; }
  // Unknown names keep the current shape and write one error line.
  void setMesh(const std::string& name);
  // What a scene must not hold: a mesh or texture of no such name; empty when both are known.
  std::string unknownNames() const;
  MeshShape shape() const { return shape_; }
  SurfaceTexture surface() const { return surface_; }
  // The model's number in the engine's model library, when shape() is Model.
  int model() const { return model_; }

 private:
  MeshShape shape_ = MeshShape::Box;
  int model_ = -1;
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

// The look of the sky and the air while its object is active (the first active one wins):
// sky colours from the zenith down to the ground, the ambient light, distance fog in the
// horizon's colour, and the sun's colour and strength. With `sunFromHere` the sun shines
// along this object's forward instead of the scene's directional light's.
class Atmosphere : public Component {
 public:
  Color zenithColor{0.25f, 0.45f, 0.8f, 1};
  Color horizonColor{0.75f, 0.82f, 0.9f, 1};
  Color groundColor{0.35f, 0.35f, 0.33f, 1};
  Color ambientColor{0.35f, 0.37f, 0.42f, 1};
  Color sunColor{1, 0.96f, 0.9f, 1};
  float sunIntensity = 1;
  bool sunFromHere = false;
  float fogStart = 40;
  float fogEnd = 160;  // no fog when not beyond fogStart
  float sunGlow = 0.6f;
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
// replay shows the same particles. "muzzle", "blood", "explosion", "debris" and "casings"
// are bursts that end by themselves; "smoke", "fire" and "dust" emit until stopped.
class ParticleEffect : public Component {
 public:
  std::string preset = "smoke";  // muzzle | smoke | fire | blood | explosion | debris | casings | dust
  static bool knownPreset(std::string_view name);
  bool playOnAlive = false;
  // While particles are in the air the effect lights its surroundings with a point light
  // of this intensity (0: none) in the colour of its youngest particle: flashes, blasts.
  float glow = 0;
  float glowRange = 6;
  // A stream emits only while its object moves faster than this (metres a second): the
  // dust behind a wheel. 0: always.
  float emitAboveSpeed = 0;
  // Played whenever this one is played: the shell casings thrown out with a muzzle flash.
  Ref<ParticleEffect> alsoPlay;
  // How hard the camera shakes for a quarter second after a play, when the camera is
  // within 10 m (fading out to nothing at 30 m): 0 none, 1 a heavy blast.
  float shake = 0;

  ParticleEffect();
  void onAlive() override;
  void onFrame() override;

  // Playing an effect that already plays leaves it playing (a burst is not restarted).
  void play();
  // Emission ends at once; particles already in the air live out their lives.
  void stop();
  bool isPlaying() const { return playing_; }
  // Game seconds since the last play, while it plays.
  float playingFor() const { return playedFor_; }
  // Game seconds since play was last asked for, even of an effect already playing: a gun
  // held on asks every shot, and its shake lasts while it does.
  float askedFor() const { return askedFor_; }

  const std::vector<Particle>& particles() const { return particles_; }
  // The colour and size of a particle at this point of its life.
  Color colourAt(const Particle& p) const;
  float sizeAt(const Particle& p) const;

  struct Preset;

 private:
  const Preset& settings() const;
  void emit(int count);

  std::vector<Particle> particles_;
  Vec3 lastPosition_;
  bool placed_ = false;
  float emitDebt_ = 0;
  float playedFor_ = 0;
  float askedFor_ = 0;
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
