#include "replay/Stats.h"

#include <fstream>

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace replay {
namespace {

/// FNV-1a.
template <class T>
void Fold(std::uint64_t& hash, std::span<const T> values) {
    for (const std::byte byte : std::as_bytes(values)) hash = (hash ^ std::to_integer<unsigned>(byte)) * 0x100000001b3;
}

void FoldObjects(std::uint64_t& hash, std::span<Transform* const> transforms) {
    for (const Transform* transform : transforms) {
        const Vec3 &position = transform->LocalPosition(), &scale = transform->LocalScale();
        const Quat& rotation = transform->LocalRotation();
        const float isActive = transform->GetObject().IsActiveSelf() ? 1.0f : 0.0f;
        Fold<char>(hash, transform->GetObject().Name());
        Fold<float>(hash, std::array{isActive, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                                     rotation.w, scale.x, scale.y, scale.z});
        FoldObjects(hash, transform->Children());
    }
}

}  // namespace

void Stats::AddFrame(double milliseconds) {
    ++_frames;
    ++_frameTimes[static_cast<std::size_t>(std::min<double>(milliseconds * 1000.0, kLongestMicroseconds))];
}

void Stats::MeasureView() {
    const DrawStats view = Graphics::Get().DrawNow();
    _maxDrawCalls = std::max(_maxDrawCalls, view.drawCalls);
    _maxTriangles = std::max(_maxTriangles, view.triangles);
}

void Stats::HashWorld() {
    for (const auto& scene : Scenes::Get().Loaded()) FoldObjects(_hash, scene->Roots());
}

namespace {

/// A figure of /proc/self/status, in MiB. Not getrusage, whose figure includes what the process that started this one
/// used.
double StatusMib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0.0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024.0;
}

}  // namespace

double Stats::PeakMemoryMib() {
    return StatusMib("VmHWM:");
}

double Stats::MemoryMib() {
    return StatusMib("VmRSS:");
}

double Stats::Percentile(double share) const {
    double wanted = share * static_cast<double>(_frames);
    int microseconds = 0;
    while (microseconds < kLongestMicroseconds && (wanted -= _frameTimes[microseconds]) > 0.0) ++microseconds;
    return microseconds / 1000.0;
}

std::string Stats::ToJson() const {
    return fmt::format(R"({{
  "frames": {},
  "frame_ms_p50": {:.3f},
  "frame_ms_p99": {:.3f},
  "peak_rss_mib": {:.1f},
  "max_draw_calls": {},
  "max_triangles": {},
  "errors": {},
  "state_hash": "{:016x}"
}}
)",
                       _frames, Percentile(0.5), Percentile(0.99), PeakMemoryMib(), _maxDrawCalls, _maxTriangles,
                       _errors, _hash);
}

}  // namespace replay
