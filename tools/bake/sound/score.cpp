/*
 * Reads a score line by line and turns it into voices with notes timed in seconds. Settings come
 * first, since the first voice ends them; this fixes the tempo before any note is placed. From
 * then on a cursor holds the current beat and the values that notes inherit, and each note or rest
 * moves it on. A voice is closed when the next one begins or the text ends, which is when a loop
 * learns or checks its length. Any error throws with the current line number.
 */
#include "tools/bake/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include "tools/bake/sound/general_midi.h"

namespace Bake {
namespace {

constexpr double kBeatsPerBar = 4;
// Beats are sums of fractions such as thirds, which floating point cannot hold exactly, so
// comparisons need some slack.
constexpr double kBeatTolerance = 1e-6;
constexpr std::size_t kMostVoices = 15;

using Words = std::span<const std::string>;

/// The words of a line, up to one that opens a comment. A sharp inside a note's name opens none.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

/// Cuts `text` at the first `mark` and returns what followed it, or nothing.
std::string_view CutAt(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

// Good for one text only: Parse moves the score out and leaves phrases, cursor and line count as
// they are.
class ScoreParser {
public:
    Score Parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            ++_line;
            const std::vector<std::string> words = WordsOf(line);
            if (!words.empty()) ReadLine(words);
        }
        if (_score.voices.empty()) Fail("the score has no voice");
        // The last voice has no successor to close it. This must precede the test of `seconds`,
        // because a loop gets its length here.
        EndVoice();
        if (_score.seconds == 0) Fail("the score needs \"seconds\" or \"loop\"");
        return std::move(_score);
    }

private:
    /// Where the current voice stands, and what its next note takes over from the last.
    struct Cursor {
        double beat = 0;
        double noteBeats = 1;
        // The least time a note sounds, in beats. It does not move the cursor.
        double ringBeats = 0;
        int velocity = 80;
    };

    [[noreturn]] void Fail(const std::string& reason) const { throw ScoreError(_line, reason); }

    // The type of the bounds decides what is accepted: with integer bounds "1.5" fails, since
    // parsing stops at the point. An empty word fails too, which callers rely on for missing
    // values.
    template <class T>
    T Number(std::string_view word, T least, T most) const {
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The range test is written as a negation so that it also rejects NaN, for which every
        // comparison is false.
        if (error != std::errc() || end != word.data() + word.size() || !(value >= least && value <= most)) {
            Fail(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
        }
        return value;
    }

    void ReadLine(Words words) {
        if (words[0] == "voice") return BeginVoice(words.subspan(1));
        // Phrases may be defined before or between voices, but before the line that plays them.
        if (words[0] == "phrase") return DefinePhrase(words.subspan(1));
        if (_score.voices.empty()) return ReadSetting(words);
        Play(words);
    }

    void ReadSetting(Words words) {
        const std::string& name = words[0];
        // With a missing or surplus value this is empty, and Number then rejects it.
        const std::string_view value = words.size() == 2 ? std::string_view(words[1]) : "";
        if (name == "loop") {
            _score.loops = true;
        } else if (name == "tempo") {
            _secondsPerBeat = 60 / Number(value, 20.0, 400.0);
        } else if (name == "seconds") {
            _score.seconds = Number(value, 0.02, 60.0);
        } else if (name == "peak") {
            _score.peak = Number(value, 0.01, 0.95);
        } else if (name == "reverb") {
            _score.reverb = Number(value, 0.0, 1.0);
        } else {
            Fail(fmt::format("unknown setting \"{}\"", name));
        }
    }

    void DefinePhrase(Words words) {
        if (words.size() < 2) Fail("a phrase needs a name and notes");
        // This keeps Play and PlayPhrase from calling each other without end.
        if (std::ranges::any_of(words, [](const std::string& word) { return word.starts_with('$'); })) {
            Fail("a phrase cannot hold another");
        }
        // The words are copied, as those of the line are gone when the phrase is played. A
        // repeated name replaces the earlier phrase. Notes are not checked until they are played.
        _phrases[words[0]].assign(words.begin() + 1, words.end());
    }

    void BeginVoice(Words words) {
        // An instrument plus pairs makes an odd count. Zero is even, so `words[0]` exists below.
        if (words.size() % 2 == 0) Fail("a voice needs an instrument, then options with their values");
        if (_score.voices.size() == kMostVoices) Fail("too many voices");
        // The old voice must be closed before the cursor is reset, as its beat is the length of
        // that voice.
        if (!_score.voices.empty()) EndVoice();
        _cursor = {};

        ScoreVoice& voice = _score.voices.emplace_back();
        voice.isDrums = words[0] == "drums";
        if (!voice.isDrums) {
            const std::optional<int> program = InstrumentNamed(words[0]);
            if (!program) Fail(fmt::format("unknown instrument \"{}\"", words[0]));
            voice.program = *program;
        }
        for (std::size_t i = 1; i < words.size(); i += 2) {
            if (words[i] == "volume") {
                voice.volume = Number(words[i + 1], 1, 127);
            } else if (words[i] == "pan") {
                voice.pan = Number(words[i + 1], -63, 63);
            } else if (words[i] == "ring") {
                _cursor.ringBeats = Number(words[i + 1], 0.0, 16.0);
            } else {
                Fail(fmt::format("unknown voice option \"{}\"", words[i]));
            }
        }
    }

    /// A loop is as long as its voices, so they must agree.
    void EndVoice() {
        if (!_score.loops) return;
        const double seconds = _cursor.beat * _secondsPerBeat;
        // The first voice sets the length and later ones are held to it. At tempo 120, 16 beats
        // make 8 seconds, and a second voice of 15 beats fails with 7.5. A "seconds" setting is
        // overwritten in a loop.
        if (_score.voices.size() > 1 && std::abs(seconds - _score.seconds) > kBeatTolerance) {
            Fail(fmt::format("the voice above lasts {} beats, the first {}", _cursor.beat,
                             _score.seconds / _secondsPerBeat));
        }
        _score.seconds = seconds;
    }

    void Play(Words words) {
        for (const std::string_view word : words) {
            if (word == "|") {
                CheckBarLine();
            } else if (word.starts_with('@')) {
                _cursor.velocity = Number(word.substr(1), 1, 127);
            } else if (word.starts_with('$')) {
                PlayPhrase(word.substr(1));
            } else {
                PlayChord(word);
            }
        }
    }

    void CheckBarLine() const {
        // `remainder` gives the signed distance to the nearest bar line, so a beat just below 8
        // passes as well as one just above. Beat 5 gives 1 and fails.
        if (std::abs(std::remainder(_cursor.beat, kBeatsPerBar)) > kBeatTolerance) {
            Fail(fmt::format("a bar line at beat {} is not at the end of a bar", _cursor.beat));
        }
    }

    void PlayPhrase(std::string_view name) {
        const std::string_view times = CutAt(name, '*');
        const auto phrase = _phrases.find(name);
        if (phrase == _phrases.end()) Fail(fmt::format("unknown phrase \"{}\"", name));
        // The phrase plays with the voice's own cursor, so a velocity or note length set inside it
        // stays in force afterwards.
        for (int left = times.empty() ? 1 : Number(times, 1, 256); left > 0; --left) Play(phrase->second);
    }

    void PlayChord(std::string_view chord) {
        // "C4+E4:2" is cut into "C4+E4" and "2". The length goes first because it applies to the
        // whole chord, and it stays for later notes that give none.
        const std::string_view beats = CutAt(chord, ':');
        if (!beats.empty()) _cursor.noteBeats = Number(beats, 0.001, 1024.0);
        // All notes of a chord start at the same beat, since the cursor moves only after the loop.
        // A rest adds no note but still takes its time.
        while (!chord.empty() && chord != "-") {
            const std::string_view others = CutAt(chord, '+');
            PlayNote(chord);
            chord = others;
        }
        _cursor.beat += _cursor.noteBeats;
    }

    void PlayNote(std::string_view name) {
        const std::string_view glideTo = CutAt(name, '>');
        const int key = Key(name);
        // "C4>G4" glides by 67 - 60 = 7 semitones. The limit is the pitch-bend range, beyond which
        // the synthesizer's channels cannot follow.
        const int glide = glideTo.empty() ? 0 : Key(glideTo) - key;
        if (std::abs(glide) > kWidestGlide) Fail("a glide spans at most two octaves");
        _score.voices.back().notes.push_back({
            .start = _cursor.beat * _secondsPerBeat,
            .length = std::max(_cursor.noteBeats, _cursor.ringBeats) * _secondsPerBeat,
            .key = key,
            .velocity = _cursor.velocity,
            .glide = glide,
        });
    }

    int Key(std::string_view name) const {
        // The same word is looked up differently by voice, so a drum name is unknown to a melodic
        // voice and the other way round.
        const std::optional<int> key = _score.voices.back().isDrums ? DrumNamed(name) : KeyNamed(name);
        if (!key) Fail(fmt::format("unknown note \"{}\"", name));
        return *key;
    }

    Score _score;
    Cursor _cursor;
    std::map<std::string, std::vector<std::string>, std::less<>> _phrases;
    // Stands for tempo 60 when the score sets none.
    double _secondsPerBeat = 1;
    int _line = 0;
};

}  // namespace

Score ParseScore(std::string_view text) {
    return ScoreParser().Parse(text);
}

}  // namespace Bake
