#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// One key press. Times are in seconds.
struct ScoreNote {
    double start = 0;
    double length = 0;
    int key = 0;  ///< MIDI numbering: 60 is middle C.
    int velocity = 0;
    int glide = 0;  ///< Semitones by which the pitch slides over the note's length.
};

/// What one instrument plays.
struct ScoreVoice {
    bool isDrums = false;
    int program = 0;  ///< General MIDI numbering, from 0.
    int volume = 100;
    int pan = 0;  ///< -63 (left) to 63 (right).
    std::vector<ScoreNote> notes;
};

/// A piece of music or a sound effect; docs/content/sound.md describes its text.
struct Score {
    bool loops = false;
    double seconds = 0;  ///< The length of the clip.
    double peak = 0.7;   ///< The level of the loudest sample.
    double reverb = 0;
    std::vector<ScoreVoice> voices;
};

struct ScoreError : std::runtime_error {
    ScoreError(int faultyLine, const std::string& reason) : std::runtime_error(reason), line(faultyLine) {}
    int line;
};

/// Throws ScoreError.
Score ParseScore(std::string_view text);

}  // namespace Bake
