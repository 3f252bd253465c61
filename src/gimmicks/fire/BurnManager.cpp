/*
 * Keeps one counted entry for each burnable that fire touches and steps it once a frame from
 * smouldering to burning to burnt out. BurnCaster's trigger contacts add to and take from the
 * count, while Update runs the timers and drops finished entries.
 */
#include "gimmicks/fire/BurnManager.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

// Makes at most one change of state per call, after the timer has run down. With 3 s of
// smouldering and frames of 0.5 s, the sixth call ignites. Each flag is set before its event,
// since listeners such as Burnout read HasBurned.
void Advance(IBurnable& burnable) {
    burnable.Burn(Time::Delta());
    if (burnable.IsBurning()) {
        if (burnable.BurnedTime() > 0.0f) return;
        burnable.SetHasBurned(true);
        burnable.OnBurnEnd();
    } else if (burnable.BurningTime() <= 0.0f) {
        burnable.SetIsBurning(true);
        burnable.OnBurnStart();
    }
}

IBurnable* BurnableOf(const Collider& collider) {
    IBurnable* below = collider.GetComponentInChildren<IBurnable>();
    return below != nullptr ? below : collider.GetComponentInParents<IBurnable>().Get();
}

}  // namespace

auto BurnManager::Find(const IBurnable& burnable) -> std::vector<BurnableCounter>::iterator {
    return std::ranges::find_if(_burnableCounterList,
                                [&](const BurnableCounter& counter) { return counter.Burnable == &burnable; });
}

void BurnManager::AddBurnable(IBurnable& burnable) {
    if (const auto counter = Find(burnable); counter != _burnableCounterList.end()) {
        ++counter->Count;
        return;
    }
    burnable.OnPreBurnStart();
    _burnableCounterList.push_back({&burnable, 1});
}

void BurnManager::RemoveBurnalbe(IBurnable& burnable) {
    const auto counter = Find(burnable);
    // With two sources touching, the first exit lowers the count to 1 and returns; the second
    // removes the entry.
    if (counter == _burnableCounterList.end() || --counter->Count > 0) return;
    _burnableCounterList.erase(counter);
    burnable.OnPreBurnEnd();
}

void BurnManager::Update() {
    // The manager outlives scenes, and with them the burnables in its list.
    const auto isOver = [](const BurnableCounter& counter) {
        return !counter.Burnable || counter.Burnable->HasBurned();
    };
    // By index, since a burnable's events may add to the list.
    for (std::size_t index = 0; index < _burnableCounterList.size(); ++index) {
        // Finished entries are skipped here and erased after the loop, so indices hold during the
        // pass.
        if (!isOver(_burnableCounterList[index])) Advance(*_burnableCounterList[index].Burnable);
    }
    std::erase_if(_burnableCounterList, isOver);
}

void BurnCaster::OnTriggerEnter(Collider& other) {
    if (IBurnable* burnable = BurnableOf(other)) BurnManager::Instance()->AddBurnable(*burnable);
}

void BurnCaster::OnTriggerExit(Collider& other) {
    IBurnable* burnable = BurnableOf(other);
    // Once alight it stays listed when the source leaves, or its fire would stop advancing.
    if (burnable != nullptr && !burnable->IsBurning()) BurnManager::Instance()->RemoveBurnalbe(*burnable);
}

}  // namespace QZ::Gimmick
