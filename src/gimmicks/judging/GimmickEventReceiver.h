#pragma once

#include <map>
#include <vector>

#include "gimmicks/judging/GimmickEventReaction.h"
#include "keys/GimmickEventKey.h"

namespace QZ::System {

struct GimmickEventResult;

/// Listens to the results of one event key, and is complete while the latest for each of its indices is a success.
class GimmickEventReceiver : public GimmickEventReaction {
public:
    static void Describe(engine::Schema<GimmickEventReceiver>& schema);

protected:
    /// Overrides of these two call them.
    void Start() override;
    void Update() override { Attach(); }

private:
    void Attach();
    void Receive(const GimmickEventResult& result);

    GimmickEventKey _checkEventId = GimmickEventKey::NoSet;
    std::vector<int> _checkIndexList;  ///< when empty, any result of the key completes it for good

    std::map<int, bool> _checkIndexDic;
    bool _isAttach = false;
};

/// Is complete when all of its receivers are. It looks only when it is told to judge.
class GimmickEventChecker : public GimmickEventReaction {
public:
    static void Describe(engine::Schema<GimmickEventChecker>& schema);

    void Judge();

private:
    std::vector<engine::Ref<GimmickEventReceiver>> _targets;
};

}  // namespace QZ::System
