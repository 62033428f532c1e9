#include <algorithm>
#include <array>

#include "engine/render/render_error.h"
#include "platform/player_settings.h"
#include "platform/render.h"

namespace ovr {

// Rows of kPresets fill these members by position, so a new member must be added to every row at
// the same place. When burst is above 0, rate is not read.
struct ParticleEffect::Preset {
  std::string_view name;
  int burst;          // particles at play(); 0 for a steady stream
  float rate;         // particles per second while playing
  float lifeMin, lifeMax;
  float speedMin, speedMax;
  float spread;       // 0: along the object's forward; 1: any direction
  float rise;         // upward speed added to each particle
  float gravity;      // downward acceleration
  float sizeStart, sizeEnd;
  Color start, end;
};

namespace {

// At most this many particles per effect, so the simulation never allocates after set-up.
constexpr size_t kCapacity = 256;

// Smoke must stay at index 1, where settings() falls back for an unknown name. A new preset also
// belongs in the error text of onAlive.
constexpr std::array<ParticleEffect::Preset, 8> kPresets = {{
    {"muzzle", 14, 0, 0.05f, 0.1f, 2, 6, 0.25f, 0, 0, 0.25f, 0.05f, {1, 0.95f, 0.6f, 1}, {1, 0.5f, 0.1f, 0}},
    {"smoke", 0, 18, 1.5f, 2.5f, 0.1f, 0.4f, 1, 0.8f, 0, 0.3f, 1.2f, {0.5f, 0.5f, 0.5f, 0.5f}, {0.3f, 0.3f, 0.3f, 0}},
    {"fire", 0, 40, 0.4f, 0.8f, 0.1f, 0.4f, 1, 1.5f, 0, 0.45f, 0.1f, {1, 0.8f, 0.2f, 0.85f}, {0.9f, 0.15f, 0.05f, 0}},
    {"blood", 24, 0, 0.4f, 0.7f, 1, 3, 0.7f, 1, 9.8f, 0.12f, 0.06f, {0.6f, 0.02f, 0.02f, 1}, {0.3f, 0, 0, 0}},
    {"explosion", 90, 0, 0.35f, 0.9f, 3, 9, 1, 1.5f, 1, 0.9f, 2.2f, {1, 0.85f, 0.35f, 1}, {0.35f, 0.1f, 0.05f, 0}},
    {"debris", 36, 0, 0.8f, 1.6f, 4, 10, 0.8f, 4, 9.8f, 0.18f, 0.12f, {0.2f, 0.17f, 0.14f, 1}, {0.1f, 0.08f, 0.07f, 1}},
    {"casings", 2, 0, 0.5f, 0.7f, 1.5f, 2.5f, 0.35f, 1.5f, 9.8f, 0.05f, 0.05f, {0.95f, 0.75f, 0.3f, 1}, {0.7f, 0.5f, 0.2f, 1}},
    {"dust", 0, 30, 0.8f, 1.4f, 0.2f, 0.8f, 1, 0.6f, 0, 0.35f, 1.4f, {0.55f, 0.48f, 0.38f, 0.45f}, {0.5f, 0.45f, 0.38f, 0}},
}};

}  // namespace

bool ParticleEffect::knownPreset(std::string_view name) {
  return std::any_of(kPresets.begin(), kPresets.end(), [&](const Preset& p) { return p.name == name; });
}

const ParticleEffect::Preset& ParticleEffect::settings() const {
  for (const auto& p : kPresets)
    if (p.name == preset) return p;
  return kPresets[1];
}

// Room for the most particles taken when the copy is built, not when it comes alive in play.
ParticleEffect::ParticleEffect() { particles_.reserve(kCapacity); }

void ParticleEffect::onAlive() {
  bool known = std::any_of(kPresets.begin(), kPresets.end(), [&](const Preset& p) { return p.name == preset; });
  if (!known)
    reportRenderError(*this, "ParticleEffect", "preset",
                      "unknown preset '" + preset +
                          "' (muzzle, smoke, fire, blood, explosion, debris, casings or dust); playing smoke");
  if (playOnAlive) play();
}

void ParticleEffect::play() {
  // A burst restarts its companion even while this one still plays: every shot throws a casing.
  if (alsoPlay && alsoPlay.get() != this) {
    alsoPlay->stop();
    alsoPlay->play();
  }
  askedFor_ = 0;
  if (playing_) return;
  playing_ = true;
  burstDone_ = false;
  playedFor_ = 0;
  emitDebt_ = 0;
}

void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::emit(int count) {
  const Preset& p = settings();
  Random& random = engine().random();
  Vec3 origin = transform().position();
  Vec3 forward = transform().forward();
  // Particles beyond the capacity are dropped: with 180 alive, an explosion of 90 adds only 76.
  for (int i = 0; i < count && particles_.size() < kCapacity; ++i) {
    Particle q;
    q.position = origin;
    // A spread of 0.25 mixes three parts forward with one part random direction. The rise is added
    // after the speed, so it does not scale with it.
    Vec3 dir = (forward * (1 - p.spread) + random.insideUnitSphere() * p.spread).normalized();
    q.velocity = dir * random.range(p.speedMin, p.speedMax) + Vec3::up() * p.rise;
    q.life = random.range(p.lifeMin, p.lifeMax);
    // A factor on the preset's size, not a size in itself; sizeAt multiplies the two.
    q.size = random.range(0.8f, 1.2f);
    particles_.push_back(q);
  }
}

void ParticleEffect::onFrame() {
  const Preset& p = settings();
  float dt = engine().time().deltaTime;
  // Age and move first, so particles born this frame start where they were emitted.
  size_t keep = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle q = particles_[i];
    q.age += dt;
    if (q.age >= q.life) continue;
    q.velocity.y -= p.gravity * dt;
    q.position += q.velocity * dt;
    particles_[keep++] = q;
  }
  particles_.resize(keep);

  Vec3 here = transform().position();
  float speed = placed_ && dt > 0 ? (here - lastPosition_).length() / dt : 0;
  lastPosition_ = here;
  placed_ = true;
  if (!playing_) return;
  playedFor_ += dt;
  askedFor_ += dt;
  if (p.burst > 0) {
    if (!burstDone_) {
      emit(p.burst);
      burstDone_ = true;
    } else if (particles_.empty()) {
      playing_ = false;
    }
    return;
  }
  if (emitAboveSpeed > 0 && speed <= emitAboveSpeed) return;
  // Lower graphics quality shows fewer particles of a stream (bursts stay whole: they are few).
  const PlayerSettings* quality = engine().service<PlayerSettings>();
  const float share = !quality || quality->quality >= 2 ? 1.0f : quality->quality == 1 ? 0.6f : 0.3f;
  emitDebt_ += p.rate * share * dt;
  int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  emit(whole);
}

Color ParticleEffect::colourAt(const Particle& q) const {
  const Preset& p = settings();
  // A particle without a life span takes the end colour, which also avoids dividing by zero.
  float t = q.life > 0 ? clamp01(q.age / q.life) : 1;
  return {lerp(p.start.r, p.end.r, t), lerp(p.start.g, p.end.g, t), lerp(p.start.b, p.end.b, t),
          lerp(p.start.a, p.end.a, t)};
}

float ParticleEffect::sizeAt(const Particle& q) const {
  const Preset& p = settings();
  float t = q.life > 0 ? clamp01(q.age / q.life) : 1;
  // Halfway through its life, smoke is lerped to 0.75, and the particle's own factor makes that
  // 0.6 to 0.9.
  return q.size * lerp(p.sizeStart, p.sizeEnd, t);
}

}  // namespace ovr
