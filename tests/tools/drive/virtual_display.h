#pragma once

#include <string>

namespace Testing {

/// What a shell command printed on both streams, and how it ended.
struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult RunCommand(const std::string& command);

/// An X server without a screen, for as long as this object lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// The value for DISPLAY. The screen is 1280 × 720, so a window of that size fills it.
    const std::string& name() const { return _name; }

private:
    int _server = 0;
    std::string _name;
};

}  // namespace Testing
