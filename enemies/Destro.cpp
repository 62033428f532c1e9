/*
 * Repeats the timed removal request every frame, while a matching contact asks for removal with no
 * delay.
 */
#include "enemies/Destro.h"

#include <string_view>

#include "platform/engine.h"

namespace ovr {
namespace {

constexpr std::string_view kEnderTag = "tovu";

}  // namespace

void Destro::onFrame() { engine().remove(object(), Damege); }

void Destro::onContactBegin(const Contact& contact) {
  // A contact may come without an object, so that is tested before the tag.
  if (!contact.otherObject || !contact.otherObject->compareTag(kEnderTag)) return;
  object().setActive(false);
  engine().remove(object());
}

}  // namespace ovr
