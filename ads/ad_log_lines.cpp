/*
 * Builds the reward text and the default handlers that the advert components share.
 */
#include "ads/ad_log_lines.h"

#include "platform/number_format.h"

namespace ovr::adlog {

std::string rewardLine(const char* prefix, float amount, const std::string& type) {
  return prefix + formatNumber(amount) + " " + type;
}

AdEvents loggingAdEvents(DebugLog& log) {
  AdEvents e;
  // The handlers hold the log by reference, so it must outlive whatever they are subscribed to.
  e.loaded = [&log] { log.line(kAdLoaded); };
  e.failedToLoad = [&log](const std::string& message) { log.line(kAdFailedToLoad + message); };
  e.opening = [&log] { log.line(kAdOpened); };
  e.closed = [&log] { log.line(kAdClosed); };
  e.leavingApplication = [&log] { log.line(kAdLeavingApplication); };
  return e;
}

}  // namespace ovr::adlog
