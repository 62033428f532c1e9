// Developer settings of this run, offered as an engine service
// (engine().service<DeveloperSettings>(); none means every setting is off).
// The headless runner turns them on; the player's window build keeps them
// off unless started with --dev-keys.
#pragma once

namespace ovr {

struct DeveloperSettings {
  // Keyboard shortcuts meant for developers only, such as wiping the store
  // from the shop. On a desktop keyboard some of them sit on game keys.
  bool devKeys = false;
};

}  // namespace ovr
