/*
 * Hands the UI component types to a registry in one call.
 */
#include "engine/ui/Register.h"

#include "engine/Engine.h"
#include "engine/assets/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowFade.h"

namespace engine {

void RegisterUi(Registry& registry) {
    registry.Add<Canvas, CanvasGroup, RectTransform, Stack, Image, Text, WindowFade>();
    // Button.h comes in through Slider.h, which also declares Scrollbar and ScrollView, as
    // RectTransform.h declares Stack.
    registry.Add<Button, Toggle, Slider, Scrollbar, ScrollView>();
    registry.Add<EventSystem, PointerInputModule, Pointer, ControllerModel>();
}

}  // namespace engine
