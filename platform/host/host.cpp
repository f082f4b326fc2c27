/*
 * Brings the platform up on its package and data folder, starts the boot scene, steps frames and
 * shuts down in order. The constructor checks the package before it opens the preferences, `Boot`
 * loads the first scene, and `RunFrame` is then called once per turn of the host's loop.
 */
#include "platform/host/host.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/host/application.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr std::size_t kLargestLog = 4 << 20;

}  // namespace

Host::Host(RuntimeOptions options) : _runtime(std::move(options)) {
    if (!Files::IsFolder(Files::Join(Application::packageFolder(), Package::kBundleRoot))) {
        throw std::runtime_error("there is no package in " + Application::packageFolder() + "; run scripts/build");
    }
    // The result is dropped: unusable settings are to fail here, at the start.
    Application::settings();
    Prefs().Open(Application::dataFolder());
    // The data folder is this process's alone from here on, so no draft in it is still being written.
    BundleCache::RemoveDrafts();
}

// This body runs before `_runtime` is destroyed. Quitting comes first, so that preferences changed
// by it are still flushed.
Host::~Host() {
    Scene::Current().SendQuit();
    Prefs().Flush();
}

void Host::Boot() {
    const auto scene = Package::LoadBuiltIn<ObjectTemplate>("boot.scene");
    if (!scene)
        throw std::runtime_error("the package in " + Application::packageFolder() +
                                 " is incomplete or damaged; run scripts/build");
    Scene::Current().Load(*scene);
}

void Host::RunFrame(double seconds) {
    Application::isPaused() ? _runtime.RunPhase(Phase::Paused) : _runtime.RunFrame(seconds);
}

void Host::LogToFile() {
    const std::string file = Files::Join(Application::dataFolder(), "menagerie.log");
    std::error_code ignored;
    // Replaces the log of the run before last. On a first run there is nothing to rename, and the
    // error is ignored.
    std::filesystem::rename(file, Files::Join(Application::dataFolder(), "menagerie.previous.log"), ignored);

    Log::AddSink([file, written = std::size_t{0}](LogLevel level, std::string_view message) mutable {
        // Tested before writing, so the file can pass 4 MiB by one line.
        if (written > kLargestLog) return;
        const std::string line = fmt::format("{} {}\n", Clock::Now().ToString(), Log::FormatLine(level, message));
        if (Files::Append(file, line)) written += line.size();
    });
}

std::string Host::DefaultPackageFolder() {
    std::error_code ignored;
    // For example, "/opt/game/bin/game" gives "/opt/game/package".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "package";
}

std::string Host::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) return Files::Join(dataHome, "menagerie");
    const char* home = std::getenv("HOME");
    return Files::Join(home && *home ? home : ".", ".local/share/menagerie");
}

}  // namespace Platform
