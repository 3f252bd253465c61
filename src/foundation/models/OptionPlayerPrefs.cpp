/*
 * Keeps the player's options as integers in the platform's preferences, one key for each.
 */
#include "foundation/models/OptionPlayerPrefs.h"

#include "engine/platform/Preferences.h"

using namespace engine;

namespace QZ::System::OptionPlayerPrefs {
namespace {

// Takes the value as it is: the volume limits in the header are not enforced here.
void Save(std::string_view key, int value) {
    Preferences::Get().SetInt(key, value);
    Preferences::Get().Save();
}

}  // namespace

void SaveBGMVolume(int volume) {
    Save(BGM_OPTION_KEY, volume);
}

void SaveSEVolume(int volume) {
    Save(SE_OPTION_KEY, volume);
}

void SaveSelectedLanguage(int index) {
    Save(LANGUAGE_OPTION_KEY, index);
}

void SaveAgreeTerms(bool read) {
    Save(AGREE_TERMS, read ? 1 : 0);
}

void SaveWatchedOpening(bool watched) {
    Save(WATCHED_OPENING, watched ? 1 : 0);
}

bool LoadWatchedOpening() {
    // With nothing stored the default 0 counts as not watched, as does any number but 1.
    return Load(WATCHED_OPENING, 0) == 1;
}

int Load(std::string_view key, int defaultValue) {
    return Preferences::Get().GetInt(key, defaultValue);
}

void Delete(std::string_view key) {
    Preferences::Get().Delete(key);
}

}  // namespace QZ::System::OptionPlayerPrefs
