#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/EloiKey.h"
#include "keys/GimmickFlagKey.h"
#include "keys/StageKey.h"
#include "keys/TreasureKey.h"

namespace engine {
class AnalyticsClient;
}

namespace QZ::System {

/// What an event is about and what happened to it. The members' names are the texts sent.
namespace AnalyticsConstParameter {

enum class EventCategory { Stage, Gimmick, Eloi, Treasure };
enum class EventAction { Clear, Release, Get };

std::string_view GetParam(EventCategory category);
std::string_view GetParam(EventAction action);

}  // namespace AnalyticsConstParameter

/// The game's one point of contact with the analytics client. The first event starts the session.
class Analytics : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<Analytics> {
public:
    /// The number in a key's name, such as 5 for `ST02_TR05`; -1 where there is none.
    static std::int64_t GetStageNumber(StageKey key);
    static std::int64_t GetEloiNumber(EloiKey key);
    static std::int64_t GetTreasureNumber(TreasureKey key);
    static std::int64_t GetGimmickNumber(GimmickFlagKey key);
    /// -1 for a text that is no decimal integer.
    static std::int64_t Parse(std::string_view text);

    void StartSession();
    void StopSession();
    /// Writes the event to the debug log and sends it. `target`, the sender, is kept for callers; the log line has
    /// no room for it.
    void LogEvent(AnalyticsConstParameter::EventCategory eventCategory,
                  AnalyticsConstParameter::EventAction eventAction, std::string_view eventLabel, std::int64_t value,
                  const engine::Object* target = nullptr);
    /// The id of this installation.
    std::string GetUniqueID() const;

private:
    void OnAwake() override;

    engine::Ref<engine::AnalyticsClient> _client;
};

}  // namespace QZ::System
