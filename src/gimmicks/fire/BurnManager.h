#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "gimmicks/fire/IBurnable.h"

namespace QZ::Gimmick {

/// Runs the timers of everything that smoulders or burns.
class BurnManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<BurnManager> {
public:
    /// One more fire source touches it.
    void AddBurnable(IBurnable& burnable);
    /// One has left it. It stops smouldering with the last.
    void RemoveBurnalbe(IBurnable& burnable);

private:
    struct BurnableCounter {
        engine::Ref<IBurnable> Burnable;
        int Count = 0;  ///< of the fire sources that touch it
    };

    void Update() override;
    std::vector<BurnableCounter>::iterator Find(const IBurnable& burnable);

    std::vector<BurnableCounter> _burnableCounterList;
};

/// A fire source: it lights the burnables that its object has a trigger contact with.
class BurnCaster : public engine::Component, public engine::ContactListener {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace QZ::Gimmick
