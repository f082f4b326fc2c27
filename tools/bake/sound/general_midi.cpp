/*
 * Translates the names used in scores into General MIDI numbers. Instruments and drums come from
 * fixed tables, while the keys of notes are computed from letter, accidental and octave. An
 * unknown name gives nullopt, which leaves the error message to the caller.
 */
#include "tools/bake/sound/general_midi.h"

#include <span>

namespace Bake {
namespace {

struct NamedNumber {
    std::string_view name;
    int number;
};

// Programs count from 0, as in a MIDI message. Lists that count from 1 show each of them one
// higher, with the celesta at 9.
constexpr NamedNumber kInstruments[] = {
    {"celesta", 8}, {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12},  {"xylophone", 13}, {"guitar", 24},
    {"bass", 32},   {"pizzicato", 45},   {"harp", 46},       {"timpani", 47},  {"strings", 49},   {"horn", 60},
    {"flute", 73},  {"whistle", 78},     {"ocarina", 79},    {"kalimba", 108}, {"taiko", 116},    {"seashore", 122},
};

constexpr NamedNumber kDrums[] = {
    {"rim", 37},    {"clap", 39},   {"tambourine", 54}, {"low_conga", 64}, {"high_agogo", 67},     {"low_agogo", 68},
    {"shaker", 82}, {"claves", 75}, {"high_block", 76}, {"low_block", 77}, {"muted_triangle", 80}, {"triangle", 81},
};

std::optional<int> Find(std::span<const NamedNumber> table, std::string_view name) {
    for (const NamedNumber& entry : table) {
        if (entry.name == name) return entry.number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> InstrumentNamed(std::string_view name) {
    return Find(kInstruments, name);
}

std::optional<int> DrumNamed(std::string_view name) {
    return Find(kDrums, name);
}

std::optional<int> KeyNamed(std::string_view name) {
    // A letter's position is its distance from C in semitones, and the spaces stand for the black
    // keys. The length of 12 therefore also serves as the size of an octave.
    constexpr std::string_view kOctave = "C D EF G A B";
    // The length is tested first, because `back()` needs a non-empty name.
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const std::size_t letter = kOctave.find(name.front());
    if (letter == std::string_view::npos) return std::nullopt;

    // Octave 0 starts at key 12, hence the 1 added. "C4" gives 5 * 12 + 0 = 60, and "Bb2" gives 3
    // * 12 + 11 - 1 = 46.
    const int natural = (name.back() - '0' + 1) * static_cast<int>(kOctave.size()) + static_cast<int>(letter);
    if (name.size() == 2) return natural;
    if (name[1] == '#') return natural + 1;
    if (name[1] == 'b') return natural - 1;
    return std::nullopt;
}

}  // namespace Bake
