#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/interaction/IBiteHandler.h"
#include "core/store/TempStoreBase.h"

namespace engine {
class Animator;
}

namespace QZ::Gimmick {

/// Keeps whether an object is switched on.
class StoreActive : public TempStoreBase {
public:
    TempStoreData GetStoreData() override;
    void Restore(const TempStoreData& data) override;
};

/// Keeps one of an animator's states, and comes back at that state's end.
class StoreAnimation : public TempStoreBase {
public:
    static void Describe(engine::Schema<StoreAnimation>& schema);

    TempStoreData GetStoreData() override;
    void Restore(const TempStoreData& data) override;
    std::span<const std::string> AnimatorStateList() const { return _animatorStateList; }

    int AnimationState = 0;  ///< an index into the list

private:
    engine::Ref<engine::Animator> _targetAnimator;
    std::vector<std::string> _animatorStateList;
};

/// Keeps an object's pose.
class StoreTransform : public TempStoreBase {
public:
    TempStoreData GetStoreData() override;
    void Restore(const TempStoreData& data) override;
};

/// Beside a bite target: keeps the pose of the outermost body that it is part of, once that has been bitten.
class BiteStoreTransform : public StoreTransform, public Action::Events::IBiteHandler {
public:
    engine::Transform& Target() const override;
    void OnBiteEnd(Action::IBiteInteraction&) override { SetNeedsStore(true); }
};

/// Keeps a body's pose, and restores it a few frames after the load, when its joints have taken hold.
class StorePhysics : public StoreTransform {
public:
    static void Describe(engine::Schema<StorePhysics>& schema);

    TempStoreData GetStoreData() override;
    void Restore(const TempStoreData& data) override;

private:
    void Update() override;

    int _limit = 5;  ///< the first restore comes in frame `_limit` + 2

    std::optional<TempStoreData> _pendingStoreData;
    int _count = 0;
    bool _signal = false;  ///< the wait is over, and restores apply at once
};

/// Beside a bite target: marks other stores when the snake lets go of it.
class StoreTransformLauncher : public engine::Component, public Action::Events::IBiteHandler {
public:
    static void Describe(engine::Schema<StoreTransformLauncher>& schema);

    void Store() const;
    void OnBiteEnd(Action::IBiteInteraction&) override { Store(); }

private:
    std::vector<engine::Ref<TempStoreBase>> _tempStores;
};

/// Makes a fresh start: forgets where things were left, and where the player was.
class TempStoreReseter : public engine::Component {
private:
    void Start() override;
};

}  // namespace QZ::Gimmick
