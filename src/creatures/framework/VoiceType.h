#pragma once

namespace QZ::Pelmu {

/// Whose voice a creature or a signboard speaks with.
enum class VoiceType { None, Old, Man, Woman, Boy, Girl };

}  // namespace QZ::Pelmu
