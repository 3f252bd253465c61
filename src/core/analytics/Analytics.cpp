/*
 * Sends game events to the analytics client and reads numbers out of the names of keys. OnAwake
 * fetches the client, gives it a tracking code if it has none and starts the session;
 * StartSession, StopSession and LogEvent use that client, so OnAwake must have run before them.
 * The static number methods need no instance: they cut digits out of a name and pass them to
 * Parse.
 */
#include "core/analytics/Analytics.h"

#include <charconv>

#include "engine/platform/AnalyticsClient.h"
#include "foundation/tables/DefaultParam.h"
#include "foundation/utility/ObjectExtensions.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension;

namespace QZ::System {
namespace {

constexpr std::int64_t kNoNumber = -1;

/// The analytics settings that are content.
struct AnalyticsParam : DefaultParam {
    static void Describe(Schema<AnalyticsParam>& schema) {
        schema.Field("AndroidTrackingCode", &AnalyticsParam::AndroidTrackingCode);
    }

    std::string AndroidTrackingCode;
};

/// Two digits after two letters, as in "ST03".
std::int64_t NumberAfterPrefix(std::string_view code) {
    // Takes at most two characters, so "TR123" would give 12. A code shorter than two characters
    // makes substr throw std::out_of_range.
    return Analytics::Parse(code.substr(2, 2));
}

std::int64_t NumberAfterStage(std::string_view keyName) {
    // For "ST02_TR05" the separator is at 4, the rest is "TR05" and the result is 5.
    const std::size_t separator = keyName.find('_');
    return separator == std::string_view::npos ? kNoNumber : NumberAfterPrefix(keyName.substr(separator + 1));
}

}  // namespace

std::string_view AnalyticsConstParameter::GetParam(EventCategory category) {
    return EnumName(category);
}

std::string_view AnalyticsConstParameter::GetParam(EventAction action) {
    return EnumName(action);
}

std::int64_t Analytics::GetStageNumber(StageKey key) {
    const std::string_view name = EnumName(key);
    // "ST03" gives 3. A name without the prefix gives -1 at once, without an entry in the log from
    // Parse.
    return name.starts_with("ST") ? NumberAfterPrefix(name) : kNoNumber;
}

std::int64_t Analytics::GetEloiNumber(EloiKey key) {
    return NumberAfterStage(EnumName(key));
}

std::int64_t Analytics::GetTreasureNumber(TreasureKey key) {
    return NumberAfterStage(EnumName(key));
}

std::int64_t Analytics::GetGimmickNumber(GimmickFlagKey key) {
    return NumberAfterStage(EnumName(key));
}

std::int64_t Analytics::Parse(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be one number: "5a" stops early, an empty text holds no digits and a
    // value beyond 64 bits is out of range, so all three give -1.
    if (error == std::errc() && end == text.end()) return number;
    Log::Info("Error occued at [{}] not a 64-bit integer", text);
    return kNoNumber;
}

void Analytics::OnAwake() {
    _client = &GameObjectExtension::EnsureComponent<AnalyticsClient>(GetObject());
    const auto param = DefaultParamUtility::LoadParam<AnalyticsParam>(DefaultParamConst::DefaultParams_AnalyticsParam);
    // A code already set on the client wins over the content's. This comes before StartSession, so
    // that the session begins with the code in place.
    if (param && _client->TrackingCode().empty()) _client->SetTrackingCode(param->AndroidTrackingCode);
    StartSession();
    Log::Info("[UniqueID] {}", GetUniqueID());
}

void Analytics::StartSession() {
    _client->StartSession();
}

void Analytics::StopSession() {
    _client->StopSession();
}

void Analytics::LogEvent(AnalyticsConstParameter::EventCategory eventCategory,
                         AnalyticsConstParameter::EventAction eventAction, std::string_view eventLabel,
                         std::int64_t value, const Object* target) {
    const std::string_view category = GetParam(eventCategory);
    const std::string_view action = GetParam(eventAction);
    // The debug log has no context object to point at, so the sender is not written.
    (void)target;
    Log::Info("[{}] Category: {}, Action: {}, value: {}", eventLabel, category, action, value);
    _client->LogEvent(category, action, eventLabel, value);
}

std::string Analytics::GetUniqueID() const {
    return AnalyticsClient::InstallId();
}

}  // namespace QZ::System
