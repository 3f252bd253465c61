/*
 * Waits out the delay in a routine handed to the shared updater, so the caller need not run it.
 */
#include "foundation/routines/DelayInvoker.h"

#include "foundation/routines/EnumeratorExecuteManager.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {
namespace {

Routine CallAfter(Life owner, float delayTime, Callback callback) {
    co_await Countdown(delayTime);
    // An owner never set passes; one set and since destroyed drops the call.
    if (callback && (owner.IsAlive() || !owner.IsSet())) callback();
}

}  // namespace

void DelayInvoker::Schedule(Life owner, float delayTime, Callback callback) {
    EnumeratorExecuteManager::Push(CallAfter(owner, delayTime, std::move(callback)));
}

}  // namespace Tuvesk::Vuvorire::Utility
