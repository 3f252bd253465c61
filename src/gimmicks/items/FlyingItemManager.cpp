/*
 * Queues floating items and releases them to the snake when their timers run out. Attach sets the
 * timers, Update counts them down for items that are ready, and Detach takes out an item that
 * stops early.
 */
#include "gimmicks/items/FlyingItemManager.h"

using namespace engine;

namespace QZ {

void FlyingItemManager::Describe(Schema<FlyingItemManager>& schema) {
    schema.Base<SingletonMonoBehavior>()
        .Field("_kind", &FlyingItemManager::_kind)
        .Field("_waitDuration", &FlyingItemManager::_waitDuration)
        .Field("_flySpan", &FlyingItemManager::_flySpan)
        .Field("_moveUpDuration", &FlyingItemManager::_moveUpDuration)
        .Field("_scaleDownCurve", &FlyingItemManager::_scaleDownCurve);
}

void FlyingItemManager::Attach(IFlyingItem& item) {
    item.SetScaleDownCurve(_scaleDownCurve, _moveUpDuration);
    _params.push_back({&item, _params.empty() ? _waitDuration : 0.0f});
    if (_kind == Kind::Default) return;

    const float span = _kind == Kind::SlideTime ? _flySpan : 0.0f;
    for (std::size_t index = 1; index < _params.size(); ++index) {
        // With 0.5 left for the front and a span of 0.1, the next two leave at 0.6 and 0.7; with
        // no span they leave together.
        _params[index].WaitTimer = _params.front().WaitTimer + span * static_cast<float>(index);
    }
}

void FlyingItemManager::Detach(const IFlyingItem& item) {
    std::erase_if(_params, [&](const Parameter& entry) { return entry.Item == &item; });
}

void FlyingItemManager::Update() {
    std::erase_if(_params, [](const Parameter& entry) { return !entry.Item; });
    const auto isReady = [](const Parameter& entry) { return entry.Item->IsReadyMoveToSnake(); };
    // These kinds hold the whole queue back until its last item floats.
    if (_kind != Kind::Default && !std::ranges::all_of(_params, isReady)) return;

    for (Parameter& entry : _params) {
        if (!isReady(entry)) continue;
        entry.WaitTimer -= Time::Delta();
        // Emptied here and erased after the loop, since erasing inside would upset the iteration.
        if (entry.WaitTimer < 0.0f) std::exchange(entry.Item, nullptr)->MoveToSnake();
    }
    std::erase_if(_params, [](const Parameter& entry) { return !entry.Item; });
}

}  // namespace QZ
