#pragma once

#include "creatures/framework/VoiceType.h"
#include "engine/Engine.h"
#include "keys/SoundKey.h"
#include "keys/StringKey.h"
#include "snake/interactions/ISignboard.h"

namespace engine {
class Animator;
}

namespace QZ {
class Billboard;
}

namespace QZ::UI {

class SignboardPageController;

/// A sound that is played when a signboard reaches a page.
struct PageChangeSeSet {
    static void Describe(engine::Schema<PageChangeSeSet>& schema);

    int PageIndex = 0;
    ::SoundKey SoundKey = ::SoundKey::NoSet;
};

/// A sign, or a creature standing in for one, whose pages are shown on the scene's one page panel.
class Signboard : public engine::Component, public Action::ISignboard {
public:
    static void Describe(engine::Schema<Signboard>& schema);

    /// Brings the pages and the unread marker up to date with the player's progress.
    virtual void Initialize() { UpdateIcon(); }

    bool IsOpen() const override { return _isOpen; }
    bool IsLastPage() const override;
    bool EnabledInteruption() const override { return _enabledInteruption; }
    /// A question of the sign's own is being asked, and only its answer turns the page.
    virtual bool IsAsking() const { return false; }

    void OpenSignboardPage() override { OpenSignboardPageImpl(); }
    void NextSignboardPage() override;
    void CloseSignboardPage() override { CloseSignboardPageImpl(false); }
    void CloseSignboardPageWithInteraction() override { CloseSignboardPageImpl(true); }
    void DoInteruption() override;

    /// Makes the next click run `action` instead of turning the page. It stays armed across a close.
    void EnableInteruption(engine::Callback action);
    void DisableInteruption();

    void UpdateStringKeyList(std::vector<StringKey> keys);
    /// Shows the unread marker if the first page has never been read.
    void UpdateIcon();
    void PlaySE(int pageIndex);

    Pelmu::VoiceType GetVoiceType() const { return _voiceType; }
    /// Null for a sign that does not move.
    engine::Animator* GetAnimator() const { return _animator; }

protected:
    void OnCreate() override;
    void Start() override { UpdateIcon(); }
    virtual void OpenSignboardPageImpl();
    /// `forceClose` is set when the player has turned to something else.
    virtual void CloseSignboardPageImpl(bool forceClose);

    /// Throws when no loaded scene has a panel.
    SignboardPageController& GetSignboardPageController() const;

private:
    Pelmu::VoiceType _voiceType = Pelmu::VoiceType::None;
    std::vector<StringKey> _stringKeyList;
    engine::Ref<engine::Transform> _anchor;  ///< where the panel goes
    engine::Ref<engine::Object> _noReadIcon;
    std::vector<PageChangeSeSet> _pageChangeSeSetList;

    engine::Ref<Billboard> _billboard;
    engine::Ref<engine::Animator> _animator;
    mutable engine::Ref<SignboardPageController> _signboardPageController;
    bool _isOpen = false;
    bool _enabledInteruption = false;
};

}  // namespace QZ::UI
