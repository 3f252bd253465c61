#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Records usage events as tab-separated lines of "analytics.log" in the data folder, written away from the frame.
/// Nothing leaves the machine, and a failure to write is not the game's concern.
class AnalyticsClient final : public Component {
public:
    static void Describe(Schema<AnalyticsClient>& schema);

    /// A random id, made on first use and kept in the data folder. It says nothing about the device. Only the first
    /// call of a world reads the disk.
    static std::string InstallId();

    const std::string& TrackingCode() const { return _trackingCode; }
    void SetTrackingCode(std::string code) { _trackingCode = std::move(code); }

    void StartSession() const;
    void StopSession() const;
    void LogEvent(std::string_view category, std::string_view action, std::string_view label, std::int64_t value) const;

private:
    std::string _trackingCode;
};

}  // namespace engine
