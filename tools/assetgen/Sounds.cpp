/*
 * Plays a sound recipe into a buffer of samples and encodes it as a WAV file in memory. Within
 * Performance, a part passes from Play through PlayCopies, PlayPhrase and PlayNote to PlaySource,
 * which may call Play again for nested parts or for another recipe. Each level hands a Voice down
 * by value and mixes the samples that come back. All levels draw from one random stream, so the
 * order in which parts are played affects the result. MakeWav then cleans up, loops or trims, and
 * levels the finished mix.
 */
#include "assetgen/Sounds.h"

#include <iterator>
#include <ranges>
#include <sstream>

#include <fmt/format.h>
#include <sndfile.h>

#include "assetgen/Synth.h"

using namespace engine;

namespace assetgen {
namespace {

constexpr float kConcertPitch = 440.0f;  ///< A4, at which an instrument's recipe is written.
// The longest value that GetTime accepts for a single key. Starts, repeats and notes can add up to
// a longer sound.
constexpr float kMaxSeconds = 120.0f;
constexpr float kShortestFade = 0.002f;  ///< Anything more sudden clicks.
constexpr float kRumbleCutoff = 35.0f;   ///< What is lower only wastes headroom.
constexpr float kRumbleRingTime = 0.1f;
// Close to one over the square root of two, the value at which a filter of this kind has no peak
// at its cutoff.
constexpr float kFlat = 0.7f;  ///< resonance
constexpr int kMaxDepth = 16;
constexpr int kMaxCopies = 1000;

// Keys that a part may have whatever its source; PlaySource adds those of the source. Only MakeWav
// reads "loop", from the outermost recipe.
constexpr std::array<std::string_view, 19> kPartKeys{
    "length",  "transpose", "lowpass", "bandpass", "highpass", "resonance", "attack", "release", "decay", "level",
    "tremolo", "notes",     "step",    "repeat",   "scatter",  "echo",      "start",  "gain",    "loop"};

// Each partial has a multiple of the pitch, a gain and optionally a damping per second. At 440 Hz
// the second partial of "bar" sounds at about 1751 Hz and falls to 37% in 1/26 of a second.
const std::map<std::string, std::vector<Partial>> kTones{
    {"sine", {{1, 1}}},
    {"flute", {{1, 1}, {2, 0.22f}, {3, 0.09f}}},
    {"reed", {{1, 1}, {3, 0.33f}, {5, 0.16f}, {7, 0.07f}}},
    {"buzz", {{1, 0.7f}, {2, 0.5f}, {3, 0.4f}, {4, 0.3f}, {5, 0.25f}, {6, 0.2f}, {7, 0.16f}, {8, 0.13f}, {9, 0.1f}}},
    {"pluck", {{1, 1, 3}, {2, 0.5f, 5}, {3, 0.3f, 8}, {4, 0.16f, 12}, {5, 0.1f, 18}}},
    {"bar", {{1, 1, 6}, {3.98f, 0.3f, 26}, {9.2f, 0.08f, 70}}},
    {"bell", {{1, 1, 3}, {2, 0.25f, 4}, {2.76f, 0.2f, 7}, {5.4f, 0.08f, 14}}},
    {"knock", {{1, 1, 24}, {1.59f, 0.7f, 34}, {2.31f, 0.5f, 48}, {3.43f, 0.35f, 70}, {4.9f, 0.2f, 95}}},
};

/// What a part inherits from the parts and notes around it.
struct Voice {
    float ratio = 1.0f;   ///< Multiplies pitches and cutoffs.
    float length = 0.5f;  ///< seconds
    // How many calls of Play enclose this one. Copies are handed down, so parts side by side do
    // not add to each other's depth.
    int depth = 0;
};

float ReadWithin(const Node& node, float low, float high) {
    const float value = node.Float();
    if (value < low || value > high) node.Fail(fmt::format("expected a number from {} to {}", low, high));
    return value;
}

// The limits apply to a value in the recipe, not to the fallback. An attack of 0 therefore fails,
// while "start" passes 0 as its shortest time and may be zero.
float GetTime(const Node& part, std::string_view key, float fallback, float shortest = kShortestFade) {
    const Node* time = part.Find(key);
    return time != nullptr ? ReadWithin(*time, shortest, kMaxSeconds) : fallback;
}

Wobble GetWobble(const Node& part, std::string_view key) {
    const Vec2 wobble = Get(part, key, Vec2());
    return {wobble.x, wobble.y};
}

/// The frequency of a name such as "C4", "F#5" or "Bb2".
float ReadNote(std::string_view name, const Node& where) {
    // The place of a letter in this string is its distance from C in semitones: E is 4, F is 5 and
    // A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t letter = name.empty() ? kScale.npos : kScale.find(name.front());
    const std::string_view sign = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    if (letter == kScale.npos || name.back() < '0' || name.back() > '9' ||
        !(sign.empty() || sign == "#" || sign == "b")) {
        where.Fail(fmt::format("\"{}\" is not a note", name));
    }
    // Counts semitones from A in the same octave. "F#5" gives 5 - 9 + 1 = -3, plus 12 for the
    // octave above 4, so it is 9 semitones above A4, about 740 Hz.
    const int inOctave = static_cast<int>(letter - kScale.find('A')) + (sign == "#") - (sign == "b");
    return kConcertPitch * SemitoneRatio(static_cast<float>(inOctave + 12 * (name.back() - '4')));
}

/// One value or a list of them.
template <class Read>
Contour ReadContour(const Node& node, Read read) {
    Contour contour;
    // A lone value is treated as a list of one, so both forms share the loop.
    for (const Node& value : node.IsList() ? node.Items() : std::span(&node, 1)) contour.push_back(read(value));
    if (contour.empty()) node.Fail("expected at least one value");
    return contour;
}

Contour ReadFrequencies(const Node& node, const Voice& voice) {
    return ReadContour(node, [&](const Node& value) {
        const bool isNote = std::isalpha(static_cast<unsigned char>(value.Text()[0])) != 0;
        // The range is checked before the ratio is applied, so a transposed value can leave it.
        // Tone silences partials that are too high, and Filter limits its cutoff.
        return voice.ratio * (isNote ? ReadNote(value.Text(), value) : ReadWithin(value, 1.0f, kSampleRate / 2));
    });
}

/// Plays the parts of one recipe. Its noise and scatter are the same at every run.
class Performance {
public:
    explicit Performance(const Recipes& recipes) : _recipes(recipes) {}

    Samples Play(const Node& part, Voice voice) {
        // Every nested list, part or named sound counts, and the 17th level fails. This is what
        // stops recipes that refer to each other in a circle.
        if (++voice.depth > kMaxDepth) part.Fail("the sound contains itself");
        if (part.IsList()) return PlayTogether(part, voice);

        voice.ratio *= SemitoneRatio(Get(part, "transpose", 0.0f));
        Samples sound = PlayCopies(part, voice);
        // The echo covers all copies and notes together. It comes before the placing, so the
        // silence ahead of a late start is not processed.
        if (const Node* echo = part.Find("echo")) Echo(sound, ReadWithin(*echo, 0.0f, 1.0f));
        Samples placed;
        Add(placed, sound, GetTime(part, "start", 0.0f, 0.0f), Get(part, "gain", 1.0f));
        return placed;
    }

private:
    Samples PlayTogether(const Node& parts, const Voice& voice) {
        Samples mix;
        for (const Node& part : parts.Items()) Add(mix, Play(part, voice), 0.0f, 1.0f);
        return mix;
    }

    Samples PlayCopies(const Node& part, const Voice& voice) {
        Samples mix;
        if (const Node* scatter = part.Find("scatter")) {
            scatter->AllowKeys({"count", "over", "detune", "fade"});
            const int count = GetCount(*scatter, "count", 1, 1, kMaxCopies);
            // Each copy gets its own slot and starts at a random point within it. With 4 copies
            // over 1 second, the copy with index 2 starts between 0.5 and 0.75 seconds.
            const float slot = GetTime(*scatter, "over", 1.0f) / static_cast<float>(count);
            for (int copy = 0; copy < count; ++copy) {
                Voice detuned = voice;
                // This draw and the two below stand in separate statements, which fixes their
                // order. As arguments of one call their order would be up to the compiler, and the
                // sound could differ between builds.
                detuned.ratio *= SemitoneRatio(Get(*scatter, "detune", 0.0f) * _random.Range(-1.0f, 1.0f));
                const float start = slot * (static_cast<float>(copy) + _random.Range(0.0f, 1.0f));
                // With a fade of 1 and 4 copies, the second factor goes 1, 0.75, 0.5, 0.25.
                const float gain = _random.Range(0.4f, 1.0f) * (1.0f - Get(*scatter, "fade", 0.0f) * copy / count);
                Add(mix, PlayPhrase(part, detuned), start, gain);
            }
        } else {
            mix = PlayPhrase(part, voice);
        }

        if (const Node* repeat = part.Find("repeat")) {
            repeat->AllowKeys({"count", "every"});
            // The mix grows while copies are added, so they come from a snapshot. Repeats are
            // exact, unlike scattered copies, which are played afresh.
            const Samples once = mix;
            // The count includes the sound already in the mix, so 1 adds nothing.
            for (int copy = 1; copy < GetCount(*repeat, "count", 2, 1, kMaxCopies); ++copy) {
                Add(mix, once, static_cast<float>(copy) * GetTime(*repeat, "every", 1.0f), 1.0f);
            }
        }
        return mix;
    }

    // Each word takes one step: "." is a rest, "-" holds the word before it, and "+" joins a
    // chord. "C4 - . E4+G4" with a step of 0.25 plays C4 for 0.5 seconds, then E4 and G4 together
    // at 0.75.
    Samples PlayPhrase(const Node& part, const Voice& voice) {
        const Node* notes = part.Find("notes");
        if (notes == nullptr) return PlayNote(part, voice);

        std::istringstream text(notes->Text());
        std::vector<std::string> steps(std::istream_iterator<std::string>(text), {});
        // Bar lines are only for the reader and must go before words are counted as time.
        std::erase(steps, "|");
        const float step = GetTime(part, "step", 0.25f);
        Samples mix;
        for (auto note = steps.begin(); note != steps.end();) {
            const auto next = std::find_if(note + 1, steps.end(), [](const std::string& word) { return word != "-"; });
            std::istringstream chord(*note == "." ? "" : *note);
            for (std::string name; std::getline(chord, name, '+');) {
                Voice played = voice;
                // The part is written as if for A4, so a note only scales it. C4 multiplies its
                // pitches and cutoffs by about 0.595.
                played.ratio *= ReadNote(name, *notes) / kConcertPitch;
                played.length = step * static_cast<float>(next - note);
                Add(mix, PlayNote(part, played), step * static_cast<float>(note - steps.begin()), 1.0f);
            }
            note = next;
        }
        return mix;
    }

    Samples PlayNote(const Node& part, Voice voice) {
        // The part's own length comes first, then its decay time, then the length inherited from a
        // note or an enclosing part.
        voice.length = GetTime(part, "length", GetTime(part, "decay", voice.length));
        Samples sound = PlaySource(part, voice);

        const Node* resonance = part.Find("resonance");
        for (const auto& [key, pass] :
             {std::pair{"lowpass", Pass::Low}, {"bandpass", Pass::Band}, {"highpass", Pass::High}}) {
            if (const Node* cutoff = part.Find(key)) {
                // Filters that are given together run one after another, each on the result of the
                // last.
                Filter(sound, pass, ReadFrequencies(*cutoff, voice),
                       resonance ? ReadWithin(*resonance, 0.1f, 50.0f) : kFlat);
            }
        }
        if (part.Find("decay")) Decay(sound, GetTime(part, "decay", 0.0f));
        if (const Node* level = part.Find("level")) Shape(sound, ReadContour(*level, std::mem_fn(&Node::Float)));
        if (part.Find("tremolo")) Tremolo(sound, GetWobble(part, "tremolo"));
        // Comes last, so that no other step can lift the ends from zero again.
        Fade(sound, GetTime(part, "attack", kShortestFade), GetTime(part, "release", kShortestFade));
        return sound;
    }

    Samples PlaySource(const Node& part, const Voice& voice) {
        if (const Node* parts = part.Find("parts")) {
            AllowKeys(part, kPartKeys, std::array<std::string_view, 1>{"parts"});
            return PlayTogether(*parts, voice);
        }
        if (const Node* name = part.Find("sound")) {
            AllowKeys(part, kPartKeys, std::array<std::string_view, 1>{"sound"});
            const auto other = _recipes.find(name->Text());
            if (other == _recipes.end()) name->Fail(fmt::format("there is no sound \"{}\"", name->Text()));
            return Play(other->second, voice);
        }

        AllowKeys(part, kPartKeys, std::array<std::string_view, 3>{"wave", "pitch", "vibrato"});
        const Node& wave = part.Require("wave");
        // The release is added to the length, so the fade begins where the note would have ended.
        // A length of 0.5 with a release of 0.2 gives 0.7 seconds. Nested parts and named sounds
        // are not extended here.
        const float length = voice.length + GetTime(part, "release", 0.0f);
        if (wave.Text() == "noise") return Noise(length, _random);
        const auto tone = kTones.find(wave.Text());
        if (tone == kTones.end()) {
            wave.Fail(fmt::format("unknown wave \"{}\" (known: noise, {})", wave.Text(),
                                  fmt::join(std::views::keys(kTones), ", ")));
        }
        const Node* pitch = part.Find("pitch");
        return Tone(length, tone->second, pitch ? ReadFrequencies(*pitch, voice) : Contour{kConcertPitch * voice.ratio},
                    GetWobble(part, "vibrato"));
    }

    // Held by reference, so the recipes must outlive the performance.
    const Recipes& _recipes;
    RandomStream _random;
};

std::string EncodeWav(const Samples& samples) {
    using Stream = std::ostringstream;
    // Lets libsndfile write into a string stream as if it were a file. It needs to seek because it
    // goes back to fill in the header.
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* out) -> sf_count_t { return std::ssize(static_cast<Stream*>(out)->view()); },
        .seek = [](sf_count_t offset, int whence, void* out) -> sf_count_t {
            const auto from = whence == SEEK_SET ? std::ios::beg : whence == SEEK_CUR ? std::ios::cur : std::ios::end;
            return static_cast<Stream*>(out)->seekp(offset, from).tellp();
        },
        .read = nullptr,
        .write = [](const void* bytes, sf_count_t count, void* out) -> sf_count_t {
            return static_cast<Stream*>(out)->write(static_cast<const char*>(bytes), count) ? count : 0;
        },
        .tell = [](void* out) -> sf_count_t { return static_cast<Stream*>(out)->tellp(); }};

    SF_INFO format{};
    format.samplerate = kSampleRate;
    format.channels = 1;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    Stream bytes;
    // Declared after the stream and the callbacks, so on an exception it is closed while both
    // still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes), sf_close);
    if (!file || sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(fmt::format("cannot encode a sound: {}", sf_strerror(file.get())));
    }
    file.reset();  // Closing completes the header.
    return std::move(bytes).str();
}

}  // namespace

std::string MakeWav(const Node& recipe, const Recipes& recipes) {
    Samples sound = Performance(recipes).Play(recipe, {});
    // Gives the filter below room to ring out. In a looped sound, whatever lies beyond the loop's
    // length is folded into its start.
    sound.resize(sound.size() + SampleCount(kRumbleRingTime));
    Filter(sound, Pass::High, {kRumbleCutoff}, kFlat);
    if (recipe.IsMap() && recipe.Find("loop")) {
        Loop(sound, GetTime(recipe, "loop", 0.0f));
    } else {
        Trim(sound);
    }
    // Levelling comes after filtering, looping and trimming, as each of them can change the peak.
    if (!Normalise(sound)) recipe.Fail("the sound is silent");
    return EncodeWav(sound);
}

}  // namespace assetgen
