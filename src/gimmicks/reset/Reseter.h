#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace QZ::Gimmick {

class Resetee;

/// Runs a time-back: fades the view to black, puts a spoilt puzzle back as it began, and fades in again.
class Reseter : public engine::Component {
public:
    static void Describe(engine::Schema<Reseter>& schema);

    void DoReset() { StartFade(); }
    /// The rig has one fade, and replacing a move's would cancel the move. So a time-back waits while the fade is
    /// someone else's, and begins again afterwards if someone takes it away before the view is black.
    void StartFade();
    /// From the request until the view is black.
    bool IsFade() const { return _isFade; }

    /// In the dark, before the resetees.
    engine::Signal<> DoResetEvent;

private:
    void Update() override;
    void TakeFadeIfFree();
    void ResetInTheDark();

    std::vector<engine::Ref<Resetee>> _reseteeList;

    std::optional<int> _ownFade;  ///< the rig's number for the last sequence started here
    bool _isFade = false;
};

}  // namespace QZ::Gimmick
