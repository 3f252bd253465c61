#pragma once

#include <vector>

#include "engine/Engine.h"

// What the treasure thief lives among: its holes, the spawner of its treasures, and a companion that stands things up.

/// A hole that a treasure thief comes out of and goes into; one that a thief has entered is taken.
class Hole : public engine::Component {
public:
    static void Describe(engine::Schema<Hole>& schema);

    bool IsEnterable() const { return _isEnterable; }
    void Entered() { _isEnterable = false; }
    void Leaved() { _isEnterable = true; }

private:
    bool _isEnterable = true;
};

class TreasureController;

/// Lays treasures for the thieves at random in a square about it, at the height `_height` in the world, and again
/// whenever they are all gone. It is found by its object's name, "TreasureManager".
class TreasureManager : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "TreasureManager";

    static void Describe(engine::Schema<TreasureManager>& schema);

    /// The one in the loaded scenes, if any.
    static TreasureManager* Find();

    bool CanRepeat() const { return _canRepeat; }
    std::vector<engine::Ref<engine::Object>> TreasureList();
    int TreasureCount() const;
    void AddTreasure(TreasureController& treasure);
    void RemoveTreasure(TreasureController& treasure);

private:
    void Start() override;
    void Update() override;
    void Spawn();

    engine::Asset<engine::Template> _treasureTemplate;
    float _size = 10.0f;
    float _height = 0.0f;
    int _spawnTreasureCount = 1;
    bool _canRepeat = true;

    std::vector<engine::Ref<TreasureController>> _treasureControllerList;
};

/// A treasure that a `TreasureManager` laid.
class TreasureController : public engine::Component {
public:
    static void Describe(engine::Schema<TreasureController>& schema);

    void Initialize(TreasureManager& manager);
    /// Taken by a thief: gone from its spawner and from the world.
    void Getted();

private:
    engine::Ref<TreasureManager> _treasureManager;
};

/// Turns its object upright over 3 s when it starts.
class GetUp : public engine::Component {
public:
    static void Describe(engine::Schema<GetUp>&) {}

private:
    void Start() override;
    engine::Routine Rise(engine::Quat from, engine::Quat to);
};
