#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace QZ::Gimmick {

/// A vector as records keep it.
struct StoreVector3 {
    StoreVector3() = default;
    StoreVector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    StoreVector3(const engine::Vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    operator engine::Vec3() const { return {x, y, z}; }
    std::string ToString() const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// A rotation as records keep it.
struct StoreQuaternion {
    StoreQuaternion() = default;
    StoreQuaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    StoreQuaternion(const engine::Quat& rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}

    operator engine::Quat() const { return {w, x, y, z}; }
    std::string ToString() const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

/// The state of one object, kept while its scene is away. Each kind of store fills only what it uses.
struct TempStoreData {
    std::optional<StoreVector3> Position;     ///< in the world
    std::optional<StoreQuaternion> Rotation;  ///< in the world
    std::optional<StoreVector3> Scale;        ///< local
    bool Active = false;
    std::any UserData;
};

}  // namespace QZ::Gimmick
