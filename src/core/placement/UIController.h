#pragma once

#include "foundation/singletons/SingletonMonoBehavior.h"

namespace QZ::UI {

/// Keeps its object at the main camera, and optionally turned like another.
class UIControllerAdjuster : public engine::Component {
public:
    static void Describe(engine::Schema<UIControllerAdjuster>& schema);

private:
    void Update() override;

    bool _enableRotation = false;
    engine::Ref<engine::Transform> _syncRotTarget;
};

/// Shows and hides the model of the controller, if the scenes have one.
class UIControllerManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<UIControllerManager> {
public:
    static void Describe(engine::Schema<UIControllerManager>& schema);

    void ActivateController() { SetActive(_controller, true); }
    void DeactivateController() { SetActive(_controller, false); }
    /// Looks for the model again. Nothing calls this by itself.
    void OnSceneLoaded();

private:
    void OnAwake() override { OnSceneLoaded(); }

    engine::Ref<engine::Object> _controller;
};

}  // namespace QZ::UI
