/*
 * Copies the static health value to the slider every frame, changed or not.
 */
#include "vehicles/poweCar.h"

#include "enemies/Herth.h"

namespace ovr {

void poweCar::onFrame() { slider->setValue(Herth::m_Haelth); }

}  // namespace ovr
