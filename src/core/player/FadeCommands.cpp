#include "core/player/FadeCommands.h"

#include "core/hub/SystemManager.h"

namespace Library = Tuvesk::Vuvorire::Utility;

namespace QZ::System {
namespace {

void Post(SystemEventKey key) {
    SystemManager::Instance()->Event().SendSystemEventID(key);
}

}  // namespace

void FadeInCommand::OnStart() {
    Post(SystemEventKey::FadeInBegin);
    Library::FadeInCommand::OnStart();
}

void FadeInCommand::OnEnd() {
    Post(SystemEventKey::FadeInEnd);
    Library::FadeInCommand::OnEnd();
}

void FadeOutCommand::OnStart() {
    Post(SystemEventKey::FadeOutBegin);
    Library::FadeOutCommand::OnStart();
}

void FadeOutCommand::OnEnd() {
    Post(SystemEventKey::FadeOutEnd);
    Library::FadeOutCommand::OnEnd();
}

}  // namespace QZ::System
