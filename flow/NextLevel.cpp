/*
 * Starts a loading routine for "Scene" with no bar or label.
 */
#include "flow/NextLevel.h"

#include "flow/loading_routine.h"

namespace ovr {

void NextLevel::NextLevelButten() { engine().startRoutine(*this, loadingRoutine(engine(), "Scene", std::nullopt, {})); }

}  // namespace ovr
