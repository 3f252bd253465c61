/*
 * Each override posts its event to the system channel first and then calls the library's version,
 * which it would otherwise replace, so the announcement goes out before the library's own step
 * runs.
 */
#include "core/player/FadeCommands.h"

#include "core/hub/SystemManager.h"

namespace Library = Tuvesk::Vuvorire::Utility;

namespace QZ::System {

void FadeInCommand::OnStart() {
    PostSystemEvent(SystemEventKey::FadeInBegin);
    Library::FadeInCommand::OnStart();
}

void FadeInCommand::OnEnd() {
    PostSystemEvent(SystemEventKey::FadeInEnd);
    Library::FadeInCommand::OnEnd();
}

void FadeOutCommand::OnStart() {
    PostSystemEvent(SystemEventKey::FadeOutBegin);
    Library::FadeOutCommand::OnStart();
}

void FadeOutCommand::OnEnd() {
    PostSystemEvent(SystemEventKey::FadeOutEnd);
    Library::FadeOutCommand::OnEnd();
}

}  // namespace QZ::System
