// The game's globals, all in one list: each is a static member of its owning
// class, registered here under its qualified name so the runner can read and
// set it and tests can reset every one to its value of a fresh process.
#pragma once

namespace ovr {

class Registry;

void registerGlobals(Registry& registry);

}  // namespace ovr
