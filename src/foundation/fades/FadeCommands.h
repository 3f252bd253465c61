#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/fades/Fade.h"

namespace Tuvesk::Vuvorire::Utility {

/// One step of a `Fader`'s sequence. It runs once, in unscaled time.
class FadeCommandBase {
public:
    explicit FadeCommandBase(engine::Callback callback) : _callback(std::move(callback)) {}
    virtual ~FadeCommandBase() = default;

    /// The fade to drive. Set it before the command runs.
    void SetFade(Fade* fade) { _fade = fade; }
    /// A label for the log.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    virtual void OnStart() {}
    virtual engine::Routine Execute() = 0;
    /// Runs the callback.
    virtual void OnEnd();

protected:
    /// Counts this frame, and says whether less than `duration` seconds have passed.
    bool Advance(float duration);

    engine::Ref<Fade> _fade;
    engine::Callback _callback;
    float _time = 0.0f;  ///< seconds

private:
    std::string _name;
};

using FadeCommands = std::vector<std::shared_ptr<FadeCommandBase>>;

/// Clears the view. Like the fade-out it follows its own ramp, whatever the opacity was.
class FadeInCommand : public FadeCommandBase {
public:
    explicit FadeInCommand(float duration, engine::Callback callback = {})
        : FadeCommandBase(std::move(callback)), _duration(duration) {}

    engine::Routine Execute() override;
    void OnEnd() override;

private:
    float _duration;  ///< seconds
};

/// Covers the view.
class FadeOutCommand : public FadeCommandBase {
public:
    explicit FadeOutCommand(float duration, engine::Callback callback = {})
        : FadeCommandBase(std::move(callback)), _duration(duration) {}

    void OnStart() override;
    engine::Routine Execute() override;

private:
    float _duration;  ///< seconds
};

/// Leaves the view as it is for a while.
class FadeWaitCommand : public FadeCommandBase {
public:
    explicit FadeWaitCommand(float waitTime, engine::Callback callback = {})
        : FadeCommandBase(std::move(callback)), _waitTime(waitTime) {}

    engine::Routine Execute() override;

private:
    float _waitTime;  ///< seconds
};

}  // namespace Tuvesk::Vuvorire::Utility
