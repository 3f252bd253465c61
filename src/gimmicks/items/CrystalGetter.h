#pragma once

#include "engine/Engine.h"

namespace QZ {
namespace Gimmick {
class IItemResource;
}

/// Holds some crystals, and pays them out when the item resource on its object spawns or a caller asks.
class CrystalGetter : public engine::Component {
public:
    static void Describe(engine::Schema<CrystalGetter>& schema);

    /// It holds `FixCount`, whatever the distributor says.
    bool FixGetter() const { return _fixGetter; }
    int FixCount() const { return _fixCount; }
    void SetFixCount(int count) { _fixCount = count; }
    int PoolCount() const { return _fixGetter ? _fixCount : _poolCount; }
    void SetPoolCount(int count) { _poolCount = count; }
    int RemainCount() const { return PoolCount() - _outCount; }

    /// Credits and saves up to `count` of the crystals that remain, and scatters as many around itself.
    void Get(int count);
    void GetOnce() { Get(_getPerOnce == kAll ? RemainCount() : _getPerOnce); }
    void GetMax() { Get(RemainCount()); }

private:
    static constexpr int kAll = -1;

    void Start() override;
    void OnSpawnedHandler(Gimmick::IItemResource& resource, bool isShaking);
    void Scatter(int count) const;

    int _getPerOnce = kAll;
    bool _fixGetter = false;
    int _fixCount = 0;
    int _poolCount = 0;

    int _outCount = 0;
    bool _isSpawnByShaking = false;
};

/// Spreads the stage's crystals at random over its getters, anew at each load.
class CrystalDistributor : public engine::Component {
public:
    static void Describe(engine::Schema<CrystalDistributor>& schema);

    const std::vector<engine::Ref<CrystalGetter>>& CrystalGetterList() const { return _crystalGetterList; }
    void Distribute();

private:
    void Start() override;

    std::vector<engine::Ref<CrystalGetter>> _crystalGetterList;
};

}  // namespace QZ
