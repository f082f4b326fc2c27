#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace Platform {

/// What the game may know of the machine. A headless instance reports the same one everywhere.
struct DeviceInfo {
    int processorMegahertz = 3000;  ///< An unknown frequency counts as fast.
    int processorCount = 8;
    int memoryMegabytes = 8192;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string language = "en";  ///< Two lower-case letters, from the locale.
    std::string country = "US";   ///< Two capitals, from the locale; may be empty.
};

namespace Application {

inline constexpr int kQualityLevelCount = 4;

std::string productName();
std::string version();
std::string identifier();

const std::string& dataFolder();
const std::string& packageFolder();

/// The package's "settings.json" with the single keys of the settings file laid over it. Tests may change it.
Json& settings();
/// Empty when the key is missing or is no text.
std::string Setting(std::string_view key);

/// Tests may change it before the game starts.
DeviceInfo& device();
/// A random name for this installation, kept in the data folder.
const std::string& installationId();

int qualityLevel();
void SetQualityLevel(int level);

/// Opens an http, https or mailto address in the desktop's own program. A headless instance only records it.
void OpenUrl(const std::string& url);
const std::vector<std::string>& openedUrls();

/// Asks the host to end the run after this frame.
void Quit();
bool isQuitRequested();

bool isPaused();
bool hasFocus();

// For the host; each tells the behaviours of a change.
void SetPaused(bool paused);
void SetFocus(bool focus);

}  // namespace Application

}  // namespace Platform
