#pragma once

#include "engine/Engine.h"

namespace TembrikLibrary {

/// Counts scaled seconds up or down to a target, and reports each whole second and the end.
class CountDown : public engine::Component {
public:
    static void Describe(engine::Schema<CountDown>& schema);

    /// A count begun before the component has started is dropped when it does.
    void StartTimer(float beginTime, float targetTime);
    bool IsExec() const { return _isExec; }
    float NowTime() const { return _nowTime; }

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

private:
    void Start() override { _isExec = false; }
    void Update() override;

    engine::Signal<int> _onChangeValueEventHandler;
    engine::Signal<> _onCompleteEventHandler;

    bool _isExec = false;
    float _startTime = 0.0f;
    float _endTime = 0.0f;
    float _nowTime = 0.0f;
};

}  // namespace TembrikLibrary
