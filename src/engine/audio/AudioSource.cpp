/*
 * Keeps the playback state of one source and computes how loud it is. `Play` and `Stop` only set
 * state and never touch the device: the audio system picks up the changes on its next run, starts
 * or stops the voice, and then moves the time on with `Advance`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::_clip)
        .Field("output", &AudioSource::_output)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Field("spatialBlend", &AudioSource::_spatialBlend)
        .Field("rolloff", &AudioSource::_rolloff)
        .Field("rolloffCurve", &AudioSource::_rolloffCurve)
        .Field("minDistance", &AudioSource::_minDistance)
        .Field("maxDistance", &AudioSource::_maxDistance)
        .Field("dopplerLevel", &AudioSource::_dopplerLevel)
        .Field("bypassReverbZones", &AudioSource::_bypassReverbZones)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnCreate() {
    if (!_output.empty() && Output() == nullptr) ReportError(fmt::format("the mixer has no group \"{}\"", _output));
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::Play() {
    if (_clip == nullptr || !IsActiveAndEnabled()) return;
    // A time from `SetPlayTime` serves for one `Play`; the next starts at 0 unless a time is set
    // again.
    if (!std::exchange(_wasTimeSet, false)) _time = 0.0f;
    _isPlaying = true;
    _needsRestart = true;
    Service<AudioSystem>().Add(*this);
}

void AudioSource::Stop() {
    _isPlaying = false;
    _wasTimeSet = false;
    _time = 0.0f;
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // `Stop` also drops a time that was set, so for a new clip call `SetPlayTime` after this.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetPlayTime(float seconds) {
    _time = Clamp(seconds, 0.0f, _clip != nullptr ? _clip->Length() : 0.0f);
    _wasTimeSet = true;
    _needsRestart = true;
}

const MixerGroup* AudioSource::Output() const {
    const AudioMixer& mixer = Service<AudioMixer>();
    return _output.empty() ? mixer.Root() : mixer.FindGroup(_output);
}

float AudioSource::GainAt(const Vec3& listener) const {
    const MixerGroup* group = Output();
    const float attenuation = Attenuation(Distance(listener, GetTransform().Position()));
    // The blend mixes full level with the attenuated one: volume 0.8, attenuation 0.5 and blend
    // 0.5 give 0.8 * 0.75 = 0.6 before the group's gain.
    return _volume * Lerp(1.0f, attenuation, _spatialBlend) * (group != nullptr ? group->Gain() : 1.0f);
}

float AudioSource::Attenuation(float distance) const {
    if (_rolloff == Rolloff::Custom) return Clamp01(_rolloffCurve.Evaluate(InverseLerp(0.0f, _maxDistance, distance)));
    if (distance <= _minDistance) return 1.0f;
    // With distances 1 and 500, a listener at 4 hears 1/4, and one at 1000 still hears 1/500. The
    // inner `max` keeps the result from exceeding 1 if the maximum is set below the minimum.
    if (_rolloff == Rolloff::Inverse) return _minDistance / std::min(distance, std::max(_maxDistance, _minDistance));
    return distance >= _maxDistance ? 0.0f : InverseLerp(_maxDistance, _minDistance, distance);
}

void AudioSource::Advance(float seconds) {
    // A jump made during play has been taken up by now. Left set, the flag would make a later
    // `Play` go on from the current time instead of the beginning.
    _wasTimeSet = false;
    _time += seconds;
    // The clip is not null here: `Play` demands one, and `SetClip` stops the source when the clip
    // changes.
    if (_time < _clip->Length()) return;
    if (_loop) {
        _time = Repeat(_time, _clip->Length());
    } else {
        Stop();
    }
}

}  // namespace engine
