/*
 * Calls Showbanner each frame; the keeper skips creation once a banner exists.
 */
#include "ads/banreAD.h"

namespace ovr {

void banreAD::onFrame() { ADbanrScript->Showbanner(); }

}  // namespace ovr
