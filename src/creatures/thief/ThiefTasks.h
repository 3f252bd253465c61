#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Task.h"

// The tasks of the treasure thief's trees. Each finds the thief on its tree's own object, and the treasures through
// the object named "TreasureManager".

namespace QZ::Pelmu {
class Pelmu;
}
class Hole;

/// A task that works on the thief.
class ThiefTask : public engine::Task {
protected:
    QZ::Pelmu::Pelmu* Thief() const;
};

/// Takes the thief underground and marks the hole in `_enterableHole` entered. Fails without a thief or a hole.
class BackInside final : public ThiefTask {
public:
    static void Describe(engine::Schema<BackInside>& schema);

protected:
    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedObject _enterableHole;
};

/// Digs a new hole at `_targetPos` and adds it to `_candidatelHoleList`.
class CreateHole final : public engine::Task {
public:
    static void Describe(engine::Schema<CreateHole>& schema);

protected:
    engine::TaskStatus OnUpdate() override;

private:
    engine::Asset<engine::Template> _holeTemplate;
    engine::SharedVector _targetPos;
    engine::SharedObjects _candidatelHoleList;
};

/// Switches the tree's own object off.
class EnterHole final : public engine::Task {
protected:
    engine::TaskStatus OnUpdate() override;
};

/// "Get Treasure, Returns Success."
class GetTreasure final : public ThiefTask {
public:
    static void Describe(engine::Schema<GetTreasure>& schema);

protected:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::SharedObject _treasure;
};

/// Brings the thief above ground.
class GoOutside final : public ThiefTask {
protected:
    engine::TaskStatus OnUpdate() override;
};

class IdleUnderground final : public engine::Task {
protected:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

/// Moves straight toward the target at `_speed`, facing it.
class MoveTowards final : public engine::Task {
public:
    static void Describe(engine::Schema<MoveTowards>& schema);

protected:
    engine::TaskStatus OnUpdate() override;

private:
    float _speed = 1.0f;
    engine::SharedObject _target;
};

/// Rises, or sinks, straight to the height `_heigh`.
class OutOnTheGround final : public engine::Task {
public:
    static void Describe(engine::Schema<OutOnTheGround>& schema);

protected:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    float _speed = 1.0f;
    float _heigh = 0.0f;
    engine::Vec3 _goal{0.0f};
};

/// "Release Treasure, Returns Success."
class ReleaseTreasure final : public ThiefTask {
public:
    static void Describe(engine::Schema<ReleaseTreasure>& schema);

protected:
    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedObject _treasure;  ///< Not read.
};

/// Turns to and fro about its own up axis, a shake, without end.
class Rove final : public engine::Task {
public:
    static void Describe(engine::Schema<Rove>& schema);

protected:
    engine::TaskStatus OnUpdate() override;

private:
    float _speed = 1000.0f;  ///< degrees per second
};

class CanEnterHole final : public engine::Task {
public:
    static void Describe(engine::Schema<CanEnterHole>& schema);

protected:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedObject _targetHole;
    engine::Ref<Hole> _hole;
};

/// "Find Hole is the closest from SourceObject and can enter, Returns Success"
class FindEnterableHole final : public engine::Task {
public:
    static void Describe(engine::Schema<FindEnterableHole>& schema);

protected:
    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedObjects _holeList;
    engine::SharedObject _enterableHole;
};

class FindNearestObject final : public engine::Task {
public:
    static void Describe(engine::Schema<FindNearestObject>& schema);

protected:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _bestDistance = std::numeric_limits<float>::infinity(); }

private:
    engine::SharedObjects _candidates;
    engine::SharedObject _result;
    /// Kept from tick to tick while it runs, so that only a nearer candidate replaces the one found.
    float _bestDistance = std::numeric_limits<float>::infinity();
};

class FindTarget final : public engine::Task {
public:
    static void Describe(engine::Schema<FindTarget>& schema);

protected:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    std::string _targetTag;
    engine::SharedObject _target;
    std::vector<engine::Ref<engine::Transform>> _found;
};

/// "If TreasureManager has at least one Treasure, Returns Success."
class FindTreasure final : public engine::Task {
public:
    static void Describe(engine::Schema<FindTreasure>& schema);

protected:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::SharedObjects _storeValue;
    bool _hasSpawner = false;
};

/// "Has Treasure, Returns Success."
class HasTreasure final : public ThiefTask {
protected:
    engine::TaskStatus OnUpdate() override;
};

/// "If Pelmu is bitten, Returns Success."
class IsBitten final : public ThiefTask {
protected:
    engine::TaskStatus OnUpdate() override;
};

/// "If Pelmu is inside, Returns Success."
class IsInside final : public ThiefTask {
protected:
    engine::TaskStatus OnUpdate() override;
};

/// "Set timer. then Remaining time, Retunrs Running."
class RemainingTime final : public engine::Task {
public:
    static void Describe(engine::Schema<RemainingTime>& schema);

protected:
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _elapsed = 0.0f; }

private:
    float _timerSecond = 1.0f;
    float _elapsed = 0.0f;
};

class WithinSight final : public engine::Task {
public:
    static void Describe(engine::Schema<WithinSight>& schema);

protected:
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;

private:
    float _fieldOfViewAngle = 90.0f;
    std::string _targetTag;
    engine::SharedObject _target;
    std::vector<engine::Ref<engine::Transform>> _found;
};
