#include "engine/platform/AnalyticsClient.h"

#include <fstream>
#include <random>

#include "engine/Engine.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

void Append(std::string_view line) {
    const std::filesystem::path& folder = World::Current().Settings().dataFolder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream(folder / "analytics.log", std::ios::app) << line << '\n';
}

}  // namespace

void AnalyticsClient::Describe(Schema<AnalyticsClient>& schema) {
    schema.Field("trackingCode", &AnalyticsClient::_trackingCode);
}

std::string AnalyticsClient::InstallId() {
    const std::filesystem::path file = World::Current().Settings().dataFolder / "install-id";
    if (std::optional<std::string> stored = ReadFile(file)) return *stored;

    std::random_device entropy;  // not the world's stream, which is the same for everyone
    const std::string id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    ReplaceFile(file, id);
    return id;
}

void AnalyticsClient::StartSession() const {
    Append(fmt::format("start\t{}\t{}", _trackingCode, InstallId()));
}

void AnalyticsClient::StopSession() const {
    Append("stop");
}

void AnalyticsClient::LogEvent(std::string_view category, std::string_view action, std::string_view label,
                               std::int64_t value) const {
    Append(fmt::format("event\t{}\t{}\t{}\t{}", category, action, label, value));
}

}  // namespace engine
