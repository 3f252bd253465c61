#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

/// How a positioned sound gets quieter with distance.
enum class Rolloff {
    Inverse,  ///< Halves with each doubling of the minimum distance, and no further beyond the maximum.
    Linear,   ///< From full at the minimum distance to silence at the maximum.
    Custom,   ///< By a curve over distance / maximum distance.
};

/// Plays one clip at a time, from its object's place. It keeps time by the unscaled game clock, so it behaves the same
/// with no sound device. It stops when it is disabled or deactivated.
class AudioSource final : public Component {
public:
    static constexpr int kActivationOrder = -10;

    static void Describe(Schema<AudioSource>& schema);

    /// Starts at the time last given to `SetPlayTime`, else from the beginning, also when it is playing already.
    /// Does nothing without a clip or while inactive.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);
    /// Seconds into the clip.
    float PlayTime() const { return _time; }
    void SetPlayTime(float seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    const MixerGroup* Output() const;
    void SetOutput(const MixerGroup* group) { _output = group != nullptr ? group->name : std::string(); }

    /// 0 is heard alike everywhere, 1 comes from the object.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = Clamp01(blend); }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    void SetRolloff(Rolloff rolloff) { _rolloff = rolloff; }
    /// For `Rolloff::Custom`.
    void SetRolloffCurve(Curve curve) { _rolloffCurve = std::move(curve); }
    /// How much the object's own speed toward the listener bends the pitch.
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }
    bool BypassesReverbZones() const { return _bypassReverbZones; }
    void SetBypassReverbZones(bool bypass) { _bypassReverbZones = bypass; }

    /// The factor that its volume, its mixer group and the distance give for a listener at this place.
    float GainAt(const Vec3& listener) const;

private:
    friend class AudioSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float seconds);
    float Attenuation(float distance) const;

    Asset<AudioClip> _clip;
    std::string _output;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    float _spatialBlend = 0.0f;
    Rolloff _rolloff = Rolloff::Inverse;
    Curve _rolloffCurve;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    float _dopplerLevel = 0.0f;
    bool _bypassReverbZones = false;

    float _time = 0.0f;
    bool _isPlaying = false;
    bool _wasTimeSet = false;
    bool _needsRestart = false;  ///< The device has yet to jump to `_time`.
};

}  // namespace engine
