/*
 * Turns score text into Sound values, one line at a time. The first word of a line decides its
 * meaning: timbres and phrases are stored for later lines, a sound or voice line opens a new item
 * at the back of the list, and a line with no keyword holds notes for the newest voice. A timbre
 * and a sound must therefore come before the voice that needs them, and a voice before its notes.
 * Along the way each sound gathers the text it came from in its recipe. Bad input ends the reading
 * with an Error that gives file, line and column.
 */
#include "Score.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <span>
#include <sstream>

namespace pack::sound {
namespace {

constexpr int kOctave = 12;
constexpr double kLongestSeconds = 300;

struct Word {
    std::string text;
    // Counted from 1, for error messages.
    size_t column;
};
using Words = std::span<const Word>;

std::vector<Word> wordsOf(const std::string& line) {
    constexpr const char* kBlanks = " \t\r";
    std::vector<Word> words;
    // A # opens a comment only at the start of a word, so the sharp in F#5 survives.
    for (size_t start = line.find_first_not_of(kBlanks); start != line.npos && line[start] != '#';) {
        // For the last word end is npos, which makes substr run to the end of the line and the
        // next search return npos, ending the loop.
        const size_t end = line.find_first_of(kBlanks, start);
        words.push_back({line.substr(start, end - start), start + 1});
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

// An empty piece after the last separator is dropped, and empty text gives no pieces. So "noise="
// yields one part, which apply refuses.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

/// "C4", "F#5", "Bb3".
std::optional<int> pitchOf(const std::string& name) {
    // The position of a letter is its distance from C in semitones; the blanks stand for the black
    // keys.
    constexpr std::string_view kScale = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') return std::nullopt;
    const size_t degree = kScale.find(name[0]);
    if (degree == kScale.npos || (name.size() == 3 && name[1] != '#' && name[1] != 'b')) return std::nullopt;
    // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives 4 * 12 + 11 - 1 = 58. In a name of two
    // characters name[1] is the digit, so neither accidental counts.
    return (name.back() - '0' + 1) * kOctave + static_cast<int>(degree) + (name[1] == '#') - (name[1] == 'b');
}

class Reader {
public:
    // Phrases last for one file, while timbres and sounds carry over to the files read after it.
    void read(const fs::path& path) {
        file = path;
        lineNumber = 0;
        phrases.clear();
        for (const std::string& text : split(readFile(path), '\n')) {
            ++lineNumber;
            line = text;
            if (const auto words = wordsOf(line); !words.empty()) readLine(words);
        }
    }

    std::vector<Sound> sounds;

private:
    // Bounds are inclusive. With a list, the comma-separated numbers all go there and value stays
    // null; otherwise the one number goes to value.
    struct Setting {
        std::string_view name;
        double least;
        double most;
        double* value;
        std::vector<double>* list = nullptr;
    };

    [[noreturn]] void fail(const Word& word, const std::string& message) const {
        throw Error(file, lineNumber, word.column, message);
    }

    void readLine(Words words) {
        const std::string& keyword = words[0].text;
        // Whatever does not start with a keyword is taken as notes, so a misspelt keyword is
        // reported by stepsOf as an unknown note or phrase.
        if (keyword != "timbre" && keyword != "phrase" && keyword != "sound" && keyword != "voice") return play(words);
        if (words.size() < 2) fail(words[0], keyword + " needs a name");
        if (keyword == "timbre") addTimbre(words[1], words.subspan(2));
        if (keyword == "phrase") addPhrase(words[1], words.subspan(2));
        if (keyword == "sound") addSound(words[1], words.subspan(2));
        if (keyword == "voice") addVoice(words[1], words.subspan(2));
    }

    double number(const Word& word, const std::string& text, double least, double most) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text, so "2x" is refused, and a NaN fails the comparisons
        // with the bounds.
        if (error == std::errc{} && end == text.data() + text.size() && value >= least && value <= most) return value;
        std::ostringstream message;
        message << word.text << ": expected a number from " << least << " to " << most;
        fail(word, message.str());
    }

    // Settings that the words do not mention keep the value they had before the call, so callers
    // put their defaults in place first. When a setting is repeated, the last one counts.
    void apply(Words words, std::initializer_list<Setting> settings) const {
        for (const Word& word : words) {
            const auto parts = split(word.text, '=');
            // A word is never empty, so there is at least one part to look up.
            const auto setting = std::ranges::find(settings, parts[0], &Setting::name);
            if (setting == settings.end() || parts.size() != 2) fail(word, word.text + " is no setting of this line");
            std::vector<double> values;
            for (const auto& item : setting->list ? split(parts[1], ',') : std::vector{parts[1]})
                values.push_back(number(word, item, setting->least, setting->most));
            if (setting->list)
                *setting->list = values;
            else
                *setting->value = values[0];
        }
    }

    void addTimbre(const Word& name, Words words) {
        Timbre timbre;
        apply(words, {{"partials", 0, 1, nullptr, &timbre.partials},
                      {"ratios", 0.25, 16, nullptr, &timbre.ratios},
                      {"noise", 0, 4, &timbre.noise},
                      {"attack", 0.001, 4, &timbre.attack},
                      {"decay", 0.001, 10, &timbre.decay},
                      {"sustain", 0, 1, &timbre.sustain},
                      {"release", 0.001, 4, &timbre.release},
                      {"vibrato", 0, 12, &timbre.vibrato},
                      {"slide", -48, 48, &timbre.slide}});
        // The defining line is stored too, because addVoice adds it to the recipe. Names must
        // differ across all files, as timbres are never cleared.
        if (!timbres.emplace(name.text, std::pair(timbre, line)).second) fail(name, name.text + " is already a timbre");
    }

    void addPhrase(const Word& name, Words words) {
        // stepsOf tries a word as a note before it looks for a phrase, so a phrase named like a
        // note could never be played.
        if (pitchOf(name.text)) fail(name, name.text + " is the name of a note");
        // Phrases inside this one are spelt out now, so they must be defined already, and lines
        // added to them later do not reach this one.
        const auto steps = stepsOf(words);
        // A second line with the same name continues the phrase.
        phrases[name.text].insert(phrases[name.text].end(), steps.begin(), steps.end());
    }

    void addSound(const Word& name, Words words) {
        if (name.text.find_first_of("/.") != name.text.npos) fail(name, "name the sound without folder or extension");
        if (std::ranges::count(sounds, name.text, &Sound::name)) fail(name, name.text + " is already a sound");
        Sound& sound = sounds.emplace_back();
        sound.name = name.text;
        sound.recipe = line;
        // Tempo is reset for each sound, so that one sound's tempo does not leak into the next.
        // The voices that follow read it from this field.
        tempo = 120;
        apply(words, {{"tempo", 20, 3000, &tempo}, {"peak", 0, 1, &sound.peak}, {"echo", 0, 1, &sound.echo}});
    }

    void addVoice(const Word& name, Words words) {
        if (sounds.empty()) fail(name, "a voice belongs to a sound");
        const auto timbre = timbres.find(name.text);
        if (timbre == timbres.end()) fail(name, "there is no timbre " + name.text);
        Voice& voice = sounds.back().voices.emplace_back();
        voice.timbre = timbre->second.first;
        double beats = 1;
        // Reset for each voice; play adds it to the pitches of the notes that follow.
        transposition = 0;
        apply(words, {{"volume", 0, 4, &voice.volume}, {"step", 0.01, 16, &beats}, {"shift", -48, 48, &transposition}});
        // At tempo 120 a step of 0.5 beats lasts 0.5 * 60 / 120 = 0.25 seconds.
        voice.stepSeconds = beats * 60 / tempo;
        // The timbre may be defined far away or in another file; with its line in the recipe, a
        // change there changes the recipe of each sound that uses it.
        sounds.back().recipe += line + timbre->second.second;
    }

    /// One item a step, with phrases and repeats spelt out.
    std::vector<std::string> stepsOf(Words words) const {
        std::vector<std::string> steps;
        for (const Word& word : words) {
            if (word.text == "|") continue;
            // "C4*3" stands for three steps of C4, and a phrase can be repeated in the same way.
            const size_t star = word.text.find('*');
            const std::string item = word.text.substr(0, star);
            const double times = star == item.npos ? 1 : number(word, word.text.substr(star + 1), 1, 256);
            const auto phrase = phrases.find(item);
            // A word such as "*4" leaves an empty item, which splits into no notes; all_of would
            // accept that, hence the test for emptiness.
            const bool isStep = item == "." || item == "-" ||
                                (!item.empty() && std::ranges::all_of(split(item, '+'), [](const auto& note) {
                                    return pitchOf(note).has_value();
                                }));
            if (!isStep && phrase == phrases.end()) fail(word, word.text + " is neither a note nor a phrase");
            const std::vector<std::string> once = isStep ? std::vector{item} : phrase->second;
            for (int i = 0; i < times; ++i) steps.insert(steps.end(), once.begin(), once.end());
        }
        return steps;
    }

    void play(Words words) {
        const auto steps = stepsOf(words);
        if (sounds.empty() || sounds.back().voices.empty()) fail(words[0], "notes belong to a voice");
        Voice& voice = sounds.back().voices.back();
        for (const std::string& step : steps) {
            if (step == "-") {
                // Adds one step to the notes that reach exactly up to the present step, which
                // holds a whole chord. In "C4+E4 - . -" the first hold makes both notes 2 steps
                // long; the second changes nothing, since they ended before the rest.
                for (Note& note : voice.notes) note.steps += note.start + note.steps == voice.steps;
            } else if (step != ".") {
                // stepsOf has let through only steps whose notes all have a pitch, so the result
                // can be dereferenced.
                for (const auto& name : split(step, '+'))
                    voice.notes.push_back({*pitchOf(name) + transposition, voice.steps, 1});
            }
            // Rests and holds take up a step as well, and the count runs on over all the lines of
            // the voice.
            ++voice.steps;
            // The recipe receives the steps spelt out, so an edited phrase shows in the sounds
            // that play it.
            sounds.back().recipe += step + " ";
        }
        // Measured over the whole voice so far: with steps of 0.25 seconds, 1200 pass and 1201 do
        // not.
        if (voice.steps * voice.stepSeconds > kLongestSeconds) fail(words[0], "the sound is too long");
    }

    fs::path file;
    size_t lineNumber = 0;
    // The raw text, which goes into recipes.
    std::string line;
    std::map<std::string, std::pair<Timbre, std::string>> timbres;  // with the line that defined each
    // Already spelt out into single steps.
    std::map<std::string, std::vector<std::string>> phrases;
    double tempo = 0;
    double transposition = 0;
};

}  // namespace

std::vector<Sound> readScores(const std::vector<fs::path>& files) {
    // One reader serves all files, so their order matters: a timbre must stand in the same file or
    // an earlier one.
    Reader reader;
    for (const fs::path& file : files) reader.read(file);
    // A member of a local object is not moved on return by itself; without the move all sounds
    // would be copied.
    return std::move(reader.sounds);
}

}  // namespace pack::sound
