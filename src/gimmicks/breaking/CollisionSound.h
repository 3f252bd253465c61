/*
 * Declares the component that turns collisions into sounds, with its limits and keys open to
 * change while it runs. The pattern decides which settings are read: the single limit and key, or
 * the three graded ones. A collision is weighed against these, checked for muting and sounded at
 * most once.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "keys/SoundKey.h"

namespace QZ::Gimmick {
class Breakable;
}

namespace QZ::Sound {

enum class SoundPatternType { Single, Triple };

/// Makes a body sound its knocks: with one sound, or with one of three by how hard they are. Every threshold is a
/// squared speed.
class CollisionSound : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<CollisionSound>& schema);

    SoundPatternType GetSoundPatternType() const { return _soundPatternType; }
    // Leaves the other pattern's settings in place, so switching back finds them as they were.
    void SetSoundPatternType(SoundPatternType value) { _soundPatternType = value; }
    float Threshold() const { return _threshold; }
    // Takes a squared speed: for sounds above 2 units a second, pass 4.
    void SetThreshold(float value) { _threshold = value; }
    SoundKey GetSoundKey() const { return _soundKey; }
    void SetSoundKey(SoundKey value) { _soundKey = value; }
    float SmallThreshold() const { return _smallThreshold; }
    // Stored as given; small, middle and large must rise in that order for each sound to have its
    // range.
    void SetSmallThreshold(float value) { _smallThreshold = value; }
    float MiddleThreshold() const { return _middleThreshold; }
    void SetMiddleThreshold(float value) { _middleThreshold = value; }
    float LargeThreshold() const { return _largeThreshold; }
    void SetLargeThreshold(float value) { _largeThreshold = value; }
    SoundKey SmallSoundKey() const { return _smallSoundKey; }
    void SetSmallSoundKey(SoundKey value) { _smallSoundKey = value; }
    SoundKey MiddleSoundKey() const { return _middleSoundKey; }
    void SetMiddleSoundKey(SoundKey value) { _middleSoundKey = value; }
    SoundKey LargeSoundKey() const { return _largeSoundKey; }
    void SetLargeSoundKey(SoundKey value) { _largeSoundKey = value; }

    /// Which of the three sounds goes with a squared speed; `NoSet` below the small threshold.
    SoundKey GetCollisionSoundKey(float force) const;

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool IsMuted(const engine::Object& other) const;

    SoundPatternType _soundPatternType = SoundPatternType::Single;
    float _threshold = 3.0f;
    SoundKey _soundKey = SoundKey::NoSet;
    float _smallThreshold = 10.0f;
    float _middleThreshold = 20.0f;
    // The large sound starts at this value itself, about 5.48 units a second.
    float _largeThreshold = 30.0f;
    SoundKey _smallSoundKey = SoundKey::NoSet;
    SoundKey _middleSoundKey = SoundKey::NoSet;
    SoundKey _largeSoundKey = SoundKey::NoSet;

    // Looked up once in Start; null on a body without a Breakable.
    engine::Ref<Gimmick::Breakable> _breakable;
};

}  // namespace QZ::Sound
