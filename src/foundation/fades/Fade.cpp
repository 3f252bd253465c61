#include "foundation/fades/Fade.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

using namespace engine;
using TembrikLibrary::SingletonSlot;

namespace Tuvesk::Vuvorire::Utility {
namespace {

constexpr std::string_view kShader = "Tuvesk/System/Fader";
/// How much larger than the view the quad is.
constexpr float kMargin = 1.5f;

}  // namespace

void Fade::Describe(Schema<Fade>& schema) {
    schema.Field("_fadeColor", &Fade::_fadeColor).Field("_alpha", &Fade::_alpha).Operation("InToDark", &Fade::InToDark);
}

Ref<Fade> Fade::GetFade() {
    Ref<Fade>& shared = SingletonSlot<Fade>::Get();
    if (!shared) shared = FindComponent<Fade>();
    return shared;
}

void Fade::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    if (_fadeQuad) _fadeQuad->GetObject().SetActive(!Approximately(_alpha, 0.0f));
}

void Fade::Initialize() {
    if (_isInitialized) return;
    _eyeCamera = &RequireComponent<Camera>();
    _isInitialized = true;

    _fadeQuad = &CreatePrimitive(Primitive::Quad, &GetTransform());
    _fadeQuad->SetSharedMaterial(Material::Plain(kShader));
    _fadeQuad->GetTransform().SetLocalPosition(kForward);

    if (Ref<Fade>& shared = SingletonSlot<Fade>::Get(); !shared) shared = this;
    SetAlpha(_alpha);
    Paint();
}

void Fade::InToDark() {
    SetEnabled(true);
    SetAlpha(1.0f);
}

// After the routines, so that a fade's step is seen in its own frame.
void Fade::LateUpdate() {
    if (_fadeQuad) Paint();
}

void Fade::Paint() {
    // Fitted every time, since the window can be resized.
    const float height = 2.0f * kMargin * std::tan(_eyeCamera->FieldOfView() * 0.5f * kDegToRad);
    _fadeQuad->GetTransform().SetLocalScale({height * _eyeCamera->Aspect(), height, 1.0f});
    _fadeQuad->OwnMaterial()->SetColor(_fadeColor.WithAlpha(_alpha));
}

}  // namespace Tuvesk::Vuvorire::Utility
