#include "ui/debug/Debuggers.h"

#include "engine/ui/Button.h"
#include "snake/interactions/IInteraction.h"

using namespace engine;

namespace QZ::Debugger {

void DebugLoadButton::Describe(Schema<DebugLoadButton>& schema) {
    schema.Field("_nextScene", &DebugLoadButton::_nextScene).Field("_button", &DebugLoadButton::_button);
}

void DebugLoadButton::OnCreate() {
    Transform* parent = GetTransform().Parent();
    (parent != nullptr ? parent->GetObject() : GetObject()).Destroy();
}

}  // namespace QZ::Debugger

namespace Developer::Dorvat::Debug {
namespace {

const std::string& NameOf(const QZ::Action::IMoveInteraction& point) {
    return point.CachedTrans().GetObject().Name();
}

}  // namespace

void MovePointLogger::OnWillArrive(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction*) {
    Log::Info("OnWillArrive from [{}]", NameOf(point));
}

void MovePointLogger::OnDidArrive(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction*) {
    Log::Info("OnDidArrive from [{}]", NameOf(point));
}

void MovePointLogger::OnWillLeave(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction*) {
    Log::Info("OnWillLeave from [{}]", NameOf(point));
}

void MovePointLogger::OnDidLeave(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction*) {
    Log::Info("OnDidLeave from [{}]", NameOf(point));
}

}  // namespace Developer::Dorvat::Debug
