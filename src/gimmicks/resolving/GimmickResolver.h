#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gimmicks/animation/AnimInfo.h"

namespace QZ::Gimmick::Resolver {

/// Puts one piece of a puzzle that was solved earlier straight into its solved state.
class IGimmickResolver {
public:
    virtual engine::Transform& CachedTrans() const = 0;
    /// Can come before the component has been created.
    virtual void Resolve() = 0;

protected:
    ~IGimmickResolver() = default;
};

/// Base of the resolvers. Once one has resolved, it does so again whenever it is switched on.
class GimmickResolver : public engine::Component, public IGimmickResolver {
public:
    engine::Transform& CachedTrans() const override { return GetTransform(); }
    void Resolve() override { _needsResolveAgain = true; }

protected:
    void OnEnable() override;

private:
    bool _needsResolveAgain = false;
};

/// Raises an event.
class GimmickActionResolver : public GimmickResolver {
public:
    static void Describe(engine::Schema<GimmickActionResolver>& schema);

    void Resolve() override;

    engine::Signal<> OnResolved;
};

/// Jumps an animator to the end of a state, and may then set one of its parameters.
class GimmickAnimationResolver : public GimmickResolver {
public:
    static void Describe(engine::Schema<GimmickAnimationResolver>& schema);

    void Resolve() override;
    std::span<const std::string> AnimatorStateList() const { return _animatorStateList; }

    int AnimationState = 0;  ///< an index into the list

private:
    engine::Ref<engine::Animator> _targetAnimator;
    std::optional<AnimInfo> _animInfo;
    std::vector<std::string> _animatorStateList;
};

/// Switches some components off.
class GimmickHideComponentResolver : public GimmickResolver {
public:
    static void Describe(engine::Schema<GimmickHideComponentResolver>& schema);

    void Resolve() override;

private:
    std::vector<engine::Ref<engine::Component>> _targetComponents;
};

/// Deactivates its object.
class GimmickHideResolver : public GimmickResolver {
public:
    void Resolve() override;
};

/// Gives its object another local pose.
class GimmickTransformResolver : public GimmickResolver {
public:
    static void Describe(engine::Schema<GimmickTransformResolver>& schema);

    void Resolve() override;
    /// Makes the present pose the solved one.
    void CopyCurrentTrans();

private:
    bool _resolvePosition = false;
    engine::Vec3 _position;
    bool _resolveRotation = false;
    engine::Vec3 _rotation;  ///< Euler angles
    bool _resolveScale = false;
    engine::Vec3 _scale = engine::kOne;
};

}  // namespace QZ::Gimmick::Resolver
