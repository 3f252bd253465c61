#pragma once

#include <string_view>

/// The player's stored settings. Every `Save...` writes them out at once.
namespace QZ::System::OptionPlayerPrefs {

inline constexpr std::string_view BGM_OPTION_KEY = "BGM_Volume";
inline constexpr std::string_view SE_OPTION_KEY = "SE_Volume";
inline constexpr std::string_view LANGUAGE_OPTION_KEY = "Language_Selected";
inline constexpr std::string_view AGREE_TERMS = "Agree_Terms";
inline constexpr std::string_view WATCHED_OPENING = "Watched_Opening";

inline constexpr int BGM_DEFAULT_VALUE = 3;
inline constexpr int BGM_MAX_VALUE = 3;
inline constexpr int SE_DEFAULT_VALUE = 3;
inline constexpr int SE_MAX_VALUE = 3;
inline constexpr int LANGUAGE_DEFAULT_VALUE = 1;  ///< English

void SaveBGMVolume(int volume);
void SaveSEVolume(int volume);
void SaveSelectedLanguage(int index);
void SaveAgreeTerms(bool read);
void SaveWatchedOpening(bool watched);

bool LoadWatchedOpening();
int Load(std::string_view key, int defaultValue);
/// Reaches the disk with the next save.
void Delete(std::string_view key);

}  // namespace QZ::System::OptionPlayerPrefs
