/*
 * Turns sessions and events into lines of one log, which FileQueue's thread appends in the order
 * they were queued. The install id is shared through a service of the world and is sought in
 * memory first, then on disk, and is otherwise made.
 */
#include "engine/platform/AnalyticsClient.h"

#include <random>

#include "engine/Engine.h"
#include "engine/platform/FileQueue.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// The world's install id, once it has been read or made.
struct InstallIdentity {
    std::string id;
};

void Append(std::string line) {
    FileQueue::Get().Append(World::Current().Settings().dataFolder / "analytics.log", std::move(line),
                            FileQueue::Failure::Ignore);
}

}  // namespace

void AnalyticsClient::Describe(Schema<AnalyticsClient>& schema) {
    schema.Field("trackingCode", &AnalyticsClient::_trackingCode);
}

std::string AnalyticsClient::InstallId() {
    std::string& id = Service<InstallIdentity>().id;
    if (!id.empty()) return id;
    const std::filesystem::path file = World::Current().Settings().dataFolder / "install-id";
    // An empty file counts as no id, so it is replaced by a new one.
    if (std::optional<std::string> stored = ReadFile(file); stored && !stored->empty()) return id = *std::move(stored);

    std::random_device entropy;  // not the world's stream, which is the same for everyone
    // Each draw is padded to eight digits, so 0x1f becomes 0000001f and the id has 16 digits.
    id = fmt::format("{:08x}{:08x}", entropy(), entropy());
    // The id already holds in memory, so a failed write only means that a later world may make
    // another.
    FileQueue::Get().Replace(file, id, FileQueue::Failure::Ignore);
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
