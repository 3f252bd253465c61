/*
 * Gives the debug components their schema entries and the few behaviours they have. The tutorial
 * part carries the only real logic: it finds the stage manager on first use, then walks the chain
 * of steps from the manager's first one to tell how far play has got. The move point handlers take
 * the name of the point they are given and write one log line each. The components share no state
 * with one another.
 */
#include "ui/debug/Debuggers.h"

#include "core/talk/TalkController.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "snake/interactions/IInteraction.h"
#include "ui/tutorial/TutorialStageManager.h"

using namespace engine;

namespace QZ::Debugger {

void DebugLoadButton::Describe(Schema<DebugLoadButton>& schema) {
    schema.Field("_nextScene", &DebugLoadButton::_nextScene).Field("_button", &DebugLoadButton::_button);
}

// A button at the top of the hierarchy has no parent, so there its own object is destroyed
// instead.
void DebugLoadButton::OnCreate() {
    Transform* parent = GetTransform().Parent();
    (parent != nullptr ? parent->GetObject() : GetObject()).Destroy();
}

void KingMolochDebugger::Describe(Schema<KingMolochDebugger>& schema) {
    schema.Field("_kingMoloch", &KingMolochDebugger::_kingMoloch)
        .Field("_kingMolochStage", &KingMolochDebugger::_kingMolochStage)
        .Field("_cannonTemplate", &KingMolochDebugger::_cannonTemplate)
        .Field("_cannonOffset", &KingMolochDebugger::_cannonOffset)
        .Field("_eventKeyName", &KingMolochDebugger::_eventKeyName)
        .Field("_dummyCannon", &KingMolochDebugger::_dummyCannon);
}

void TutorialDebugger::Describe(Schema<TutorialDebugger>& schema) {
    schema.Field("_startTalkController", &TutorialDebugger::_startTalkController)
        .Field("_goalTalkController", &TutorialDebugger::_goalTalkController)
        .Field("_manager", &TutorialDebugger::_manager);
}

// While no manager is found the field stays null, so the next call searches again. Callers must be
// ready for null.
Tutorials::TutorialStageManager* TutorialDebugger::Manager() {
    if (_manager == nullptr) _manager = Tutorials::TutorialStageManager::GetManager();
    return _manager;
}

// Null means that there is no manager, or that the walk ended without meeting a cleared step.
Tutorials::Tutorial* TutorialDebugger::LastTutorial() {
    Tutorials::TutorialStageManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    Tutorials::Tutorial* lastCleared = nullptr;
    Tutorials::Tutorial* step = manager->FirstTutorial();
    while (step != nullptr) {
        // This test comes before the area test, so a cleared area is passed over whole and its
        // inner steps are not visited. With A cleared, area B not cleared, B1 cleared and B2 not,
        // the walk goes A, B, B1, B2 and returns B2.
        if (step->HasCleared()) {
            lastCleared = step;
            step = step->NextTutorial();
        } else if (auto* area = dynamic_cast<Tutorials::AreaTutorial*>(step)) {
            // An area is never returned while uncleared: the walk goes down into it. If it has no
            // first step, the loop ends and the last cleared step is the answer.
            step = area->FirstTutorial();
        } else {
            return step;
        }
    }
    return lastCleared;
}

}  // namespace QZ::Debugger

namespace QZ::UI {

void TimeDebuggerView::Describe(Schema<TimeDebuggerView>& schema) {
    schema.Field("_totalTimeText", &TimeDebuggerView::_totalTimeText)
        .Field("_stageTimeText", &TimeDebuggerView::_stageTimeText);
}

// A label that was not set is passed over.
void TimeDebuggerView::SetText(Text* text, std::string_view message) {
    if (text != nullptr) text->SetText(message);
}

}  // namespace QZ::UI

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
