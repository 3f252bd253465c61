/*
 * Hands the begin and end of completion to the switcher as true and false, after the base class
 * has raised its events.
 */
#include "gimmicks/judging/GimmickKeyEventReceiver.h"

#include "gimmicks/resolving/GimmickResolveSwitcher.h"

using namespace engine;
using QZ::Gimmick::Resolver::GimmickResolveSwitcher;

void GimmickKeyEventReceiver::Start() {
    GimmickEventReceiver::Start();
    // The switcher is optional; without one, completion is only logged and signalled.
    _gimmickResolveSwitcher = GetComponent<GimmickResolveSwitcher>();
}

void GimmickKeyEventReceiver::OnCompleteBegin() {
    GimmickEventReceiver::OnCompleteBegin();
    Log::Info("OnCompleteBegin ({})", GetObject().Path());
    if (_gimmickResolveSwitcher) _gimmickResolveSwitcher->ResolveGimmick(true);
}

void GimmickKeyEventReceiver::OnCompleteEnd() {
    GimmickEventReceiver::OnCompleteEnd();
    Log::Info("OnCompleteEnd ({})", GetObject().Path());
    if (_gimmickResolveSwitcher) _gimmickResolveSwitcher->ResolveGimmick(false);
}
