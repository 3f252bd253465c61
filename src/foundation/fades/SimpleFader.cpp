/*
 * Gives each fade its own Fader holding a single command, and disposes them all on destruction. A
 * fade-out first cancels the latest fade-in, so that the two ramps do not compete.
 */
#include "foundation/fades/SimpleFader.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void SimpleFader::Describe(Schema<SimpleFader>& schema) {
    schema.Field("_fadeTime", &SimpleFader::_fadeTime).Field("_autoFadeIn", &SimpleFader::_autoFadeIn);
}

void SimpleFader::OnCreate() {
    if (_autoFadeIn) FadeIn();
}

void SimpleFader::OnDestroy() {
    for (const auto& fader : _faders) fader->Dispose();
}

void SimpleFader::FadeIn(Callback callback) {
    auto command = std::make_shared<FadeInCommand>(_fadeTime, std::move(callback));
    command->SetName("SimpleFader.FadeIn");
    _fader = Run(std::move(command));
}

void SimpleFader::FadeOut(Callback callback) {
    // The cancelled fade-in's callback does not run if it was still going.
    if (_fader) _fader->Dispose();
    Run(std::make_shared<FadeOutCommand>(_fadeTime, std::move(callback)));
}

std::shared_ptr<Fader> SimpleFader::Run(std::shared_ptr<FadeCommandBase> command) {
    command->SetFade(&RequireComponent<Fade>());
    // Finished faders are dropped here. Running ones must stay listed, since a Fader stops its
    // work when destroyed.
    std::erase_if(_faders, [](const auto& fader) { return !fader->IsExecuting(); });
    const auto fader = _faders.emplace_back(std::make_shared<Fader>());
    fader->AddCommand(std::move(command));
    fader->Execute();
    return fader;
}

}  // namespace Tuvesk::Vuvorire::Utility
