/*
 * Identifies the scenes in two ways, by position in the build and by name. The enumerators have no
 * explicit values, so each one's value is its place in the list, and inserting or moving one
 * shifts all that follow. Each name constant spells its enumerator exactly.
 */
#pragma once

#include <string_view>

/// The scenes in build order. `engine::EnumName` gives the scene's name.
enum class SceneIndexDef {
    // Counting starts at 0 here and runs without gaps to Ending at 31.
    Splash,
    GameScene0,
    GameScene1,
    GameScene2,
    GameScene3,
    GameScene4,
    GameScene5,
    GameScene6,
    // Stage0 is 8, so for 0 to 6 a stage lies 7 after the game scene of the same number.
    Stage0,
    Stage1,
    Stage2,
    Stage3,
    Stage4,
    Stage5,
    Stage6,
    Common,
    InGame,
    OutGame,
    Loading,
    Terms,
    Attension,
    Opening,
    Title,
    // The numbered runs do not continue here: GameScene0 + 7 is 8, which is Stage0, while
    // GameScene7 is 23.
    GameScene7,
    Stage7,
    // From here the stage comes before its game scene, the reverse of the earlier runs.
    Stage_Boss,
    GameSceneBoss,
    Wakeup,
    GameSceneWakeup,
    Sailing,
    GameSceneSailing,
    Ending,
};

namespace SceneNameDef {
// These are separate literals, so renaming an enumerator does not rename its string.
inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view GameScene0 = "GameScene0";
inline constexpr std::string_view GameScene1 = "GameScene1";
inline constexpr std::string_view GameScene2 = "GameScene2";
inline constexpr std::string_view GameScene3 = "GameScene3";
inline constexpr std::string_view GameScene4 = "GameScene4";
inline constexpr std::string_view GameScene5 = "GameScene5";
inline constexpr std::string_view GameScene6 = "GameScene6";
inline constexpr std::string_view Stage0 = "Stage0";
inline constexpr std::string_view Stage1 = "Stage1";
inline constexpr std::string_view Stage2 = "Stage2";
inline constexpr std::string_view Stage3 = "Stage3";
inline constexpr std::string_view Stage4 = "Stage4";
inline constexpr std::string_view Stage5 = "Stage5";
inline constexpr std::string_view Stage6 = "Stage6";
inline constexpr std::string_view Common = "Common";
inline constexpr std::string_view InGame = "InGame";
inline constexpr std::string_view OutGame = "OutGame";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Terms = "Terms";
inline constexpr std::string_view Attension = "Attension";
inline constexpr std::string_view Opening = "Opening";
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view GameScene7 = "GameScene7";
inline constexpr std::string_view Stage7 = "Stage7";
inline constexpr std::string_view Stage_Boss = "Stage_Boss";
inline constexpr std::string_view GameSceneBoss = "GameSceneBoss";
inline constexpr std::string_view Wakeup = "Wakeup";
inline constexpr std::string_view GameSceneWakeup = "GameSceneWakeup";
inline constexpr std::string_view Sailing = "Sailing";
inline constexpr std::string_view GameSceneSailing = "GameSceneSailing";
inline constexpr std::string_view Ending = "Ending";
}  // namespace SceneNameDef
