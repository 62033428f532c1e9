// The best results of the menu's modes, kept in the settings store under keys
// of their own ("TownBestTime", "FlightBestTime"): the shortest time, in
// seconds, in which a mode was won. A key that is missing means "not won yet".
#pragma once

#include <string>
#include <string_view>

namespace ovr {

class SettingsStore;

// Stores `seconds` as the best when there is none yet or it beats the one kept;
// true when it does. A time that is not a positive finite number is refused.
bool keepBestTime(SettingsStore& store, std::string_view key, float seconds);

// The best kept under `key`; 0 when there is none (or the stored value is not a usable time).
float bestTime(const SettingsStore& store, std::string_view key);

// Pays a mode's reward into the wallet (`Cash.CashF`) and stores it under "CashF" at once.
void payIntoWallet(SettingsStore& store, float cash);

// "m:ss", whole seconds rounded down: 134.7 s reads "2:14".
std::string clockText(float seconds);

// Cash as the wallet shows it: "$" and the whole amount.
std::string cashText(float cash);

}  // namespace ovr
