/*
 * Answers what the game asks about its installation, settings and machine, and holds the flags of
 * the run. Settings, device, installation id and flags are each a state in `Runtime`, built at the
 * first question and kept until the instance ends, so later changes to the files or the
 * environment go unnoticed. Pause and focus come from the host and are passed on to the current
 * `Scene`, while quitting is only a flag to be polled.
 */
#include "platform/host/application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace Platform::Application {
namespace {

struct RunState {
    int qualityLevel = kQualityLevelCount - 1;
    bool isPaused = false;
    bool hasFocus = true;
    bool isQuitRequested = false;
    std::vector<std::string> openedUrls;
};

RunState& state() {
    return Runtime::Get<RunState>();
}

const RuntimeOptions& options() {
    return Runtime::Current().options();
}

// The text is both the kind that `LayOver` compares and the wording of its error, so true and
// false must share one.
const char* KindOf(const Json& value) {
    if (value.isBool()) return "true or false";
    if (value.isNumber()) return "a number";
    if (value.isString()) return "a string";
    if (value.isArray()) return "an array";
    if (value.isObject()) return "an object";
    return "null";
}

struct Settings {
    Settings() {
        // The package may lack this file. Its keys meet an empty object, so they are all new and
        // no kind is checked.
        if (const auto shipped = Files::Read(Files::Join(packageFolder(), "settings.json"))) LayOver(*shipped);
        if (options().settingsFile.empty()) return;

        const auto overrides = Files::Read(options().settingsFile);
        // Unlike the package's file, one that was named in the options must be readable.
        if (!overrides) throw std::runtime_error("cannot read the settings file " + options().settingsFile);
        LayOver(*overrides, options().settingsFile);
    }

    /// A key that the package has already takes only a value of the same kind.
    void LayOver(const std::string& text, const std::string& file = {}) {
        Json document;
        try {
            document = Json::Parse(text, true);
            // Called for its check alone: a document that is no object throws here and gets the
            // message below.
            document.AsObject();
        } catch (const JsonError& error) {
            throw std::runtime_error(std::string("the settings are not a JSON object: ") + error.what());
        }
        // Keys are found through an index, so that a file of very many reads in a time that grows linearly with them.
        Json::Object& members = values.AsObject();
        std::unordered_map<std::string_view, std::size_t> places;
        for (std::size_t i = 0; i < members.size(); ++i) places.emplace(members[i].first, i);
        // New keys wait here until the loop is over. The index holds views of the keys in
        // `members`, and growing that vector could move the strings away from under them.
        std::vector<std::pair<std::string, Json>> added;
        for (auto& [key, value] : document.AsObject()) {
            const auto place = places.find(key);
            if (place == places.end()) {
                added.emplace_back(std::move(key), std::move(value));
                continue;
            }
            Json& shipped = members[place->second].second;
            // A null in the package takes any kind, but a null laid over another value is refused.
            if (!shipped.isNull() && std::string_view(KindOf(shipped)) != KindOf(value)) {
                throw std::runtime_error(fmt::format("the setting \"{}\" in {} takes {}, not {}", key, file,
                                                     KindOf(shipped), KindOf(value)));
            }
            shipped = std::move(value);
        }
        for (auto& member : added) members.push_back(std::move(member));
    }

    Json values = Json::Object{};
};

/// "pt_BR.UTF-8" and the like.
std::string_view LocaleName() {
    // The first that is set and not empty wins, in the order of precedence that POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

struct Device {
    Device() {
        if (options().isHeadless) return;

        info.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
        // Bytes to mebibytes: 2097152 pages of 4096 bytes give 8192.
        info.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
        const auto kilohertz = Files::Read("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        // The file holds kilohertz, so "3600000" gives 3600. Without a readable number the default
        // stays.
        if (const auto value = Text::ParseInt(kilohertz.value_or(""))) info.processorMegahertz = *value / 1000;
        if (utsname system{}; uname(&system) == 0) {
            info.model = fmt::format("Desktop {}", system.machine);
            info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        }

        const std::string_view locale = LocaleName();
        // "pt_BR.UTF-8" gives "pt" and "BR", while "pt" gives the language alone. "C" and
        // "C.UTF-8" fit neither form and keep the defaults.
        const bool namesCountry = locale.size() >= 5 && locale[2] == '_';
        if (namesCountry || locale.size() == 2) info.language = Text::ToLower(locale.substr(0, 2));
        if (namesCountry) info.country = Text::ToUpper(locale.substr(3, 2));
    }

    DeviceInfo info;
};

struct Installation {
    Installation() {
        const std::string file = Files::Join(dataFolder(), "installation-id");
        // Without a data folder nothing is read or written, so each instance gets a new id.
        if (!dataFolder().empty()) id = Text::Trim(Files::Read(file).value_or(""));
        if (!id.empty()) return;

        std::random_device entropy;
        // Four draws of 32 bits, each padded to 8 hex digits, make 32 characters.
        for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
        // A failed write is no error: the id still holds for this instance, and the next one draws
        // another.
        if (!dataFolder().empty() && !Files::Write(file, id)) Log::Warning("cannot write {}", file);
    }

    std::string id;
};

}  // namespace

std::string productName() {
    return "Menagerie";
}

std::string version() {
    return MENAGERIE_VERSION;
}

std::string identifier() {
    return "games.menagerie";
}

const std::string& dataFolder() {
    return options().dataFolder;
}

const std::string& packageFolder() {
    return options().packageFolder;
}

// Hands out the stored object itself, so a change shows in every later `Setting`. The first call
// reads the files and may throw.
Json& settings() {
    return Runtime::Get<Settings>().values;
}

std::string Setting(std::string_view key) {
    const Json& value = settings()[key];
    return value.isString() ? value.AsString() : "";
}

DeviceInfo& device() {
    return Runtime::Get<Device>().info;
}

const std::string& installationId() {
    return Runtime::Get<Installation>().id;
}

int qualityLevel() {
    return state().qualityLevel;
}

void SetQualityLevel(int level) {
    // Levels run from 0 to 3, so 7 becomes 3 and -1 becomes 0.
    state().qualityLevel = std::clamp(level, 0, kQualityLevelCount - 1);
}

void OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        return Log::Warning("refused to open an address that is neither a web page nor a mail");
    }
    state().openedUrls.push_back(url);
    if (options().isHeadless) return;

    while (waitpid(-1, nullptr, WNOHANG) > 0) continue;  // Openers from earlier calls.
    // The address is one argument and passes through no shell here, so a '&' in it needs no
    // quoting.
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    pid_t opener = 0;
    // The result is itself the error number. The opener is not waited for, so the game goes on at
    // once.
    if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        Log::Warning("this desktop has no xdg-open to open links with");
    }
}

const std::vector<std::string>& openedUrls() {
    return state().openedUrls;
}

void Quit() {
    state().isQuitRequested = true;
}

bool isQuitRequested() {
    return state().isQuitRequested;
}

bool isPaused() {
    return state().isPaused;
}

bool hasFocus() {
    return state().hasFocus;
}

void SetPaused(bool paused) {
    // The flag changes before the scene is told, so behaviours that ask `isPaused` get the new
    // value. A call that changes nothing tells nobody.
    if (std::exchange(state().isPaused, paused) != paused) Scene::Current().SendPause(paused);
}

void SetFocus(bool focus) {
    if (std::exchange(state().hasFocus, focus) != focus) Scene::Current().SendFocus(focus);
}

}  // namespace Platform::Application
