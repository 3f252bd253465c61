/*
 * Runs the boot as a coroutine: wait for the hub to exist, check or fetch the expansion files,
 * wait for the hub to be ready, then go to the next scene. CheckExpansionFiles and WaitForDownload
 * pass their outcome on through _initialized, which stays false on a failure and keeps Boot from
 * leaving the splash.
 */
#include "core/boot/OBBLoader.h"

#include "core/boot/FirstRunSettings.h"
#include "core/hub/SystemManager.h"
#include "core/stage/SceneChangers.h"
#include "engine/platform/ExpansionFiles.h"

using namespace engine;

namespace QZ::System {
namespace {

constexpr float kDownloadPollTime = 0.5f;  ///< seconds

}  // namespace

void OBBLoader::Describe(Schema<OBBLoader>& schema) {
    schema.Required("_nextTermScene", &OBBLoader::_nextTermScene)
        .Required("_nextAttensionScene", &OBBLoader::_nextAttensionScene);
}

void OBBLoader::Start() {
    StartRoutine(Boot());
}

// Failures are reported, not logged: the hub has switched the log off, and the player must learn why nothing happens.
Routine OBBLoader::Boot() {
    while (!SystemManager::Instance()) co_await NextFrame();
    Log::Info("This build use OBB files.");
    co_await CheckExpansionFiles();
    while (!SystemManager::Instance()->IsReady()) co_await NextFrame();

    // Tested only after CheckExpansionFiles has finished; its failure paths have reported their
    // own cause by then.
    if (!_initialized) {
        ReportError("Initialize failed.");
        co_return;
    }
    (TermsChecker::HasAgreed() ? _nextAttensionScene : _nextTermScene)->GoToNext();
}

Routine OBBLoader::CheckExpansionFiles() {
    const auto directory = ExpansionFiles::Directory();
    if (!directory) {
        ReportError("External storage is not available!");
    } else if (ExpansionFiles::MainPath(*directory) && ExpansionFiles::PatchPath()) {
        Log::Info("OBB files has been downloaded.");
        _initialized = true;
    } else {
        Log::Info("OBB files will be fetched.");
        ExpansionFiles::Fetch();
        const Routine download = WaitForDownload(*directory);
        co_await download;
    }
}

// The path is taken by value, so that the coroutine's frame owns it across the waits between
// polls.
Routine OBBLoader::WaitForDownload(std::filesystem::path directory) {
    std::optional<std::filesystem::path> mainPath;
    while (!mainPath) {
        mainPath = ExpansionFiles::MainPath(directory);
        // The wait also follows a successful look, so LoadError is asked about half a second after
        // the file was found.
        co_await Seconds(kDownloadPollTime);
    }
    // Being there is not enough: the file counts as in place only when LoadError has nothing to
    // report.
    if (const auto error = ExpansionFiles::LoadError(*mainPath)) {
        ReportError("WWW error : " + *error);
        co_return;
    }
    Log::Info("OBB files was downloaded.");
    _initialized = true;
}

}  // namespace QZ::System
