/*
 * Spawns the player picked by NumberPlayer at the position and rotation of the level's slot.
 */
#include "flow/playerLevel.h"

#include "flow/LevelManeger.h"
#include "flow/level_slots.h"
#include "platform/engine.h"

namespace ovr {

void playerLevel::onAlive() {
  LevelSlot s = levelSlot(SlotColumn::SpawnPoint, LevelManeger::LevelF, LevelManeger::SponActvete, engine().store());
  // A level index outside 0 to 19 spawns no one.
  if (s.slot < 0) return;
  Object& player = *Player[static_cast<size_t>(NumberPlayer)];
  const Transform& point = playerPoint[static_cast<size_t>(s.slot)]->transform();
  engine().spawn(player, point.position(), point.rotation());
}

}  // namespace ovr
