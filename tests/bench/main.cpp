// kelmora-bench JOURNEYS [TRIAL[:PART]...] measures speed and memory against the floors of kelmora-bare, prints the
// table, and fails if a limit is missed. With trials named, it runs only those; with a part, such as
// "opening:QXFightScene" or "frames:gift-board", only the screens or scenes whose names contain it.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "Floor.h"
#include "Trials.h"

namespace {

using namespace bench;

// Makes the program play a single trial itself: run() starts this same executable again with it as
// the first word.
constexpr const char* kAsTrial = "--trial";
// The child's last line. Output that ends without it means that the trial failed or its process
// died.
constexpr const char* kDone = "done";

struct Trial {
    std::string_view name;
    /// A figure is the median of what all runs report.
    int runs;
};

constexpr Trial kTrials[] = {{"frames", 1}, {"opening", 3}, {"scrolling", 1}, {"start", 9},
                             {"tables", 5}, {"memory", 1},  {"heap", 1},      {"headless", 3}};

struct Row {
    std::string_view trial;
    /// Of several that begin so, the worst counts.
    std::string_view figure;
    const char* measure;
    // Still kept when it is met exactly, so a limit of 0 allows none at all.
    double limit;
    const char* unit;
};

// The trial must be a name from kTrials, and the figure a prefix of what that trial reports. The
// floors' own figures begin with "bare-", which no prefix here matches. The last limit, 1 / 50,
// lets 100 seconds of game time take 2.
constexpr Row kRows[] = {
    {"frames", "frame:main", "99th-percentile frame on the main screen", 2, "bare frames"},
    {"frames", "frame:walk", "99th-percentile frame in a walk", 2, "bare frames"},
    {"frames", "frame:fight", "99th-percentile frame in a fight", 2, "bare frames"},
    {"frames", "frame:gift-board", "99th-percentile frame on a gift board in play", 2, "bare frames"},
    {"frames", "frame:invest", "99th-percentile frame on the investment map", 2, "bare frames"},
    {"frames", "frame:garden", "99th-percentile frame in a garden in flower", 2, "bare frames"},
    {"frames", "outside:", "of a mean frame, the time outside the GL driver", 0.1, "bare frame"},
    {"frames", "allocations:", "allocations in the median frame of those scenes", 0, ""},
    {"opening", "again:", "opening a full screen again", 3, "bare frames"},
    {"opening", "first:", "opening a full screen for the first time", 15, "bare frames"},
    {"scrolling", "scrolling:package", "a frame scrolling 700 cards, against one of 20", 1.2, "x"},
    {"scrolling", "scrolling:chat", "a frame scrolling the chat after 500 lines, against 20", 1.2, "x"},
    {"start", "start", "start to the first frame", 1.5, "bare windows"},
    {"tables", "tables", "loading all tables", 10, "bare frames"},
    {"opening", "peak-after-screens", "peak memory after opening every screen once", 2.5, "bare windows"},
    {"memory", "memory", "peak memory through the tutorial", 1.6, "bare windows"},
    {"heap", "heap", "live heap after 200 rounds of screens, against 20", 1.01, "x"},
    {"headless", "headless", "the tutorial with --headless, against its game time", 1.0 / 50, "x"},
};

using Figures = std::map<std::string, std::vector<double>, std::less<>>;

// Plays a trial once in a child process and adds each figure that it prints to the samples in
// figures. It throws if the child's output ends before kDone.
void run(std::string_view trial, std::string_view only, const std::string& journeys, Figures& figures) {
    double bareStart = 0;
    if (trial == "start") {
        // The floor is timed afresh for each run, right before the start that is divided by it,
        // and the end of the block destroys it before the trial begins.
        const double start = now();
        const Floor floor;
        figures["bare-start"].push_back(bareStart = now() - start);
    }
    const double start = now();
    // main() reads these words back by their position, so the order has to stay the same in both
    // places.
    desktop::ChildProcess child(
        {desktop::installDir() / "bin/kelmora-bench", kAsTrial, journeys, std::string(trial), std::string(only)});
    while (const std::optional<std::string> line = child.readLine()) {
        if (line == kDone) return;
        // A figure's name may have spaces; its value is the last word.
        const size_t space = line->rfind(' ');
        // "again:Some Screen 2.5" gives the figure "again:Some Screen" and 2.5; a line without a
        // space is all name, with the value 0.
        const std::string figure = line->substr(0, space);
        const double value = space == line->npos ? 0 : std::stod(line->substr(space + 1));
        // For "drawn", the moment at which the line arrives is the measurement: 0.9 seconds after
        // the launch, over a floor of 0.6, are 1.5 bare windows.
        figure == "drawn" ? figures["start"].push_back((now() - start) / bareStart) : figures[figure].push_back(value);
    }
    throw std::runtime_error("the trial \"" + std::string(trial) + "\" could not be played");
}

/// Gives whether the limit is kept. A row of many figures names its worst and gives their median; `list` then has all.
bool print(const Row& row, const Figures& figures, std::ostringstream& list) {
    constexpr size_t kMostInRow = 6;
    // The value comes first so that pairs compare by it, and by name only where values are equal.
    std::vector<std::pair<double, std::string>> parts;
    for (const auto& [figure, samples] : figures)
        if (figure.starts_with(row.figure)) parts.emplace_back(median(samples), figure.substr(row.figure.size()));
    if (parts.empty()) return true;  // left out by a chosen part
    std::vector<double> values;
    for (const auto& [value, name] : parts) values.push_back(value);
    const double worst = percentile(values, 1);
    const bool kept = worst <= row.limit;

    std::ostringstream details;
    details.precision(2);
    const auto named = [&](const auto& part) { return !part.second.empty(); };
    // A figure that equals the row's prefix leaves an empty name: it counts for the worst value,
    // but is not spelled out.
    if (static_cast<size_t>(std::ranges::count_if(parts, named)) > kMostInRow) {
        const auto worstPart = std::ranges::max_element(parts);
        details << ", worst " << worstPart->second << ", median " << median(values);
        list.precision(2);
        list << row.measure << ":\n";
        for (const auto& [value, name] : parts) list << "  " << name << ' ' << value << '\n';
    } else {
        for (const auto& part : parts)
            if (named(part)) details << ", " << part.second << ' ' << part.first;
    }
    std::printf("| %-55s | %4g %-12s | %8.4g | %s%s |\n", row.measure, row.limit, row.unit, worst,
                kept ? "kept" : "MISSED", details.str().c_str());
    return kept;
}

// Floors come from the trials that ran, so one that no chosen trial reported is passed over. Times
// are kept in seconds and memory in bytes until here.
void printFloors(const Figures& figures) {
    constexpr double kMilli = 1e3, kMega = 1e-6;
    const auto printFloor = [&](const char* figure, const char* name, double factor, const char* unit) {
        if (const auto found = figures.find(figure); found != figures.end())
            std::printf("%s: %.1f %s\n", name, median(found->second) * factor, unit);
    };
    printFloor("bare-frame", "A bare frame", kMilli, "ms");
    printFloor("bare-start", "A bare window's start", kMilli, "ms");
    printFloor("bare-memory", "A bare window's memory", kMega, "MB");
}

/// What the peak through the tutorial holds beyond a bare window, largest first.
void printAccount(const Figures& figures) {
    constexpr std::string_view kPart = "account:";
    constexpr double kMega = 1e-6;
    const auto bare = figures.find("bare-memory");
    // Without the floor there is nothing to divide by, so the whole account is left out.
    if (bare == figures.end()) return;
    std::vector<std::pair<double, std::string>> parts;
    for (const auto& [figure, samples] : figures)
        if (figure.starts_with(kPart)) parts.emplace_back(median(samples), figure.substr(kPart.size()));
    if (parts.empty()) return;
    std::ranges::sort(parts, std::greater());
    std::printf(
        "\nWhat the peak through the tutorial holds beyond a bare window:\n\n| part | MB | bare windows |\n"
        "|---|---|---|\n");
    // With a bare window of 30 MB, a part of 6 MB prints as 6.0 and 0.200.
    for (const auto& [bytes, part] : parts)
        std::printf("| %s | %.1f | %.3f |\n", part.c_str(), bytes * kMega, bytes / median(bare->second));
}

/// The trial, and the part of it, that a word on the command line names.
std::pair<std::string_view, std::string_view> trialAndPart(std::string_view word) {
    // Splits at the first colon. Without one, substr(0, npos) gives the whole word and the part
    // stays empty. Both views point into the word, which has to outlive them.
    const size_t colon = word.find(':');
    return {word.substr(0, colon), colon == word.npos ? std::string_view() : word.substr(colon + 1)};
}

// Runs the chosen trials, or all of them if none is named, then prints the table and gives whether
// every limit was kept.
bool measure(const std::string& journeys, std::span<const std::string> chosen) {
    // The views point into chosen, whose strings main() keeps alive. A trial named twice keeps
    // only the later part.
    std::map<std::string_view, std::string_view> parts;
    for (const std::string& word : chosen) {
        const auto [name, part] = trialAndPart(word);
        // Thrown before any trial starts, so a misspelt name costs no measuring.
        if (!std::ranges::count(kTrials, name, &Trial::name)) throw std::runtime_error("there is no trial " + word);
        parts[name] = part;
    }
    const auto isChosen = [&](std::string_view trial) { return chosen.empty() || parts.contains(trial); };

    Figures figures;
    for (const Trial& trial : kTrials) {
        if (!isChosen(trial.name)) continue;
        std::cout << "Measuring: " << trial.name << std::endl;
        // at() cannot fail here, since isChosen() has just found the name.
        const std::string_view part = chosen.empty() ? std::string_view() : parts.at(trial.name);
        for (int i = 0; i < trial.runs; ++i) run(trial.name, part, journeys, figures);
    }
    printFloors(figures);
    std::printf("\n| %-55s | %-17s | measured | |\n|---|---|---|---|\n", "measure", "at most");
    bool kept = true;
    std::ostringstream list;
    for (const Row& row : kRows)
        if (isChosen(row.trial)) kept &= print(row, figures, list);
    // The long lists were gathered aside because they would break the table apart.
    std::printf("\n%s", list.str().c_str());
    printAccount(figures);
    return kept;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Writing to a child that has died then fails as an ordinary error instead of killing this
    // process with a signal.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (words.empty()) throw std::runtime_error("usage: kelmora-bench JOURNEYS [TRIAL...]");
        if (words[0] != kAsTrial) return measure(words[0], std::span(words).subspan(1)) ? 0 : 1;
        // at() throws if a word is missing. The temporary string lives until runTrial has
        // returned, long enough for the view that it is passed as.
        runTrial(words.at(2), words.at(1), words.size() > 3 ? words[3] : std::string());
        // Reached only if runTrial has not thrown; otherwise the process ends without kDone, and
        // run() in the parent throws.
        std::cout << kDone << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
