/*
 * Defines the event bus: typed channels, the payloads that go through them, and the manager that
 * owns them. Listeners attach to a public dispatcher under an owner, and posters call a Send
 * function, which runs the handlers before it returns. Events at a place have two channels, so a
 * listener that wants both kinds must attach to both.
 */
#pragma once

#include <any>

#include "core/hub/EventKeys.h"
#include "engine/Engine.h"
#include "keys/FastKey.h"
#include "keys/GimmickEventKey.h"
#include "keys/PlayerEventKey.h"

// Declared by name alone, since the manager just holds handles to them. Code that reads their
// contents needs the full definitions.
struct GimmickEventDataSet;
struct PlayerEventDataSet;

namespace QZ::Action {
class IInteraction;
}

namespace QZ::System {

/// One channel of the bus: a signal, whose handlers run inside the post and are dropped with their owners.
template <class T>
class Event : public engine::Signal<const T&> {
public:
    template <class Owner, class Callable>
    void Attach(Owner* owner, Callable handler) {
        // The base class depends on T, so Add is found only through `this->`.
        this->Add(owner, std::move(handler));
    }
    template <class Owner, class Method>
    void Detach(Owner* owner, Method method) {
        this->Remove(owner, method);
    }
    // Const, so that the const Send functions can post. The handlers share one payload by const
    // reference, and none should change it for the next.
    void Invoke(const T& data) const { (*this)(data); }
};

// The defaults of the payloads use `NoSet`, so one that was never filled in names no event.
struct GimmickEventResult {
    GimmickEventKey eventID = GimmickEventKey::NoSet;
    int index = 0;
    bool flag = false;
};

struct FastTravelReleaseResult {
    PlayerEventKey eventID = PlayerEventKey::NoSet;
    FastKey fastID = FastKey::NoSet;
};

struct PlayerInteraction {
    PlayerEventKey eventID = PlayerEventKey::NoSet;
    engine::Ref<Action::IInteraction> interaction;
};

struct GimmickEventArgs {
    GimmickEventKey eventID = GimmickEventKey::NoSet;
    engine::Ref<engine::Component> Sender;
    // The listener must cast to the exact type that the sender stored. With std::any_cast, a wrong
    // type throws in the value form and gives null in the pointer form.
    std::any UserData;
};

// Holds the pose by value, as it was when the event was posted. Any key type used here needs a
// `NoSet` member.
template <class Key>
struct EventPositionAndRotation {
    Key eventID = Key::NoSet;
    engine::Vec3 position;
    engine::Quat rotation;
};

// Refers to the transform itself, so a listener can read where it is now instead of where it was
// at the post.
template <class Key>
struct EventFollowTransform {
    Key eventID = Key::NoSet;
    engine::Ref<engine::Transform> followTransform;
};

/// The two channels for events that happen somewhere: at a fixed pose, or wherever a transform goes.
template <class Key>
struct EventTransformPackage {
    Event<EventPositionAndRotation<Key>> PositionAndRotation;
    Event<EventFollowTransform<Key>> FollowTransform;
};

/// The event bus, on which parts of the game post and listen without knowing one another. Nothing is queued.
class EventManager {
public:
    void Init(engine::Asset<PlayerEventDataSet> playerDataSet, engine::Asset<GimmickEventDataSet> gimmickDataSet);

    void SendSystemEventID(SystemEventKey eventID) const;
    void SendPlayerEventID(PlayerEventKey eventID) const;
    void SendKingMolochEventID(KingMolochEventKey eventID) const;
    void SendGimmickResult(GimmickEventKey eventID, int index, bool flag) const;
    void SendFastTravelReleaseResult(PlayerEventKey eventID, FastKey fastID) const;
    void SendPlayerInteraction(PlayerEventKey eventID, engine::Ref<Action::IInteraction> interaction) const;

    void SendEvent(const GimmickEventArgs& args) const;
    // This overload posts to the FollowTransform channel and the next one to PositionAndRotation.
    // A listener on one channel does not hear the other.
    void SendEvent(GimmickEventKey eventID, engine::Transform* followTransform) const;
    void SendEvent(GimmickEventKey eventID, const engine::Vec3& position, const engine::Quat& rotation) const;
    void SendEvent(PlayerEventKey eventID, engine::Transform* followTransform) const;
    void SendEvent(PlayerEventKey eventID, const engine::Vec3& position, const engine::Quat& rotation) const;

    // The dispatchers are public because listeners attach to them directly.
    Event<GimmickEventResult> GimmickResultDispatcher;
    Event<PlayerInteraction> PlayerInteractionDispatcher;
    EventTransformPackage<GimmickEventKey> GimmickTransformDispatcher;
    Event<GimmickEventArgs> GimmickEventDispatcher;
    EventTransformPackage<PlayerEventKey> PlayerTransformDispatcher;
    // This channel and the two after it carry the bare key, as there is nothing else to tell.
    Event<PlayerEventKey> PlayerEventKeyDispatcher;
    Event<SystemEventKey> SystemEventKeyDispatcher;
    Event<KingMolochEventKey> KingMolochEventKeyDispatcher;
    Event<FastTravelReleaseResult> FastTravelReleaseDispatcher;

private:
    engine::Asset<PlayerEventDataSet> _playerDataSet;
    engine::Asset<GimmickEventDataSet> _gimmickDataSet;
};

}  // namespace QZ::System
