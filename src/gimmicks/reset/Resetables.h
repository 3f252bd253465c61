#pragma once

#include "engine/Engine.h"

namespace QZ::Gimmick {

/// A piece of a puzzle that a time-back can put back as it was.
class IResetable {
public:
    virtual void Reset() = 0;

protected:
    ~IResetable() = default;
};

/// Resets every active piece on and below its object.
class Resetee : public engine::Component {
public:
    static void Describe(engine::Schema<Resetee>& schema);

    void DoReset() const;
};

/// Fires the trigger "reset" of the animator on its object, if there is one.
class AnimatorResetable : public engine::Component, public IResetable {
public:
    void Reset() override;
};

/// Makes the event collider on its object forget its contacts.
class GimmickEventResetable : public engine::Component, public IResetable {
public:
    void Reset() override;
};

enum class ResetType { Position = 1, Rotation = 2, Scale = 4 };

/// Returns its object to the pose it was created in.
class TransformResetable : public engine::Component, public IResetable {
public:
    static void Describe(engine::Schema<TransformResetable>& schema);

    void Reset() override;

private:
    void OnCreate() override;
    bool Resets(ResetType type) const;

    std::vector<ResetType> _resetType{ResetType::Position, ResetType::Rotation, ResetType::Scale};

    engine::Vec3 _originalPosition;  ///< in the world
    engine::Quat _originalRotation;  ///< in the world
    engine::Vec3 _originalScale;     ///< local
};

}  // namespace QZ::Gimmick
