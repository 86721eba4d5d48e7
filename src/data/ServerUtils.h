#pragma once

#include <string>

#include "services/CloudQuery.h"

namespace services {
class Analytics;
class CloudBackend;
struct CloudResult;
}  // namespace services
class GameState;
class PrefUtils;

// The player's progress to the cloud (one "userrecord" per device, and the same counters as an
// analytics event) and the query for the news items.
class ServerUtils {
  public:
    static inline const std::string USER_RECORD_CLASS = "userrecord";
    static inline const std::string USER_RECORD_EVENT = "UserRecord";

    // Fire and forget: the answer only logs and, on success, keeps the record's id.
    static void postUserRecord(GameState& state, services::CloudBackend* backend,
                               services::Analytics* analytics);
    static std::string getChapterResultString(GameState& state);
    static services::CloudQuery createTopicQuery(GameState& state);
    // "Android" on Android, "IPhonePlayer" on iOS, the platform's own name elsewhere.
    static std::string osName();

  private:
    static void recordSent(PrefUtils& prefs, const services::CloudResult& r,
                           const std::string& sentId);
};
