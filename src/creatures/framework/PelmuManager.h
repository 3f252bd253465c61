#pragma once

#include <vector>

#include "creatures/framework/IPelmu.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "foundation/utility/Observable.h"

namespace QZ::Pelmu {

/// A creature's line to the `PelmuManager`, which it creates if need be.
class PelmuObservable : public Tuvesk::Vuvorire::Utility::Observable {
public:
    explicit PelmuObservable(engine::Transform& target);

    engine::Transform& CachedTrans() const { return *_cachedTrans; }
    /// Surprises the creatures nearby, inside the call.
    void Bitten() { Update(); }

private:
    engine::Ref<engine::Transform> _cachedTrans;
};

/// Surprises the creatures around one that has been bitten.
class PelmuManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<PelmuManager>,
                     public Tuvesk::Vuvorire::Utility::IObserver {
public:
    static void Describe(engine::Schema<PelmuManager>& schema);

    void OnUpdate(Tuvesk::Vuvorire::Utility::Observable& observable) override;
    void FindNearPelmu(const PelmuObservable& observable);
    /// Surprises those that were found, and forgets them.
    void GiveWarning();

private:
    float _radius = 0.0f;

    std::vector<engine::Ref<IPelmu>> _pelmuList;
};

}  // namespace QZ::Pelmu
