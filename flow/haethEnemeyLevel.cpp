#include "flow/haethEnemeyLevel.h"

#include <array>

#include "flow/LevelManeger.h"

namespace ovr {

void haethEnemeyLevel::onFirstFrame() {
  // Levels 11 to 20 are the first ten again with tougher enemies.
  static constexpr std::array<float, 10> kLateLevelHealth = {52, 55, 62, 66, 71, 78, 85, 93, 99, 600};
  m_heathEnemy = heathEnemy;
  int index = LevelManeger::LevelF;
  if (index >= 10 && index <= 19) m_heathEnemy = kLateLevelHealth[static_cast<size_t>(index - 10)];
}

}  // namespace ovr
