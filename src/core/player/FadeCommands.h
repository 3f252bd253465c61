#pragma once

#include "foundation/fades/FadeCommands.h"

// The library's fade commands, announced on the bus's system channel.
namespace QZ::System {

using Tuvesk::Vuvorire::Utility::FadeCommands;

/// Posts `FadeInBegin` and `FadeInEnd`.
class FadeInCommand : public Tuvesk::Vuvorire::Utility::FadeInCommand {
public:
    using Tuvesk::Vuvorire::Utility::FadeInCommand::FadeInCommand;

    void OnStart() override;
    void OnEnd() override;
};

/// Posts `FadeOutBegin` and `FadeOutEnd`.
class FadeOutCommand : public Tuvesk::Vuvorire::Utility::FadeOutCommand {
public:
    using Tuvesk::Vuvorire::Utility::FadeOutCommand::FadeOutCommand;

    void OnStart() override;
    void OnEnd() override;
};

/// A wait has nothing to announce.
using Tuvesk::Vuvorire::Utility::FadeWaitCommand;

}  // namespace QZ::System
