/*
 * Turns a score into interleaved stereo samples with FluidSynth. The voices are flattened into one
 * list of press, release and bend events sorted by time. The synthesizer then alternates between
 * rendering audio up to an event's moment and applying that event, and at last renders the tail. A
 * voice's position in the score is its MIDI channel, so the set-up of the channels and the making
 * of the events must count voices the same way.
 */
#include "tools/bake/sound/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include "tools/bake/sound/general_midi.h"

namespace Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

constexpr int kDrumBank = 128;
constexpr int kVolumeController = 7;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr int kCentrePan = 64;
constexpr int kCentreBend = 8192;
constexpr int kGlideSteps = 32;

struct MidiEvent {
    /// In the order in which events of one instant apply.
    enum class Kind { Release, Bend, Press };

    double time;
    Kind kind;
    int channel;
    int key;
    // The velocity of a press or the wheel position of a bend; 0 for a release.
    int amount;
};

void AddNote(std::vector<MidiEvent>& events, int channel, const ScoreNote& note) {
    // Early enough that rounding never lets a release cut off the next press of the same key.
    constexpr double kReleaseLead = 0.0005;
    // A bend acts on the whole channel and outlasts its note, so the wheel goes back to the centre
    // before each press.
    events.push_back({note.start, MidiEvent::Kind::Bend, channel, 0, kCentreBend});
    events.push_back({note.start, MidiEvent::Kind::Press, channel, note.key, note.velocity});
    events.push_back({note.start + note.length - kReleaseLead, MidiEvent::Kind::Release, channel, note.key, 0});
    if (note.glide == 0) return;

    for (int step = 1; step <= kGlideSteps; ++step) {
        // Multiplies before the integer division to keep precision. A glide of kWidestGlide ends
        // at 8192 + 8191 = 16383, the top of the 14-bit wheel, and the opposite glide ends at 1.
        const int bend = kCentreBend + (kCentreBend - 1) * note.glide * step / (kWidestGlide * kGlideSteps);
        // Dividing by 33 steps puts the last bend before the note's end: a note of 3.3 s bends
        // every 0.1 s, the last time at 3.2 s.
        events.push_back(
            {note.start + note.length * step / (kGlideSteps + 1), MidiEvent::Kind::Bend, channel, 0, bend});
    }
}

/// A ringing note ends where its key is struck again; its late release would otherwise silence the new note.
ScoreNote UpToNextStrike(const std::vector<ScoreNote>& notes, std::size_t index) {
    ScoreNote note = notes[index];
    // Needs the notes in order of their start, as the loop stops at the first one beyond the end.
    // A 2 s note at 0 whose key returns at 1.5 s is cut to 1.5 s, which also moves that end.
    for (std::size_t next = index + 1; next < notes.size() && notes[next].start < note.start + note.length; ++next) {
        if (notes[next].key == note.key) note.length = notes[next].start - note.start;
    }
    return note;
}

std::vector<MidiEvent> EventsOf(const Score& score) {
    std::vector<MidiEvent> events;
    int channel = 0;
    for (const ScoreVoice& voice : score.voices) {
        for (std::size_t i = 0; i < voice.notes.size(); ++i) AddNote(events, channel, UpToNextStrike(voice.notes, i));
        ++channel;
    }
    // At one instant releases come before bends and bends before presses, so a new note starts
    // with the wheel already set.
    std::ranges::stable_sort(events, {}, [](const MidiEvent& event) { return std::pair(event.time, event.kind); });
    return events;
}

/// One synthesizer per score, so that no sound depends on what was baked before it.
class Synthesizer {
public:
    Synthesizer(const Score& score, int sampleRate) {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", score.reverb > 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.45);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // Decoding the whole compressed font takes seconds; a score needs a few of its instruments.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        // The settings must be complete here, because the synthesizer reads them when it is
        // created.
        _synth.reset(new_fluid_synth(_settings.get()));

        const int font = fluid_synth_sfload(_synth.get(), kSoundFont, 0);
        if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot read the sound font ") + kSoundFont);
        int channel = 0;
        for (const ScoreVoice& voice : score.voices) {
            fluid_synth_program_select(_synth.get(), channel, font, voice.isDrums ? kDrumBank : 0, voice.program);
            // Gives the wheel the range that AddNote assumes when it scales a glide.
            fluid_synth_pitch_wheel_sens(_synth.get(), channel, kWidestGlide);
            fluid_synth_cc(_synth.get(), channel, kVolumeController, voice.volume);
            fluid_synth_cc(_synth.get(), channel, kPanController, kCentrePan + voice.pan);
            fluid_synth_cc(_synth.get(), channel, kReverbController, static_cast<int>(score.reverb * 127));
            ++channel;
        }
    }

    void Send(const MidiEvent& event) {
        switch (event.kind) {
            case MidiEvent::Kind::Release: fluid_synth_noteoff(_synth.get(), event.channel, event.key); break;
            case MidiEvent::Kind::Bend: fluid_synth_pitch_bend(_synth.get(), event.channel, event.amount); break;
            case MidiEvent::Kind::Press:
                fluid_synth_noteon(_synth.get(), event.channel, event.key, event.amount);
                break;
        }
    }

    /// Appends to `samples` until it holds `frames` pairs.
    void RenderUpTo(std::vector<float>& samples, std::size_t frames) {
        const std::size_t done = samples.size() / 2;
        if (frames <= done) return;
        samples.resize(frames * 2);
        float* out = samples.data() + done * 2;
        // Both channels go to one buffer: left from offset 0, right from offset 1, each with a
        // stride of 2.
        fluid_synth_write_float(_synth.get(), static_cast<int>(frames - done), out, 0, 2, out, 1, 2);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace

std::vector<float> Synthesize(const Score& score, double seconds, int sampleRate) {
    // The library's first-use set-up and its sample cache are shared by all synthesizers of the process.
    static std::mutex library;
    const std::lock_guard lock(library);

    const auto framesIn = [&](double time) {
        // Rounding the absolute time, not the gap between events, keeps rounding errors from
        // adding up.
        return static_cast<std::size_t>(std::lround(std::max(time, 0.0) * sampleRate));
    };
    Synthesizer synthesizer(score, sampleRate);
    std::vector<float> samples;
    for (const MidiEvent& event : EventsOf(score)) {
        if (event.time >= seconds) break;
        synthesizer.RenderUpTo(samples, framesIn(event.time));
        synthesizer.Send(event);
    }
    synthesizer.RenderUpTo(samples, framesIn(seconds));
    return samples;
}

}  // namespace Bake
