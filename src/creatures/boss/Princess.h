#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Body;
class ParticleSystem;
}  // namespace engine

namespace QZ::Gimmick {
class ConnectableEventNotificator;
}

namespace QZ::Pelmu {
class StagePrincessEroiBehavior;
}

namespace QZ::System {
class TalkController;
}

namespace QZ::AI {

/// The captive princess before the battle, with her call for help above her; the boss eats her in its opening.
class PrincessEloi : public engine::Component {
public:
    static void Describe(engine::Schema<PrincessEloi>& schema);

    void HideHelpSign();
    void Hide() { GetObject().SetActive(false); }
    void BeEaten();

private:
    void Start() override;

    engine::Asset<engine::Template> _helpSignPrefab;
    engine::Ref<engine::Transform> _helpSignAnchor;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> _helpSign;
};

/// The princess inside the boss, hidden until it has finished dying. Each bite on the uvula pulls her further out;
/// when the boss dies her body is let fall, and once pulled free and safe with the player she thanks the player.
class LastPrincessEloi : public engine::Component {
public:
    static void Describe(engine::Schema<LastPrincessEloi>& schema);

    void Hide() { GetObject().SetActive(false); }
    void Show() { GetObject().SetActive(true); }
    void PreRelease();
    /// Finds her effect and animator on first use, so that a bite before she has first been shown still counts.
    void Pull();
    void HideHelpSign();
    void StartTalk();
    int PullCount() const { return _pullCount; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnDisconnectHandler();
    void OnReleasedHandler();
    void OnTalkEndHandler();
    void FindParts();
    engine::Routine DeliverPendingPulls();

    engine::Asset<engine::Template> _helpSignPrefab;
    engine::Ref<engine::Transform> _helpSignAnchor;
    engine::Ref<engine::Body> _princessBody;
    engine::Ref<System::TalkController> _talkController;
    engine::Ref<Gimmick::ConnectableEventNotificator> _connectableEventNotificator;
    engine::Ref<Pelmu::StagePrincessEroiBehavior> _princessEloiBehaviour;
    engine::Ref<engine::Object> _helpSign;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::Animator> _animator;
    int _pullCount = 0;
    int _pendingPulls = 0;  ///< pulls made while she was hidden, which her animator takes once she is shown
};

}  // namespace QZ::AI
