/*
 * Shares a stage's crystals out among getters and pays them to the player. Once the stage is
 * ready, the distributor takes the fixed stores off the total, checks that the rest can be split
 * within the stage's range and gives the other getters random shares. A spawn event or a direct
 * call ends in Get, which limits the amount to what remains, credits and saves it, and only then
 * throws pooled crystals out. Paid amounts add up in _outCount, which RemainCount takes off the
 * store.
 */
#include "gimmicks/items/CrystalGetter.h"

#include "core/hub/SystemManager.h"
#include "core/progress/StageDataModel.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/stage/StageManager.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/utility/Extensions.h"
#include "gimmicks/items/Crystal.h"
#include "gimmicks/items/IItemResource.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Extension::ListExtensions::Shuffle;

namespace QZ {
namespace {

// With 4 crystals each has 90 degrees, of which 18 stay clear on both sides, so the headings of
// neighbours lie at least 36 apart.
constexpr float kSectorMargin = 0.2f;  ///< Of each crystal's share of the circle, kept clear on either side.
// A pass may draw only zeros, so the number of passes has to be bounded.
constexpr int kMostRepacks = 100;

/// Adds some of `left` to each count, and gives what is left then. No count ever reaches `max`, so a stage's total has
/// to fit below that.
int Repack(std::vector<int>& counts, int left, int max) {
    Log::Info("Repack");
    for (int& count : counts) {
        if (left == 0 || count >= max) continue;
        // The upper bound is excluded: with a max of 10, a count of 4 gets 0 to 5 more and stops
        // at 9.
        const int share = std::min(Random().Range(0, max - count), left);
        count += share;
        left -= share;
    }
    return left;
}

// With a length of 0 only a total of 0 passes: a negative one, left by large fixed stores, fails
// the first test and a positive one the second.
bool CanSplit(int total, int length, int min, int max) {
    if (total < min * length) {
        Log::Error("Limit is under expected number.");
        Log::Error("[[length * min > limit]]\n{0} * {1} = {2} > {3}", length, min, min * length, total);
        return false;
    }
    if (max * length < total) {
        Log::Error("Expected number is under limit.");
        Log::Error("[[length * max < limit]]\n{0} * {1} = {2} < {3}", length, max, max * length, total);
        return false;
    }
    return true;
}

std::vector<int> Split(int total, int length, int min, int max) {
    std::vector<int> counts(length, min);
    int left = total - min * length;
    for (int pass = 0; pass < kMostRepacks && left > 0; ++pass) left = Repack(counts, left, max);
    // Earlier counts draw from a fuller remainder, so without this the first getters would tend to
    // get more.
    Shuffle(counts);
    return counts;
}

}  // namespace

void CrystalGetter::Describe(Schema<CrystalGetter>& schema) {
    schema.Field("_getPerOnce", &CrystalGetter::_getPerOnce)
        .Field("_fixGetter", &CrystalGetter::_fixGetter)
        .Field("_fixCount", &CrystalGetter::_fixCount)
        .Field("_poolCount", &CrystalGetter::_poolCount)
        .Operation("GetOnce", &CrystalGetter::GetOnce)
        .Operation("GetMax", &CrystalGetter::GetMax);
}

void CrystalGetter::Start() {
    if (const auto resource = GetComponent<Gimmick::IItemResource>()) {
        resource->OnSpawned.Add(this, &CrystalGetter::OnSpawnedHandler);
    }
}

void CrystalGetter::OnSpawnedHandler(Gimmick::IItemResource&, bool isShaking) {
    // Kept in a field because Scatter, at the end of GetOnce, chooses the throw by it.
    _isSpawnByShaking = isShaking;
    GetOnce();
}

void CrystalGetter::Get(int count) {
    if (RemainCount() <= 0) {
        Log::Info("All crystals are already gotten.");
        return;
    }
    count = std::min(count, RemainCount());
    if (count <= 0) return;
    _outCount += count;

    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    user->SetCrystalAmount(user->CrystalAmount() + count);
    user->Apply();
    AutoSaveManager::Instance()->Save(false);
    Scatter(count);
}

void CrystalGetter::Scatter(int count) const {
    const auto hub = SystemManager::Instance();
    // The credit is already saved, so without a hub only the show is lost.
    if (!hub) return;

    const Vec3 position = GetTransform().Position();
    const float step = 360.0f / static_cast<float>(count);
    const float margin = step * kSectorMargin;
    float angle = 0.0f;
    for (const Ref<Crystal>& crystal : hub->GetCrystalManager().RentalObjects(position, kIdentity, count)) {
        if (crystal) crystal->SetImpulse(angle + margin, angle + step - margin, _isSpawnByShaking);
        // Moves on even for an absent crystal, so the others keep their own sectors.
        angle += step;
    }
    hub->Sound().PlaySE(SoundKey::SE_OBJ_CRYSTAL_APPEAR, &GetTransform(), false);
}

void CrystalDistributor::Describe(Schema<CrystalDistributor>& schema) {
    schema.Field("_crystalGetterList", &CrystalDistributor::_crystalGetterList);
}

void CrystalDistributor::Start() {
    StageManager::Instance()->WhenReady(this, &CrystalDistributor::Distribute);
}

void CrystalDistributor::Distribute() {
    const auto stage = StageManager::Instance()->TryGetCurrentStageModel();
    if (!stage) {
        Log::Info("StageDataModel is not found.");
        return;
    }
    // A getter with a fixed store keeps it, and the others share what is left of the stage's total.
    std::vector<CrystalGetter*> shared;
    int total = stage->TotalCrystal();
    for (const Ref<CrystalGetter>& getter : _crystalGetterList) {
        if (!getter) continue;
        if (getter->FixGetter()) {
            total -= getter->FixCount();
        } else {
            shared.push_back(getter.Get());
        }
    }
    const int length = static_cast<int>(shared.size());
    // On failure the sharing getters keep the pool counts they had.
    if (!CanSplit(total, length, stage->MinRangeCrystal(), stage->MaxRangeCrystal())) return;

    const auto counts = Split(total, length, stage->MinRangeCrystal(), stage->MaxRangeCrystal());
    for (int index = 0; index < length; ++index) shared[index]->SetPoolCount(counts[index]);
}

}  // namespace QZ
