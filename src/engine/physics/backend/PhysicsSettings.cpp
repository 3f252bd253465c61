/*
 * Lays the content file's values over the defaults. `Load` hands the node to `Read`, which names
 * the keys allowed, takes the numbers one by one and then turns both lists of layer rules into
 * `ignoredLayers`. Those rules only ever add bits to the same masks, so neither list can undo the
 * other.
 */
#include "engine/physics/backend/PhysicsSettings.h"

#include "engine/assets/Codecs.h"
#include "engine/assets/Registry.h"
#include "engine/scene/World.h"

namespace engine::backend {
namespace {

constexpr std::string_view kFile = "settings/physics";

/// The file names the game's layers, which a world without the game does not have: those are passed over.
std::optional<int> FindLayer(std::string_view name) {
    return World::Current().GetRegistry().FindLayer(name);
}

// Marks each ignored pair in both layers' masks, so that either may be asked. With
// `listsThoseMet`, a layer 3 that lists only 5 ignores every other layer, itself included; without
// it, 3 ignores just 5.
void ReadLayerRules(const Node* rules, bool listsThoseMet, PhysicsSettings& settings) {
    if (rules == nullptr) return;
    for (const Node& rule : rules->Entries()) {
        const std::optional<int> layer = FindLayer(rule.Key());
        if (!layer) continue;

        LayerMask listed;
        for (const Node& name : rule.Items()) {
            if (const std::optional<int> other = FindLayer(name.Text())) listed.bits |= 1 << *other;
        }
        for (int other = 0; other < kLayerCount; ++other) {
            if (listed.Has(other) == listsThoseMet) continue;
            settings.ignoredLayers[*layer].bits |= 1 << other;
            settings.ignoredLayers[other].bits |= 1 << *layer;
        }
    }
}

template <class T>
void ReadPositive(const Node& file, std::string_view key, T& value) {
    ReadOptional(file, key, value);
    // The defaults are above 0, so a value that fails came from the file and `Require` finds its
    // key.
    if (value <= 0) file.Require(key).Fail("must be above 0");
}

PhysicsSettings Read(const Node& file) {
    file.AllowKeys({"gravity", "iterations", "drivenSubsteps", "drivenIterations", "sleepSpeed", "sleepDelay",
                    "maxSpeed", "maxAngularSpeed", "meetsOnly", "ignores"});
    PhysicsSettings settings;
    ReadOptional(file, "gravity", settings.gravity);
    ReadPositive(file, "iterations", settings.iterations);
    ReadPositive(file, "drivenSubsteps", settings.drivenSubsteps);
    ReadPositive(file, "drivenIterations", settings.drivenIterations);
    ReadPositive(file, "sleepSpeed", settings.sleepSpeed);
    ReadPositive(file, "sleepDelay", settings.sleepDelay);
    ReadPositive(file, "maxSpeed", settings.maxSpeed);
    ReadPositive(file, "maxAngularSpeed", settings.maxAngularSpeed);
    ReadLayerRules(file.Find("meetsOnly"), true, settings);
    ReadLayerRules(file.Find("ignores"), false, settings);
    return settings;
}

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    PhysicsSettings settings;
    // Assigned as a whole after `Read` returns, so that no half-read settings are left behind.
    if (Resources::Exists<Node>(kFile)) Guarded(nullptr, [&] { settings = Read(*Resources::Load<Node>(kFile)); });
    return settings;
}

}  // namespace engine::backend
