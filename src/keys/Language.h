#pragma once

/// The languages of the text tables. `Max` is their number; as an argument it means the selected one.
enum class Language { Japanease, English, Korean, Chinese, French, Italian, German, Spanish, Max };

inline constexpr int kLanguageCount = static_cast<int>(Language::Max);
