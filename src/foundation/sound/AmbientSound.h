#pragma once

#include <vector>

#include "engine/Engine.h"
#include "keys/SoundKey.h"

namespace Tuvesk::Vuvorire::Sound {

class SystemSoundSetting;

/// One ambient loop at one place.
struct AmbientSound {
    static void Describe(engine::Schema<AmbientSound>& schema);

    ::SoundKey SoundKey = ::SoundKey::NoSet;
    float Volume = 0.0f;  ///< 0 stands for the sound row's own.
    engine::Vec3 SourcePos;
    int AmbientSoundSourceId = 0;  ///< Of the `AmbientSoundSource` that it was made from.
    int ParameterID = 0;           ///< Its position in the stage's `AmbientSoundData`.
};

/// The ambient loops of one stage, in groups that move points switch between. Copy the asset to edit it.
class AmbientSoundData {
public:
    struct Parameter {
        static void Describe(engine::Schema<Parameter>& schema);

        int InteractiveAmbientSoundID = 0;  ///< The group.
        bool IsDirty = false;               ///< Edited since the file was written.
        Sound::AmbientSound AmbientSound;
    };

    static void Describe(engine::Schema<AmbientSoundData>& schema);

    const std::vector<Parameter>& ParameterList() const { return _paramterList; }
    std::vector<Parameter>& ParameterList() { return _paramterList; }
    /// Appends an entry.
    void SetParameter(const Parameter& param) { _paramterList.push_back(param); }
    /// Copies the volume into the first entry of the same group and key. Throws when there is none.
    void ReplaceParameter(const Parameter& newParam);

private:
    std::vector<Parameter> _paramterList;
};

/// Marks the place of an ambient loop in a scene, for whoever edits the stage's `AmbientSoundData`.
class AmbientSoundSource : public engine::Component {
public:
    static void Describe(engine::Schema<AmbientSoundSource>& schema);

    SoundKey AmbientSoundKey() const { return _ambeitnSoundKey; }
    int ID() const { return _id; }
    void SetId(int id) { _id = id; }
    /// The game's own, unless the scene gave another.
    const engine::Asset<SystemSoundSetting>& GetSystemSoundSetting();

private:
    SoundKey _ambeitnSoundKey = SoundKey::NoSet;
    int _id = 0;
    bool _enableOverrideMaxDistance = false;
    float _overrideMaxDistance = 0.0f;
    bool _enableOverrideMaxVolume = false;
    float _overrideMaxVolume = 1.0f;
    bool _enableDebugView = false;
    engine::Asset<SystemSoundSetting> _systemSoundSetting;
};

}  // namespace Tuvesk::Vuvorire::Sound
