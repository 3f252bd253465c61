#pragma once

#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "gimmicks/items/IFlyingItem.h"

namespace QZ {

/// Queues the items that are floating, and releases them toward the snake.
class FlyingItemManager : public TembrikLibrary::SingletonMonoBehavior<FlyingItemManager> {
public:
    enum class Kind {
        Default,    ///< Each as soon as it floats, but the first of a batch after the wait.
        SameTime,   ///< All together.
        SlideTime,  ///< One after another.
    };

    static void Describe(engine::Schema<FlyingItemManager>& schema);

    void Attach(IFlyingItem& item);
    /// Takes an item out of the queue unflown.
    void Detach(const IFlyingItem& item);

private:
    struct Parameter {
        engine::Ref<IFlyingItem> Item;
        float WaitTimer = 0.0f;  ///< seconds
    };

    void Update() override;

    Kind _kind = Kind::Default;
    float _waitDuration = 1.0f;  ///< seconds, as are the next two
    float _flySpan = 1.0f;
    float _moveUpDuration = 1.0f;
    engine::Curve _scaleDownCurve = engine::Curve::Constant(1.0f);

    std::vector<Parameter> _params;
};

}  // namespace QZ
