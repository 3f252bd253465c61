#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorAccess.h"

namespace QZ::Accessors {

/// Lets an accessor be written as a table. Each row is a member that is called like a method: after
/// `State IsFly{this, "Base Layer.Fly", 0.25f}`, `access.IsFly()` says whether that state is current.
class AccessorBase : public engine::AnimatorAccess {
public:
    static constexpr std::string_view kTake = "Take 001";
    static constexpr std::string_view kBlendTree = "Blend Tree";

    class State {
    public:
        State(AccessorBase* owner, const StateRecord& record) : id(record.Id()), _owner(owner), _layer(record.layer) {
            owner->_rows.push_back(record);
        }
        /// A state of the first layer, whose motion lasts `length` seconds.
        State(AccessorBase* owner, std::string_view fullName, float length, std::string_view motion = kTake)
            : State(owner, {fullName, 0, motion, length}) {}

        bool operator()() const { return _owner->IsCurrent(id, _layer); }
        bool operator()(int fullPathHash) const { return fullPathHash == id; }

        const int id;

    private:
        const AccessorBase* _owner;
        int _layer;
    };

    struct Parameter {
        Parameter(const AccessorBase* owner, std::string_view name) : id(engine::NameHash(name)), _owner(owner) {}

        const int id;

    protected:
        engine::Animator& GetAnimator() const { return _owner->GetAnimator(); }

    private:
        const AccessorBase* _owner;
    };

    struct Trigger : Parameter {
        using Parameter::Parameter;
        void operator()() const { GetAnimator().SetTrigger(id); }
    };

    struct FloatSetter : Parameter {
        using Parameter::Parameter;
        void operator()(float newValue) const { GetAnimator().SetFloat(id, newValue); }
        void operator()(float newValue, float dampTime, float deltaTime) const {
            GetAnimator().SetFloat(id, newValue, dampTime, deltaTime);
        }
    };

    struct FloatGetter : Parameter {
        using Parameter::Parameter;
        float operator()() const { return GetAnimator().GetFloat(id); }
    };

private:
    void InitialiseEventManager() final {
        for (const StateRecord& row : _rows) AddState(row);
    }

    std::vector<StateRecord> _rows;
};

}  // namespace QZ::Accessors
