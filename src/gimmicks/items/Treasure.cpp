/*
 * Takes a chest from the bite on its lid to the arrival of its prize. Start subscribes to the lid
 * and the item, then either shows the chest as emptied or puts the prize, at scale zero, under the
 * item. While the lid is bitten, Update tests the pull, and the first one strong enough leads to
 * Open. Open saves the find before it starts the animation, the flight and the events, so the find
 * is kept even if the flight is cut short.
 */
#include "gimmicks/items/Treasure.h"

#include <fmt/format.h>

#include "core/analytics/Analytics.h"
#include "core/hub/SystemManager.h"
#include "core/progress/ProgressModels.h"
#include "core/save/AutoSaveManager.h"
#include "engine/animation/Animator.h"
#include "foundation/models/ModelAllocator.h"
#include "gimmicks/items/FlyingItem.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;
using namespace QZ::System;

namespace QZ {
namespace {

/// A full pull is a unit vector times 100, which often measures just under 100.
constexpr float kPullTolerance = 0.01f;

}  // namespace

void Treasure::Describe(Schema<Treasure>& schema) {
    schema.Required("_treasureID", &Treasure::_treasureID)
        .Field("_needPowerMax", &Treasure::_needPowerMax)
        .Field("_needUpwardPower", &Treasure::_needUpwardPower)
        .Field("_getAnimationDuration", &Treasure::_getAnimationDuration)
        .Field("_maxScale", &Treasure::_maxScale)
        .Required("_item", &Treasure::_item)
        .Required("_cashedAnimator", &Treasure::_cashedAnimator)
        .Required("_staticModel", &Treasure::_staticModel)
        .Field("_alwaysNoGet", &Treasure::_alwaysNoGet)
        .Field("_resourcePathFormat", &Treasure::_resourcePathFormat)
        .Event("OnOpened", &Treasure::OnOpened)
        .Event("OnGot", &Treasure::OnGot);
}

std::shared_ptr<TreasureDataModel> Treasure::GetModel() const {
    // The key is the name of the ID, so chests that share an ID share one record.
    return ModelAllocator::GetOrCreateModel<TreasureDataModel>(EnumName(_treasureID));
}

void Treasure::Start() {
    auto& lid = RequireComponent<Action::BiteInteraction>();
    lid.OnBitten.Add(this, [this] { _isBiting = true; });
    lid.OnUnBitten.Add(this, [this] { _isBiting = false; });
    _item->OnFlyingCompleted.Add(this, &Treasure::OnFlyingCompletedHandler);
    SetupTreasure();
}

void Treasure::SetupTreasure() {
    _item->GetObject().SetActive(false);
    const auto model = GetModel();
    if (model->HasGot && !_alwaysNoGet) {
        HasGot();
        return;
    }
    _staticModel->SetActive(false);

    const std::string path = fmt::format(fmt::runtime(_resourcePathFormat), model->ResourcePath);
    const Asset<Template> prize = Resources::Find<Template>(path);
    if (!prize) {
        // The chest stays usable without a prize: it can still open and send the item off, and
        // Grow ends at once because _treasureTrans is null.
        ReportError(fmt::format("there is no treasure model '{}'", path));
        return;
    }
    _treasureTrans = &Instantiate(*prize, &_item->GetTransform()).GetTransform();
    _treasureTrans->SetLocalPosition(kZero);
    _treasureTrans->SetLocalRotation(kIdentity);
    _treasureTrans->SetLocalScale(kZero);
}

void Treasure::HasGot() {
    // Set directly instead of through Open, so that nothing is recorded or announced again and
    // Update stops testing the pull.
    _isOpened = true;
    _staticModel->SetActive(true);
    _cashedAnimator->GetObject().SetActive(false);
}

void Treasure::Update() {
    if (!_isOpened && _isBiting && CheckOpen()) Open();
}

bool Treasure::CheckOpen() const {
    SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake();
    Vec3 bitePoint;
    Vec3 stretch;  // It points against the pull.
    if (snake == nullptr || !snake->GetStrechParameter(bitePoint, stretch, &GetTransform())) return false;
    // Negating y gives the upward part of the pull. With the defaults, a stretch of (99.995, -0.3,
    // 0) is long enough but fails, as 0.3 is not above 0.4, while (99.995, -0.5, 0) passes.
    if (Length(stretch) < _needPowerMax - kPullTolerance || -stretch.y <= _needUpwardPower) return false;
    // Despite being const, a successful check acts on the snake, so call it only when the chest is
    // to open on true.
    snake->ForceFinishAction();
    return true;
}

void Treasure::Open() {
    // Open is public, so the flag is set first to keep a second call from recording and launching
    // again.
    if (std::exchange(_isOpened, true)) return;
    Record();
    _cashedAnimator->SetBool("Open", true);
    Launch();
    OnOpened(*this);

    const auto hub = SystemManager::Instance();
    hub->Event().SendEvent(GimmickEventKey::TREASURE_OPEN, &GetTransform());
    hub->Sound().PlaySE(SoundKey::SE_OBJ_TREASURE_OPEN, &GetTransform(), false);
}

void Treasure::Record() const {
    using namespace AnalyticsConstParameter;
    const auto model = GetModel();
    model->HasGot = true;
    // The flag was set on a clone and must be applied before the save below, or the save would
    // miss it.
    model->Apply();
    Analytics::Instance()->LogEvent(EventCategory::Treasure, EventAction::Get, EnumName(_treasureID), 0, &GetObject());
    AutoSaveManager::Instance()->Save(false);
}

void Treasure::Launch() {
    if (const SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake()) {
        Transform& item = _item->GetTransform();
        // The height difference is projected away, so the item turns to the snake but stays
        // upright.
        item.SetRotation(LookRotation(ProjectOnPlane(snake->GetTransform().Position() - item.Position(), kUp)));
    }
    _item->StartFly(0.0f);
    StartRoutine(Grow());
}

Routine Treasure::Grow() {
    // The prize is tested again after each frame's wait, as it may have been destroyed meanwhile.
    // A duration of zero skips the loop, and with it the division.
    for (float time = Time::Delta(); time < _getAnimationDuration && _treasureTrans; time += Time::Delta()) {
        const float t = time / _getAnimationDuration;
        // The factor is 0.625 at t = 0.5, peaks at about 1.053 at t = 8/9 and returns to 1 at t =
        // 1.
        _treasureTrans->SetLocalScale(kOne * _maxScale * (4.0f - 3.0f * t) * t * t);  // overshoots a little
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the exact final size is set here.
    if (_treasureTrans) _treasureTrans->SetLocalScale(kOne * _maxScale);
}

}  // namespace QZ
