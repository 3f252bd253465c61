/*
 * Gathers what a run costs and prints it as one JSON object. AddFrame sorts frame times into
 * buckets one microsecond wide, from which Percentile reads p50 and p99 when ToJson runs.
 * MeasureView keeps the heaviest view and stamps it with the frame count that AddFrame has
 * reached, so the order of the two calls decides the number reported. HashWorld carries one hash
 * on from call to call, so it depends on how often and when the world is hashed.
 */
#include "replay/Stats.h"

#include <fstream>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace replay {
namespace {

/// FNV-1a.
template <class T>
void Fold(std::uint64_t& hash, std::span<const T> values) {
    // The product wraps modulo 2^64, as unsigned arithmetic does. Floats go in as raw bytes, so
    // 0.0 and -0.0 give different hashes.
    for (const std::byte byte : std::as_bytes(values)) hash = (hash ^ std::to_integer<unsigned>(byte)) * 0x100000001b3;
}

// Goes depth first, parent before children, so the order of siblings counts. Inactive objects are
// folded too, with 0 as their first number.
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

void Stats::AddFrame(double milliseconds, std::string_view place, bool isLoading) {
    ++_frames;
    // 16.7 ms lands in bucket 16700; 50 ms and anything longer share the last one, which is why
    // the table has one entry more than kLongestMicroseconds.
    ++_frameTimes[static_cast<std::size_t>(std::min<double>(milliseconds * 1000.0, kLongestMicroseconds))];
    if (!isLoading && milliseconds > _worstSteadyMs) {
        _worstSteadyMs = milliseconds;
        _worstSteadyPlace = place;
        _worstSteadyFrame = _frames;
    }
}

void Stats::MeasureView(std::string_view place) {
    const DrawStats view = Graphics::Get().DrawNow();
    if (view.drawCalls > _maxDrawCalls) {
        _maxDrawCalls = view.drawCalls;
        _maxDrawCallsPlace = place;
    }
    if (view.triangles > _maxTriangles) {
        _maxTriangles = view.triangles;
        _maxTrianglesPlace = place;
        _maxTrianglesFrame = _frames;
        if (const Camera* eye = Camera::Main()) _maxTrianglesEye = eye->GetTransform().Position();
    }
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
        // The number is the word right after the field's name. A field that is not there leaves 0.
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
    // With frames of 1, 2, 3 and 4 ms and a share of 0.5, wanted starts at 2, falls to 1 at bucket
    // 1000 and to 0 at bucket 2000, which gives 2.0 ms. Without frames it is 0 at once, and so is
    // the result.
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
  "worst_steady_frame_ms": {:.3f},
  "worst_steady_frame": {},
  "worst_steady_place": "{}",
  "peak_rss_mib": {:.1f},
  "max_draw_calls": {},
  "max_draw_calls_place": "{}",
  "max_triangles": {},
  "max_triangles_place": "{}",
  "max_triangles_frame": {},
  "max_triangles_eye": [{:.1f}, {:.1f}, {:.1f}],
  "errors": {},
  "state_hash": "{:016x}"
}}
)",
                       _frames, Percentile(0.5), Percentile(0.99), _worstSteadyMs, _worstSteadyFrame, _worstSteadyPlace,
                       PeakMemoryMib(), _maxDrawCalls, _maxDrawCallsPlace, _maxTriangles, _maxTrianglesPlace,
                       _maxTrianglesFrame, _maxTrianglesEye.x, _maxTrianglesEye.y, _maxTrianglesEye.z, _errors, _hash);
}

}  // namespace replay
