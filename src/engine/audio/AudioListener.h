#pragma once

#include "engine/Engine.h"

namespace engine {

/// The ears, usually on the camera. The one enabled last is used; with none, they stay where they were.
class AudioListener final : public Component {
public:
    static constexpr int kActivationOrder = -10;

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class ReverbPreset { Off, Room, Hall, Cave, Forest, Mountains };

/// A sphere in which the listener hears an echo.
class ReverbZone final : public Component {
public:
    static constexpr int kActivationOrder = -10;

    static void Describe(Schema<ReverbZone>& schema);

    ReverbPreset Preset() const { return _preset; }
    /// 1 within the minimum distance, falling to 0 at the maximum.
    float WeightAt(const Vec3& listener) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ReverbPreset _preset = ReverbPreset::Room;
    float _minDistance = 10.0f;
    float _maxDistance = 15.0f;
};

}  // namespace engine
