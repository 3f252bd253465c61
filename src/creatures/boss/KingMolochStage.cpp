/*
 * Runs the boss's arena: it moves the player, the boss and the dust to a turn's anchors, shows
 * that turn's area, plays the falling rocks and breaks arena objects. Angry attacks and the ends
 * of earthquake attacks reach it as events from the hub, which it listens to from Start until
 * OnDestroy, while turn changes come in as direct calls. Start has to run before the first angry
 * attack, because it fills the lists that BreakEnvironment works through. The starter posts the
 * wake-up event, and the sign board works on its own.
 */
#include "creatures/boss/KingMolochStage.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "creatures/boss/KingMolochReceivers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

using namespace engine;
using QZ::System::PostKingMolochEvent;
using QZ::System::SystemManager;

namespace QZ::AI {

namespace {

KingMolochAudioManager* Audio() {
    return KingMolochAudioManager::Instance().Get();
}

// Gives null both for an unset target and for one without a breakable component, so callers need a
// single test.
IKingMolochBreakable* BreakableOf(const Object* target) {
    if (target == nullptr) return nullptr;
    const auto breakable = target->GetComponent<IKingMolochBreakable>();
    return breakable.Get();
}

void Break(const Object* target) {
    if (IKingMolochBreakable* breakable = BreakableOf(target)) breakable->Break();
}

}  // namespace

void TurnAnchor::Describe(Schema<TurnAnchor>& schema) {
    schema.Field("Turn", &TurnAnchor::Turn)
        .Field("TurnArea", &TurnAnchor::TurnArea)
        .Field("PlayerAnchor", &TurnAnchor::PlayerAnchor)
        .Field("KingMolochAnchor", &TurnAnchor::KingMolochAnchor)
        .Field("DustAnchor", &TurnAnchor::DustAnchor);
}

// The boss is required because SetPositionForTurn uses him untested. The single break targets and
// end effects may stay unset, since Break passes over null.
void KingMolochStage::Describe(Schema<KingMolochStage>& schema) {
    schema.Required("_kingMoloch", &KingMolochStage::_kingMoloch)
        .Field("_turnAnchors", &KingMolochStage::_turnAnchors)
        .Field("_rockParticles", &KingMolochStage::_rockParticles)
        .Field("_turn1BreakTarget", &KingMolochStage::_turn1BreakTarget)
        .Field("_turn2BreakTarget", &KingMolochStage::_turn2BreakTarget)
        .Field("_turn1EndEffect", &KingMolochStage::_turn1EndEffect)
        .Field("_turn2EndEffect", &KingMolochStage::_turn2EndEffect)
        .Field("_firstAngryBreakTargets", &KingMolochStage::_firstAngryBreakTargets)
        .Field("_secondAngryBreakTargets", &KingMolochStage::_secondAngryBreakTargets);
}

void KingMolochStage::Start() {
    SystemManager::Instance()->Event().KingMolochEventKeyDispatcher.Add(this, &KingMolochStage::KingMolochEventHandler);
    // Unset targets and those without a breakable component are left out here, so BreakEnvironment
    // can call each entry untested. The lists hold plain pointers and own nothing, so the targets
    // have to live for as long as they can be broken.
    const auto collect = [](const std::vector<Ref<Object>>& targets, std::vector<IKingMolochBreakable*>& list) {
        list.clear();
        for (const auto& target : targets) {
            if (IKingMolochBreakable* breakable = BreakableOf(target.Get())) list.push_back(breakable);
        }
    };
    collect(_firstAngryBreakTargets, _firstBreakableTargets);
    collect(_secondAngryBreakTargets, _secondBreakableTargets);
    ShowTurnArea(Turn::First);
}

void KingMolochStage::OnDestroy() {
    if (const auto hub = SystemManager::Instance()) hub->Event().KingMolochEventKeyDispatcher.RemoveAll(this);
}

void KingMolochStage::KingMolochEventHandler(KingMolochEventKey key) {
    if (key == KingMolochEventKey::ANGRY_ATTACK) {
        BreakEnvironment();
    } else if (key == KingMolochEventKey::EARTH_QUAKE_ATTACK_END) {
        EarthQueake();
    }
}

// Anchors without an area are passed over. An object listed under two turns ends up as the later
// entry sets it, so each turn needs an area of its own.
void KingMolochStage::ShowTurnArea(Turn turn) {
    for (const TurnAnchor& anchor : _turnAnchors) {
        if (anchor.TurnArea) anchor.TurnArea->SetActive(anchor.Turn == turn);
    }
}

void KingMolochStage::SetPositionForTurn(Turn turn) {
    const auto anchor = std::ranges::find(_turnAnchors, turn, &TurnAnchor::Turn);
    // With no anchor for the turn nothing moves, and the area shown before stays, because
    // ShowTurnArea comes after this test.
    if (anchor == _turnAnchors.end()) return;
    if (const auto rig = System::Player::GetPlayer(); rig && anchor->PlayerAnchor) {
        rig->MoveToImmediate(anchor->PlayerAnchor->Position());
    }
    if (anchor->KingMolochAnchor) _kingMoloch->GetTransform().SetPosition(anchor->KingMolochAnchor->Position());
    ShowTurnArea(turn);
    // EarthQueake plays the rocks wherever they were last put, so without a dust anchor the next
    // quake falls in the old place.
    if (anchor->DustAnchor) {
        for (const auto& rock : _rockParticles) rock->GetTransform().SetPosition(anchor->DustAnchor->Position());
    }
}

void KingMolochStage::EarthQueake() {
    if (!_rockParticles.empty()) {
        if (KingMolochAudioManager* audio = Audio()) audio->PlayQuakeSE(&_rockParticles.front()->GetTransform());
    }
    for (const auto& rock : _rockParticles) rock->Play();
}

// The state moves on before the list is looked at, so an empty first group still uses up an
// attack: the first attack then breaks nothing, and the second breaks the second group.
void KingMolochStage::BreakEnvironment() {
    std::vector<IKingMolochBreakable*>* list = nullptr;
    SoundKey sound = SoundKey::NoSet;
    switch (_environmentBreakState) {
        case EnvironmentBreakState::NoBreak:
            list = &_firstBreakableTargets;
            _environmentBreakState = EnvironmentBreakState::FirstBreak;
            sound = SoundKey::SE_SCENE_QUAKE_02;
            break;
        case EnvironmentBreakState::FirstBreak:
            list = &_secondBreakableTargets;
            _environmentBreakState = EnvironmentBreakState::SecondBreak;
            sound = SoundKey::SE_SCENE_QUAKE_03;
            break;
        case EnvironmentBreakState::SecondBreak: return;
    }
    if (list->empty()) return;
    // One sound serves the whole group and is given the first member's transform, which is why the
    // empty list has to return earlier.
    if (KingMolochAudioManager* audio = Audio()) audio->PlaySE(sound, &list->front()->CachedTrans());
    for (IKingMolochBreakable* breakable : *list) breakable->Break();
}

void KingMolochStage::Turn1End() {
    if (KingMolochAudioManager* audio = Audio()) audio->PlayTurnChangeRubbleSE();
    Break(_turn1BreakTarget.Get());
}

void KingMolochStage::Turn2End() {
    Break(_turn2BreakTarget.Get());
}

void KingMolochStage::SceneChangeEfect1() {
    Break(_turn1EndEffect.Get());
}

void KingMolochStage::SceneChangeEfect2() {
    Break(_turn2EndEffect.Get());
}

void KingMolochStarter::Describe(Schema<KingMolochStarter>&) {}

void KingMolochStarter::OnBiteEnd(QZ::Action::IBiteInteraction&) {
    Wakeup();
}

void KingMolochStarter::Wakeup() {
    // Posting the event uses no member of this component, so it can follow the call that destroys
    // its object.
    GetObject().Destroy();
    PostKingMolochEvent(KingMolochEventKey::WAKEUP);
}

void HelpSignBoard::Update() {
    if (!_player) {
        const auto rig = System::Player::GetPlayer();
        if (!rig) return;
        _player = &rig->GetCamera().GetTransform();
    }
    Transform& self = GetTransform();
    _target = _player->Position();
    // Taking the board's own height keeps it upright: from (0, 1, 0) an eye at (3, 1.6, 4) gives
    // the direction (3, 0, 4).
    _target.y = self.Position().y;
    const Vec3 toTarget = _target - self.Position();
    // An eye straight above or below leaves a direction of zero length, which has no rotation, so
    // the board keeps its last one.
    if (Length(toTarget) > 1e-5f) self.SetRotation(LookRotation(toTarget));
}

}  // namespace QZ::AI
