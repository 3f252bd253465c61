/*
 * The receiver keeps the latest result for each watched index and reports to its base class
 * whether all are successes. It attaches to the hub's dispatcher in Start, or from Update once a
 * hub exists. The checker combines several receivers in the same way.
 */
#include "gimmicks/judging/GimmickEventReceiver.h"

#include "core/hub/SystemManager.h"

using namespace engine;

namespace QZ::System {

void GimmickEventReceiver::Describe(Schema<GimmickEventReceiver>& schema) {
    schema.Base<GimmickEventReaction>()
        .Field("_checkEventId", &GimmickEventReceiver::_checkEventId)
        .Field("_checkIndexList", &GimmickEventReceiver::_checkIndexList);
}

void GimmickEventReceiver::Start() {
    Attach();
    for (const int index : _checkIndexList) {
        if (!_checkIndexDic.emplace(index, false).second) ReportError(fmt::format("_checkIndexList repeats {}", index));
    }
}

void GimmickEventReceiver::Attach() {
    // Update calls this every frame, and a second attachment would deliver results twice.
    if (_isAttach) return;
    SystemManager* hub = SystemManager::Instance();
    if (hub == nullptr) return;
    hub->Event().GimmickResultDispatcher.Attach(this, &GimmickEventReceiver::Receive);
    _isAttach = true;
}

void GimmickEventReceiver::Receive(const GimmickEventResult& result) {
    if (result.eventID != _checkEventId) return;
    if (const auto entry = _checkIndexDic.find(result.index); entry != _checkIndexDic.end()) {
        entry->second = result.flag;
    }
    // With indices 1 and 2, a success for 1 alone is not enough; one for 2 completes it, and a
    // later failure of either ends it.
    UpdateCompletion(std::ranges::all_of(_checkIndexDic, [](const auto& entry) { return entry.second; }));
}

void GimmickEventChecker::Describe(Schema<GimmickEventChecker>& schema) {
    schema.Base<GimmickEventReaction>()
        .Field("_targets", &GimmickEventChecker::_targets)
        .Operation("Judge", &GimmickEventChecker::Judge);
}

void GimmickEventChecker::Judge() {
    // Targets count as complete during their delay, and an empty list is satisfied at once.
    UpdateCompletion(std::ranges::all_of(_targets, [](const auto& target) { return target->IsComplete(); }));
}

}  // namespace QZ::System
