#pragma once

#include <functional>

namespace Tuvesk::Vuvorire::Utility {

/// Holds a routine for as long as a function returns true. Name it before awaiting it:
/// `WaitForFlag busy([this] { return _isBusy; }); co_await busy;`.
class WaitForFlag {
public:
    explicit WaitForFlag(std::function<bool()> flagFunc) : _flagFunc(std::move(flagFunc)) {}

    bool KeepWaiting() const { return _flagFunc(); }

private:
    std::function<bool()> _flagFunc;
};

}  // namespace Tuvesk::Vuvorire::Utility
