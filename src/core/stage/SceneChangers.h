#pragma once

#include <string>

#include "engine/Engine.h"

namespace QZ::System {

/// Fades out with the main camera's `SimpleFader`, then changes scene.
void FadeOutToScene(std::string_view sceneName);

/// Fades the main camera out, then changes scene.
class SimpleSceneChanger : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleSceneChanger>& schema);

    /// Only the first call counts.
    void GoToNext();

private:
    std::string _sceneName;

    bool _isTransitioning = false;
};

}  // namespace QZ::System

/// Fades out and changes scene after a delay, which a click can cut short.
class NextScene : public engine::Component {
public:
    static void Describe(engine::Schema<NextScene>& schema);

    /// Starts the delay, unless it has been started.
    void GoToNext();
    bool CanSkip() const { return _canSkip; }
    void SetCanSkip(bool canSkip) { _canSkip = canSkip; }

private:
    void OnCreate() override;
    void Update() override;
    engine::Routine ChangeAfter(float delay);

    std::string _nextSceneName;
    float _delay = 3.0f;  ///< scaled seconds
    bool _autoTransition = true;
    engine::Ref<engine::Object> _camera;  ///< carries the `SimpleFader`
    bool _canSkip = true;

    engine::Routine _change;
    bool _isMoving = false;
    bool _isFading = false;
};
