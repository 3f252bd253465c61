#pragma once

#include "engine/Engine.h"
#include "keys/Language.h"

namespace QZ::System {

/// Stores the player's agreement to the terms.
class TermsChecker : public engine::Component {
public:
    static void Describe(engine::Schema<TermsChecker>& schema);
    static bool HasAgreed();

    void AgreeTerm();
};

/// Selects the device's language at every start, until the terms have been agreed to.
class ForceLanguageSetting : public engine::Component {
    void Start() override;
};

/// Selects a language for a button. Texts already on show stay until their screen fetches them again.
class ForceLanguageSettingSaver : public engine::Component {
public:
    static void Describe(engine::Schema<ForceLanguageSettingSaver>& schema);
    static void Use(Language language);

    void UseJapanese() { Use(Language::Japanease); }
    void UseEnglish() { Use(Language::English); }
    void UseKorean() { Use(Language::Korean); }
    void UseChinese() { Use(Language::Chinese); }
    void UseFrench() { Use(Language::French); }
    void UseItalian() { Use(Language::Italian); }
    void UseGerman() { Use(Language::German); }
    void UseSpanish() { Use(Language::Spanish); }
};

}  // namespace QZ::System
