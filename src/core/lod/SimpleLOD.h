#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/TagDef.h"

namespace Tuvesk::Vuvorire::Utility {

class AnimRestore;

enum class SimpleLODType { High, Low, None };

/// Shows an object's detailed version, its simple one or neither, as the two volumes around the player enter and leave
/// its trigger. For an object named "Tree (3)" the versions are its children "Tree_High" and "Tree_Low".
class SimpleLOD : public engine::Component, public engine::ContactListener {
public:
    static constexpr const char* HIGH_OBJECT_NAME = "_High";
    static constexpr const char* LOW_OBJECT_NAME = "_Low";
    static constexpr std::string_view PLAYER_INSIDE_TAGNAME = TagDef::PlayerLOD_Inside;
    static constexpr std::string_view PLAYER_OUTSIDE_TAGNAME = TagDef::PlayerLOD_Outside;
    static constexpr std::string_view LAYERNAME = "LOD";

    static void Describe(engine::Schema<SimpleLOD>& schema);

    /// Shows what is shown while the player is far away.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    SimpleLODType CurrentSimpleLODType() const { return _currentSimpleLODType; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnCreate() override;
    void Start() override;

    void FindVersion(SimpleLODType type, const std::string& name);
    void CheckVersion(SimpleLODType type) const;
    void ShowVersion(SimpleLODType type, bool isShown);
    void UpdateSimpleLOD(SimpleLODType type);

    SimpleLODType _areaA = SimpleLODType::High;  ///< while the inner volume is inside
    SimpleLODType _areaB = SimpleLODType::Low;   ///< while only the outer one is
    SimpleLODType _areaC = SimpleLODType::None;  ///< while neither is

    std::array<engine::Ref<AnimRestore>, 3> _versions;  ///< by type, each on its version's object
    SimpleLODType _currentSimpleLODType = SimpleLODType::High;
    bool _isInitialized = false;
};

/// Puts every `SimpleLOD` into its starting state when a stage is ready.
class SimpleLODManager : public SingletonMonoBehavior<SimpleLODManager> {
public:
    /// From the first stage on.
    bool IsInitialized() const { return _isInitialized; }

    engine::Signal<> OnInitialized;

private:
    void Start() override;
    void OnDisable() override;
    void OnReadyHandler();
    engine::Routine InitializeAll();

    bool _isInitialized = false;
};

}  // namespace Tuvesk::Vuvorire::Utility
