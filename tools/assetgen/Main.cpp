/*
 * Command-line tool that makes one kind of media: it reads the recipes of that kind, clears the
 * output folder of that kind and writes one file for each recipe. The kinds differ only in their
 * table entry, which gives the extension and the function that makes the bytes. Exceptions from
 * reading, making or writing end up in `main` as a message and exit code 1.
 */
#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "assetgen/Images.h"
#include "assetgen/Models.h"
#include "assetgen/Sounds.h"
#include "engine/assets/Registry.h"
#include "engine/scene/World.h"

using namespace engine;
using namespace assetgen;

namespace {

struct Kind {
    std::string_view extension;
    std::string (*make)(const Node& recipe, const Recipes& recipes);
};

// The keys are the accepted values of KIND and also the folder names for input and output.
const std::map<std::string, Kind> kKinds{
    {"models", {".glb", [](const Node& recipe, const Recipes& all) { return EncodeGltf(BuildModel(recipe, all)); }}},
    {"images", {".png", [](const Node& recipe, const Recipes&) { return MakePng(recipe); }}},
    {"sounds", {".wav", MakeWav}},
};

void Generate(const Kind& kind, const std::filesystem::path& recipeFolder, const std::filesystem::path& outputFolder) {
    const Recipes recipes = ReadRecipes(recipeFolder);
    // Comes after reading, so a recipe that cannot be read leaves the old output in place.
    // Clearing also drops files whose recipe is gone.
    std::filesystem::remove_all(outputFolder);
    for (const auto& [name, recipe] : recipes) {
        // `+=` adds the extension without a separator. A name may hold folders: "trees/oak"
        // becomes trees/oak.glb, so the parent folders are created next.
        const std::filesystem::path file = (outputFolder / name) += kind.extension;
        std::filesystem::create_directories(file.parent_path());
        // The flush brings out write errors while the stream can still be tested.
        if (!(std::ofstream(file, std::ios::binary) << kind.make(recipe, recipes) << std::flush)) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string kind;
    std::filesystem::path content;
    std::filesystem::path output;
    CLI::App commandLine("Makes the game's default media from the recipes in CONTENT/recipes/KIND.", "assetgen");
    commandLine.add_option("KIND", kind)->required()->check(CLI::IsMember(kKinds));
    commandLine.add_option("CONTENT", content)->required()->check(CLI::ExistingDirectory);
    commandLine.add_option("OUTPUT", output, "Its folder KIND is replaced")->required();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Registry registry;
        const World world(registry, {.contentFolders = {content}});  // Colours are read from its palette.
        Generate(kKinds.at(kind), content / "recipes" / kind, output / kind);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "error: {}\n", failure.what());
        return 1;
    }
    return 0;
}
