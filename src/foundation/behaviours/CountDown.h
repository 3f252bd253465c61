#pragma once

#include "engine/Engine.h"

namespace TembrikLibrary {

/// Counts scaled seconds up or down to a target, and reports each whole second and the end.
class CountDown : public engine::Component {
public:
    static void Describe(engine::Schema<CountDown>& schema);

    /// A count begun before the component has started is dropped when it does.
    void StartTimer(float beginTime, float targetTime);

    /// The listener gets the time, rounded up.
    template <class Owner, class Handler>
    void OnChangeValueEventAdd(Owner* owner, Handler handler) {
        _onChangeValueEventHandler.Add(owner, std::move(handler));
    }
    template <class Owner, class Method>
    void OnChangeValueEventRemove(Owner* owner, Method method) {
        _onChangeValueEventHandler.Remove(owner, method);
    }
    template <class Owner, class Handler>
    void OnCompleteEventAdd(Owner* owner, Handler handler) {
        _onCompleteEventHandler.Add(owner, std::move(handler));
    }
    template <class Owner, class Method>
    void OnCompleteEventRemove(Owner* owner, Method method) {
        _onCompleteEventHandler.Remove(owner, method);
    }

    bool IsExec = false;     ///< Clear it to pause the count.
    float StartTime = 0.0f;  ///< seconds
    float EndTime = 0.0f;
    float NowTime = 0.0f;

private:
    void Start() override { IsExec = false; }
    void Update() override;

    engine::Signal<int> _onChangeValueEventHandler;
    engine::Signal<> _onCompleteEventHandler;
};

}  // namespace TembrikLibrary
