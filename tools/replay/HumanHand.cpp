#include "replay/HumanHand.h"

using namespace engine;

namespace replay {
namespace {

// A hand brought to a point by eye lands a degree or two off it, and further the further it went.
constexpr float kSteadyMiss = 1.5f;  ///< degrees
constexpr float kMissPerDegree = 0.08f;
constexpr float kWidestMiss = 4.0f;  ///< degrees
// The same movement made again takes a quarter longer or shorter.
constexpr float kPaceSpread = 0.25f;
// A wrist turns on an arc, so a long swing bows aside by up to a tenth of its length.
constexpr float kBowPerDegree = 0.1f;
constexpr float kWidestBow = 4.0f;  ///< degrees
// A held-out hand shakes some ten times a second, by a few tenths of a degree.
constexpr float kTremor = 0.3f;  ///< degrees
constexpr float kShakesPerSecond = 10.0f;
// A point chosen on a thing lies within a third of the way to its edge, and not far from where it was meant.
constexpr float kOffCentre = 0.3f;
constexpr float kFurthestOff = 0.2f;  ///< metres on each axis
// Counting a wait in one's head is off by a fifth either way.
constexpr float kPatienceSpread = 0.2f;

}  // namespace

float HumanHand::Swerve::At(float progress) const {
    const float hump = std::sin(kPi * progress);
    return hump * (bow + tremor * std::sin(2.0f * kPi * shakes * progress + phase));
}

Vec2 HumanHand::Miss(float length) {
    return _random.InsideUnitCircle() * std::min(kSteadyMiss + kMissPerDegree * length, kWidestMiss);
}

float HumanHand::Pace() {
    return _random.Range(1.0f - kPaceSpread, 1.0f + kPaceSpread);
}

HumanHand::Swerve HumanHand::Bend(float length, float seconds) {
    const float bow = std::min(kBowPerDegree * length, kWidestBow);
    return {.bow = _random.Range(-bow, bow),
            .tremor = _random.Range(0.0f, kTremor),
            .shakes = kShakesPerSecond * seconds * _random.Range(0.8f, 1.2f),
            .phase = _random.Range(0.0f, 2.0f * kPi)};
}

Vec3 HumanHand::OffCentre(const Vec3& extents) {
    const Vec3 unit(_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f));
    return glm::min(extents * kOffCentre, Vec3(kFurthestOff)) * unit;
}

float HumanHand::Patience() {
    return _random.Range(1.0f - kPatienceSpread, 1.0f + kPatienceSpread);
}

}  // namespace replay
