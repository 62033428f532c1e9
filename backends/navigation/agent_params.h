// Turns our agent settings into DetourCrowd's parameters. Internal to the backend.
#pragma once

#include <DetourCrowd.h>

#include <string>

#include "backends/navigation/agent_settings.h"

namespace ovr::nav {

// Empty when the settings are usable, otherwise what is wrong with them.
std::string checkAgentSettings(const AgentSettings& settings, float maxAgentRadius);

dtCrowdAgentParams agentParams(const AgentSettings& settings);

// Fills the crowd's avoidance presets 0..2 with Low, Medium and High.
void configureAvoidance(dtCrowd& crowd);

}  // namespace ovr::nav
