/*
 * Plays scripts line by line: playFile() reads a line, and playLine() splits off its first word,
 * finds that command in the table, runs it on the player or the launcher and then checks the
 * game's log. A command takes its arguments one by one from an Arguments cursor, and what it
 * leaves over is an error. Match functions say which node is meant, and seen() makes one into a
 * condition to wait for. Failures travel as std::runtime_error, to which playFile() adds file and
 * line.
 */
#include "Script.h"

#include <poll.h>

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "Follower.h"
#include "GameEntry.h"
#include "GameWait.h"
#include "Monkey.h"
#include "Sight.h"
#include "engine/Engine.h"
#include "engine/TextField.h"

namespace desktop {
namespace {

using engine::Node;

// The type matters: playFile() catches std::runtime_error to add the file and line, and tap-text
// catches it to give a fuller reason.
[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // On blank text the search finds nothing and gives npos, which min() cuts to the size; the
    // text is then empty, and npos + 1 below wraps to 0. The carriage return among the blanks lets
    // lines with Windows endings work.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

Player::Match ofClass(const std::string& name) {
    return [name](const Node& node) { return node.className() == name; };
}

/// By member, handler, id or class.
Player::Match called(const std::string& name) {
    return [name](const Node& node) { return isCalled(node, name) || node.className() == name; };
}

Player::Match showing(const std::string& text) {
    return [text](const Node& node) { return textOf(node).find(text) != std::string::npos; };
}

/// A caption that is exactly this text is meant, rather than a sentence that has it.
Player::Match captioned(const std::string& text) {
    return [text](const Node& node) {
        const auto isExact = [&](const Node& other) { return textOf(other) == text; };
        // With "Play" and "Play again" both visible, a search for "Play" matches just the first;
        // without an exact one it matches "Play again". The search of the whole scene comes last,
        // so that it runs only for nodes that contain the text.
        return isExact(node) || (showing(text)(node) && Player::find(isExact).empty());
    };
}

std::function<bool()> seen(const Player::Match& match, bool wanted = true) {
    // True when a match is visible, or with `wanted` false when none is. It captures copies, so
    // the condition may outlive the arguments it was made from.
    return [=] { return Player::find(match).empty() != wanted; };
}

bool showsNoText(const Node& node) {
    // Looks through the whole subtree, but skips hidden children, whose text the player cannot
    // see. A node without children passes on its own text alone.
    return textOf(node).empty() && std::ranges::all_of(node.children(), [](const auto& child) {
               return !child->isVisible() || showsNoText(*child);
           });
}

/// A caption is often lettered into a button's picture, which no label shows: those buttons are named, to be tapped
/// by their handlers.
std::string nothingShows(const std::string& text) {
    std::string buttons;
    // Buttons without a handler name are left out, as the message could not say how to tap them.
    for (const Node* node : Player::find([](const Node& node) {
             const auto* button = dynamic_cast<const engine::Button*>(&node);
             return button && !button->handlerName().empty() && showsNoText(node);
         }))
        buttons += (buttons.empty() ? "" : ", ") + dynamic_cast<const engine::Button*>(node)->handlerName();
    std::string failure = "no label shows \"" + text + "\"";
    if (!buttons.empty())
        failure += "; a button's text may be drawn in its picture, and these show no label: tap one by its handler (" +
                   buttons + "), or see them all with dump";
    return failure;
}

const std::string& withFolder(const std::string& file) {
    std::error_code reportedByTheWrite;
    // The form with an error code does not throw, neither for a bare file name, whose parent path
    // is empty, nor for a folder that cannot be made; in that case the caller's write fails and
    // says so.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedByTheWrite);
    return file;
}

}  // namespace

/// What follows a command's name.
class Script::Arguments {
public:
    // Holds a view of the line, not a copy, so the line has to outlive it.
    explicit Arguments(std::string_view text) : m_rest(trimmed(text)) {}

    bool empty() const { return m_rest.empty(); }
    bool startsWithNumber() const {
        // The cast is needed because isdigit() is undefined for negative values, which the bytes
        // of non-ASCII text can be where char is signed.
        return !empty() && (std::isdigit(static_cast<unsigned char>(m_rest[0])) || m_rest[0] == '-');
    }

    std::string word() { return take(m_rest.find_first_of(" \t")); }
    // Keeps the blanks between words, so a text argument needs no quotes; it has to be a command's
    // last argument, as nothing is left after it.
    std::string rest() { return take(m_rest.size()); }

    template <class Number = double>
    Number number() {
        const std::string text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word has to be used up: "12x" stops at the x and is refused, while after "12"
        // `end` points at the string's closing null. Negative numbers for an unsigned type and
        // values out of range give an error code, and the last test refuses "inf" and "nan", which
        // from_chars accepts.
        if (error != std::errc() || *end || !std::isfinite(double(value)))
            fail("\"" + text + "\" is not a number that fits here");
        return value;
    }
    // Braces evaluate from left to right, so X is taken before Y.
    engine::Point point() { return {number<float>(), number<float>()}; }

private:
    std::string take(size_t length) {
        if (empty()) fail("an argument is missing");
        const std::string taken(m_rest.substr(0, length));
        // Goes by the size of what was taken, since `length` is npos when the last word has no
        // blank after it.
        m_rest = trimmed(m_rest.substr(taken.size()));
        return taken;
    }

    std::string_view m_rest;
};

std::span<const Script::Command> Script::commands() {
    using A = Arguments;
    // The first word of a usage is the command's name, by which playLine() finds it, so a change
    // there renames the command. The rest is for help() and for the message about too many
    // arguments.
    static const Command all[] = {
        {"tap X Y | NAME [N]", "tap that point, or the topmost (or Nth) node of that member, handler, id or class",
         [](Script& s, A& a) { s.tap(a); }},
        {"tap-text TEXT", "tap the topmost label that shows that text",
         [](Script& s, A& a) {
             const std::string text = a.rest();
             try {
                 // The empty message is never shown: the catch replaces it with one made from what
                 // is on the screen when the wait has run out.
                 s.m_player.waitUntil(seen(captioned(text)), "");
             } catch (const std::runtime_error&) {
                 fail(nothingShows(text));
             }
             s.m_player.tapNode(captioned(text), 0, "nothing shows \"" + text + "\"");
         }},
        {"tap-hand", "tap under the tutorial's hand",
         [](Script& s, A&) {
             constexpr double kHandFlightSeconds = 0.6;
             const auto hand = ofClass("QXGuidIndex");
             s.m_player.waitUntil(seen(hand), "there is no hand");
             s.m_player.wait(kHandFlightSeconds);
             // Looks again, because the hand may have gone during the pause. No frame runs between
             // this and the tap, so the search below finds a hand and gives its present place.
             s.m_player.waitUntil(seen(hand), "the hand has gone");
             s.m_player.tap(Player::find(hand).back()->positionInWorld());
         }},
        {"tap-through CLASS", "wait for that dialogue, and tap it until it is gone",
         [](Script& s, A& a) { s.tapThrough(a.word()); }},
        {"follow [NAME]", "do what dialogues, hands and markers ask, until that is visible or nothing more is asked",
         [](Script& s, A& a) { follow(s.m_player, a.empty() ? nullptr : seen(called(a.word()))); }},
        {"create-role", "tap create on the naming panel, and throw the dice again while the name is taken",
         [](Script& s, A&) { createRole(s.m_player); }},
        {"drag X1 Y1 X2 Y2", "as a finger would",
         [](Script& s, A& a) {
             // Taken in a statement of its own, because the order in which a call's arguments are
             // evaluated is not fixed and the two points could be swapped.
             const engine::Point from = a.point();
             s.m_player.drag(from, a.point());
         }},
        {"type TEXT", "type into the field that has the keyboard",
         [](Script& s, A& a) {
             s.m_player.waitUntil([] { return engine::keyboard().field() != nullptr; }, "no field has the keyboard");
             // Types one code point at a time, so a character of several UTF-8 bytes arrives
             // whole.
             for (const char32_t code : engine::decodeUtf8(a.rest())) entry::TypeText(engine::encodeUtf8(code));
         }},
        {"erase COUNT", "delete that many characters",
         [](Script&, A& a) {
             for (auto count = a.number<unsigned>(); count > 0; --count) entry::EraseCharacter();
         }},
        {"wait SECONDS", "let time pass", [](Script& s, A& a) { s.m_player.wait(a.number()); }},
        {"wait-for NAME", "until a node of that class, member, handler or id is visible",
         [](Script& s, A& a) {
             const std::string name = a.word();
             s.m_player.waitUntil(seen(called(name)), "no " + name + " is visible");
         }},
        {"wait-gone NAME", "until none is",
         [](Script& s, A& a) {
             const std::string name = a.word();
             s.m_player.waitUntil(seen(called(name), false), name + " is still visible");
         }},
        {"expect-none NAME", "fail if one is visible now",
         [](Script&, A& a) {
             if (const std::string name = a.word(); seen(called(name))()) fail(name + " is visible");
         }},
        {"expect TEXT", "until a visible label contains that text",
         [](Script& s, A& a) {
             const std::string text = a.rest();
             s.m_player.waitUntil(seen(showing(text)), "nothing shows \"" + text + "\"");
         }},
        {"expect-in NAME TEXT", "until the label of that member shows exactly that text",
         [](Script& s, A& a) {
             const std::string name = a.word();
             const std::string text = a.rest();
             // Capturing by reference is enough here, as the condition is used only until this
             // call returns.
             s.m_player.waitUntil(seen([&](const Node& node) { return isCalled(node, name) && textOf(node) == text; }),
                                  "no " + name + " shows \"" + text + "\"");
         }},
        {"expect-no TEXT", "fail if a visible label contains that text now",
         [](Script&, A& a) {
             if (const std::string text = a.rest(); seen(showing(text))()) fail("\"" + text + "\" is shown");
         }},
        {"note NAME", "remember the last number that the label of that member shows",
         [](Script& s, A& a) { s.m_noted = s.numberIn(a.word()); }},
        {"compare NAME less|same|more", "fail unless its last number is now that, against the one noted",
         [](Script& s, A& a) {
             const long long now = s.numberIn(a.word());
             // A third argument other than these three words equals none of them, so it fails as
             // well.
             const std::string found = now < s.m_noted ? "less" : now > s.m_noted ? "more" : "same";
             if (found != a.word())
                 fail("it shows " + std::to_string(now) + ", and " + std::to_string(s.m_noted) + " was noted");
         }},
        {"shot FILE", "write a 960 x 640 PNG",
         [](Script&, A& a) {
             if (const std::string file = a.rest(); !engine::director().screenshot().savePng(withFolder(file)))
                 fail("cannot write " + file);
         }},
        {"dump FILE", "write the visible node tree as JSON",
         [](Script&, A& a) {
             // std::endl flushes the file before the stream's state is tested, so a write that
             // fails on its way to the disk is noticed too.
             if (const std::string file = a.rest(); !(std::ofstream(withFolder(file)) << describeScene() << std::endl))
                 fail("cannot write " + file);
         }},
        {"monkey SEED COUNT", "that many random taps and drags; fails if the game stops answering them",
         [](Script& s, A& a) {
             const auto seed = a.number<unsigned>();
             Monkey(s.m_player, seed).play(a.number<unsigned>());
         }},
        {"server WORDS", "stage a test on the local server (\"server help\" lists how)",
         [](Script& s, A& a) {
             constexpr double kSettleSeconds = 0.2;
             if (const std::string answer = s.m_launcher.server().tell(a.rest()); !answer.empty())
                 std::cout << answer << std::endl;
             // First the messages that the staging caused are read, in frames that take no game
             // time; then the game gets a moment to act on them.
             s.m_player.readAllArrived();
             s.m_player.wait(kSettleSeconds);
         }},
        {"skip SECONDS", "move the clock of client and server on at once",
         [](Script& s, A& a) { s.m_launcher.skipTime(a.number()); }},
        {"account NAME", "who is signed in at the next login",
         [](Script& s, A& a) { s.m_launcher.app().setAccount(a.word()); }},
        {"pay-again", "report the last payment a second time",
         [](Script& s, A&) { s.m_launcher.app().reportPayment(); }},
        {"allow TEXT", "announce logged errors that contain that text",
         [](Script& s, A& a) { s.m_announcedErrors.push_back(a.rest()); }},
        {"include FILE", "play another script, found beside this one",
         [](Script& s, A& a) {
             // "b/c.txt" included from "scripts/a.txt" is "scripts/b/c.txt"; an absolute path
             // replaces the folder. From standard input, or with no file open, it is relative to
             // the working directory.
             s.playFile((s.m_openFiles.empty() ? "" : s.m_openFiles.back().parent_path()) / a.rest());
         }},
    };
    return all;
}

std::string Script::help() {
    std::ostringstream text;
    constexpr int kUsageWidth = 22;
    text << "Script commands (points are design points, 480 x 320 from the bottom left; # starts a comment line):\n";
    // A usage too long for its column goes on a line of its own.
    for (const Command& command : commands()) {
        text << "  " << std::left << std::setw(kUsageWidth) << command.usage;
        // A usage of 27 characters, such as that of compare, gets a line break and 24 blanks,
        // which put its meaning in the same column as the others. One of exactly 22 does too, or
        // it would touch its meaning.
        if (command.usage.size() >= kUsageWidth) text << '\n' << std::string(2 + kUsageWidth, ' ');
        text << command.meaning << '\n';
    }
    return text.str();
}

void Script::tap(Arguments& arguments) {
    // A first argument that begins with a digit or a minus is read as a point, never as a name.
    if (arguments.startsWithNumber()) return m_player.tap(arguments.point());
    const std::string name = arguments.word();
    const size_t ordinal = arguments.empty() ? 0 : arguments.number<size_t>();
    // This and the count of logins are read before the tap, whose frames may change both. If the
    // list was still awaited and the count has risen, the tap led to another login instead of what
    // the script wanted.
    const bool listAwaited = entry::WhatGameAwaits().serverList;
    const int loginsAsked = m_launcher.app().loginsAsked();
    m_player.tapNode(called(name), ordinal, "no " + name + " is visible");
    if (listAwaited && m_launcher.app().loginsAsked() > loginsAsked)
        fail("the login screen has no list of game servers yet, so " + name +
             " asked for the account again: wait-for QXServerSelectCell first");
}

long long Script::numberIn(const std::string& member) {
    constexpr const char* kDigits = "0123456789";
    m_player.waitUntil(seen(called(member)), "no " + member + " is visible");
    // Takes the first match in drawing order, where a tap without a number takes the last.
    const std::string text = textOf(*Player::find(called(member)).front());
    const size_t lastDigit = text.find_last_of(kDigits);
    if (lastDigit == std::string::npos) fail(member + " shows no number");
    // Reads the last unbroken run of digits, without sign or separator: "12/50" gives 50. If
    // nothing but digits comes before, npos + 1 wraps to 0 and the run starts with the text.
    return std::stoll(text.substr(text.find_last_not_of(kDigits, lastDigit) + 1));
}

void Script::tapThrough(const std::string& className) {
    m_player.waitUntil(seen(ofClass(className)), "no " + className + " is visible");
    // A weak reference, since a tap may destroy the dialogue; isGone() therefore tests it before
    // it asks the node anything.
    const engine::Weak<Node> dialogue = Player::find(ofClass(className)).back();
    const auto isGone = [&] { return !dialogue || !dialogue->isOnStage() || !dialogue->isShown(); };
    // Each round taps once at most. The second test is there because a tap runs frames of its own,
    // in which the dialogue may end.
    m_player.waitUntil([&] { return isGone() || (m_player.tap(middleOf(*dialogue)), isGone()); },
                       className + " does not end");
}

void Script::playLine(std::string_view line) {
    Arguments arguments(line);
    if (arguments.empty() || trimmed(line).starts_with('#')) return;
    const std::string name = arguments.word();
    // For a usage without a blank, such as "pay-again", find() gives npos and the whole usage is
    // the name.
    const auto command =
        std::ranges::find(commands(), name, [](const Command& c) { return c.usage.substr(0, c.usage.find(' ')); });
    if (command == commands().end()) fail("there is no command \"" + name + "\" (see --help)");
    command->run(*this, arguments);
    // Known only after the command has run: "wait 1 2" waits a second and then fails.
    if (!arguments.empty()) fail("too many arguments; it is: " + std::string(command->usage));
    checkLog();
}

void Script::checkLog() {
    // Runs after every command, so an error is blamed on the line during which it came up, and
    // "allow" has to stand before the line that causes the error. An announced text stays allowed
    // for as long as this Script lives.
    for (const std::string& error : m_launcher.takeErrors()) {
        const auto announces = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(m_announcedErrors, announces)) fail("the game logged: " + error);
    }
}

/// In a window the game goes on while the next line is being thought of.
bool Script::readLine(std::istream& input, std::string& line) {
    pollfd typed{0, POLLIN, 0};
    // Both tests are needed: lines already in the stream's buffer are invisible to poll(), and
    // those not yet read are invisible to in_avail(). At the end of input poll() reports the
    // descriptor as ready, so the loop ends and getline() fails. Files and headless runs skip the
    // loop.
    while (&input == &std::cin && !m_launcher.isHeadless() && input.rdbuf()->in_avail() == 0 && poll(&typed, 1, 0) == 0)
        m_launcher.frame();
    return bool(std::getline(input, line));
}

void Script::playFile(const std::filesystem::path& path) {
    std::ifstream file;
    // A directory is tested for separately, because opening one for reading can succeed.
    if (path == "-")
        std::ios::sync_with_stdio(false);  // so that it can tell whether a line is waiting
    else if (file.open(path); !file || std::filesystem::is_directory(path))
        fail("cannot read the script " + path.string());
    // The list holds the whole chain of open scripts, so a loop through a second file is caught as
    // well.
    if (std::ranges::count(m_openFiles, path)) fail(path.string() + " includes itself");

    // The guard below takes it off again. A shared_ptr calls its deleter even for a null pointer,
    // which a unique_ptr would not.
    m_openFiles.push_back(path);
    // Also when a line throws, so that the same file can be played again afterwards.
    const std::shared_ptr<void> closing(nullptr, [this](void*) { m_openFiles.pop_back(); });
    std::string line;
    for (int number = 1; readLine(path == "-" ? std::cin : file, line); ++number) {
        try {
            playLine(line);
        } catch (const std::runtime_error& error) {
            // Taken before the error goes further, while the scene is still as the failed line
            // left it.
            if (const char* file = std::getenv("KELMORA_FAILURE_SHOT")) engine::director().screenshot().savePng(file);
            // A failure in an included script passes here once for each open file, so the message
            // names the outermost file and line first and the failed command last.
            fail((path == "-" ? "standard input" : path.string()) + ":" + std::to_string(number) + ": " + line +
                 "\n  " + error.what());
        }
    }
}

}  // namespace desktop
