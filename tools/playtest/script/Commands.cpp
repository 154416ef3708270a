/*
 * Turns one line of a script into a closure that drives the game later. ReadCommand finds the
 * reader for the first word, lets it take its arguments from the line, and refuses whatever is
 * left over. Readers keep what they took by value inside the closure, because it runs after the
 * line's words are gone. A running command reaches the game through the stage, and reports failure
 * by throwing.
 */
#include "playtest/script/Commands.h"

#include <map>

#include "playtest/driver/Driver.h"
#include "playtest/driver/Failure.h"
#include "playtest/player/Autoplay.h"
#include "playtest/player/Monkey.h"
#include "playtest/player/PlayCard.h"
#include "playtest/script/Condition.h"

// Each command is a function that takes its arguments from the line and returns what it will do, so that a whole
// script is checked before any of it runs. To add one, write that function and list it in `Readers`.
namespace Playtest {
namespace {

using Engine::Json;
using Publisher::AdOutcome;
using Publisher::StoreOutcome;

/// Calls a method of the driver with these arguments.
template <class Method, class... Args>
Command Call(Method method, Args... args) {
    // Captures copies, since the reader's locals no longer exist when the command runs.
    return [=](Stage& stage) { (stage.driver.*method)(args...); };
}

template <auto Method>
Command ReadBare(Words&) {
    return Call(Method);
}

// The spelling decides the type that is stored: 5 is an integer, 5.0 a float, and "5" in quotes a
// text, as is a bare word that is no number.
Command ReadSet(Words& words) {
    const std::string key = words.TakeText("a key");
    const Word word = words.Take("a value");
    if (const auto integer = word.AsInt()) return Call(&Driver::Store, key, *integer);
    // Without this check, 3000000001 would fall through to the float below and be stored as
    // 3000000000.
    if (word.AsLong())
        throw ScriptError(fmt::format("{} is too large for an integer; a text goes in quotes", word.text));
    if (const auto number = word.AsNumber()) return Call(&Driver::Store, key, float(*number));
    return Call(&Driver::Store, key, word.text);
}

Command ReadRemote(Words& words) {
    const std::string name = words.TakeText("Record.field");
    // Splits at the first dot, so A.b.c means the field b.c of the record A.
    const size_t dot = name.find('.');
    if (dot == name.npos) throw ScriptError(fmt::format("expected Record.field, not `{}`", name));
    const Word word = words.Take("a value");
    // A bare word is tried as JSON first, so 3 and true keep their types; one that does not parse,
    // such as hello, becomes a text. Quotes skip the parsing, so "3" stays a text.
    const Json value = word.isQuoted ? Json(word.text) : Json::Parse(word.text).value_or(word.text);
    return [=](Stage& stage) { stage.driver.remote.Set(name.substr(0, dot), name.substr(dot + 1), value); };
}

Command ReadClock(Words& words) {
    const std::string text = words.TakeText("a date and time");
    const auto date = Engine::DateTime::Parse(text);
    if (!date) throw ScriptError(fmt::format("expected \"yyyy-MM-dd HH:mm:ss\", not `{}`", text));
    return [=](Stage& stage) { stage.driver.clock.SetLocalTime(*date); };
}

Command ReadZone(Words& words) {
    const auto offset = Engine::TimeSpan::FromHours(words.TakeNumber("the hours ahead of UTC"));
    return [=](Stage& stage) { stage.driver.clock.SetUtcOffset(offset); };
}

Command ReadFocus(Words& words) {
    return Call(&Driver::SetFocus, words.TakeChoice<bool>({{"lost", false}, {"gained", true}}));
}

Command ReadKey(Words& words) {
    // Looked up after the name is put in lower case, so Quote and quote both press the same key. A
    // name that is not listed goes to the driver in lower case.
    static const std::map<std::string, std::string> Spelt = {
        {"quote", "'"}, {"backquote", "`"}, {"tilde", "~"}, {"backslash", "\\"}};
    std::string name = words.TakeText("a key");
    // The parameter is an unsigned char because std::tolower is undefined for the negative values
    // that a plain char can have.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return Call(&Driver::PressKey, Spelt.contains(name) ? Spelt.at(name) : name);
}

Command ReadWait(Words& words) {
    return Call(&Driver::Wait, words.TakeSeconds());
}

Command ReadTap(Words& words) {
    constexpr int MostTaps = 40;
    constexpr double SecondsBetweenTaps = 0.75;

    const std::string target = words.TakeText("a target");
    if (!words.TakeIf("until")) return [=](Stage& stage) { stage.driver.Tap(target); };
    // The condition is parsed here, in the capture, so its words are taken before ReadCommand
    // checks for the end of the line.
    return [=, condition = Condition(words)](Stage& stage) {
        // The tap comes before the check, so at least one is made even if the condition holds
        // already. With up to 0.75 seconds allowed after each of 40 taps, the command gives up
        // after about 30 seconds of waiting.
        for (int taps = 0; taps < MostTaps; ++taps) {
            stage.driver.Tap(target);
            if (stage.driver.Until([&] { return condition.Holds(stage.driver); }, SecondsBetweenTaps)) return;
        }
        condition.Fail(stage.driver);
    };
}

Command ReadPress(Words& words) {
    // The target's name is taken while the line is read, but it is located only when the command
    // runs, because the object may not exist or may have moved before then.
    return [target = words.TakeText("a target")](Stage& stage) { stage.driver.Press(stage.driver.Locate(target)); };
}

Command ReadMove(Words& words) {
    const std::string target = words.TakeText("a target");
    // Without `over` the move is given zero seconds.
    const double seconds = words.TakeIf("over") ? words.TakeSeconds() : 0;
    return [=](Stage& stage) { stage.driver.Move(stage.driver.Locate(target), seconds); };
}

/// A script means its card to be played.
void RequirePlayed(bool isPlayed, int index) {
    if (!isPlayed) throw Failure("card {} left the hand under the finger", index);
}

/// `play` lets go of the card once it aims; `aim` keeps the finger on the screen.
template <Finger Afterwards>
Command ReadPlay(Words& words) {
    const int index = words.TakeCount("the index of a card");
    // `enemy` is tried only when `player` was not taken, so in `play 0 player enemy` the last word
    // is left over and the line is refused.
    if (const bool isPlayer = words.TakeIf("player"); isPlayer || words.TakeIf("enemy")) {
        const auto side = isPlayer ? Brackwater::Owner::Player : Brackwater::Owner::Enemy;
        return [=](Stage& stage) { RequirePlayed(PlayCardOnSide(stage.driver, index, side, Afterwards), index); };
    }
    if (words.TakeIf("middle")) {
        return [=, unit = words.TakeText("the path of a unit")](Stage& stage) {
            RequirePlayed(PlayCardOnSquad(stage.driver, index, unit, Afterwards), index);
        };
    }
    // Braces evaluate their initializers from left to right, so x is taken before z. Parentheses
    // would leave that order open and could swap the two.
    const Engine::Vec3 point{words.TakeNumber("player, enemy, middle or an x"), 0, words.TakeNumber("a z")};
    return [=](Stage& stage) { RequirePlayed(PlayCard(stage.driver, index, point, Afterwards), index); };
}

Command ReadAutoplay(Words& words) {
    const int levels = words.TakeCount("a number of levels");
    const Care care = words.TakeIf("careless") ? Care::Careless : Care::Sensible;
    return [=](Stage& stage) { Autoplay(stage.driver, levels, care, stage.print); };
}

Command ReadMonkey(Words& words) {
    const double seconds = words.TakeSeconds();
    const Publishing publishing = words.TakeIf("unreliable") ? Publishing::Unreliable : Publishing::AsSet;
    return [=](Stage& stage) { RunMonkey(stage.driver, seconds, publishing); };
}

Command ReadVideo(Words& words) {
    // The whole list of commands is built before one is chosen, which has no effect on the game:
    // building a command only stores its arguments.
    return words.TakeChoice<Command>({
        {"ready", Call(&Driver::SetVideosAvailable, true)},
        {"unavailable", Call(&Driver::SetVideosAvailable, false)},
        {"pays", Call(&Driver::SetAdOutcome, AdOutcome::Pays)},
        {"lingers", Call(&Driver::SetAdOutcome, AdOutcome::PaysThenLingers)},
        {"abandoned", Call(&Driver::SetAdOutcome, AdOutcome::Abandoned)},
        {"asks", Call(&Driver::SetAdOutcome, AdOutcome::Ask)},
    });
}

Command ReadStore(Words& words) {
    const auto outcome = words.TakeChoice<StoreOutcome>({
        {"approves", StoreOutcome::Approves},
        {"declines", StoreOutcome::Declines},
        {"invalid", StoreOutcome::Invalid},
        {"holds", StoreOutcome::Holds},
        {"redelivers", StoreOutcome::Redelivers},
        {"asks", StoreOutcome::Ask},
    });
    return Call(&Driver::SetStoreOutcome, outcome);
}

Command ReadExpect(Words& words) {
    // Checks once, at this moment; `until` is the command that waits.
    return [condition = Condition(words)](Stage& stage) {
        if (!condition.Holds(stage.driver)) condition.Fail(stage.driver);
    };
}

Command ReadUntil(Words& words) {
    const Condition condition(words);
    // The condition has taken exactly three words by now, so `within` can only be the fourth.
    const double seconds = words.TakeIf("within") ? words.TakeSeconds() : Driver::DefaultPatienceSeconds;
    return [=](Stage& stage) {
        if (!stage.driver.Until([&] { return condition.Holds(stage.driver); }, seconds)) condition.Fail(stage.driver);
    };
}

Command ReadPrint(Words& words) {
    return [query = words.TakeText("a query")](Stage& stage) {
        // A query without an answer prints the same word that a condition uses for it, and does
        // not fail the script.
        std::string text = stage.driver.Query(query).value_or("absent");
        if (text.ends_with('\n')) text.pop_back();
        stage.print(text);
    };
}

Command ReadAllowError(Words& words) {
    // The first word is required. The others are joined by single spaces, so a text with several
    // blanks in a row, or with a # at the start of a word, needs quotes.
    std::string text = words.TakeText("a text");
    while (!words.IsEmpty()) text += " " + words.TakeText("a text");
    return Call(&Driver::AllowError, text);
}

Command ReadScreenshot(Words& words) {
    return [file = words.TakeText("a file name")](Stage& stage) {
        stage.driver.RequireRunning();
        stage.screenshot(file);
    };
}

// Names match exactly, case included. `aim` and `play` share one reader and differ only in what
// the finger does afterwards; commands without arguments need no reader of their own and go
// through ReadBare.
const std::map<std::string, Command (*)(Words&)> Readers = {
    {"aim", ReadPlay<Finger::Holds>},
    {"allow-error", ReadAllowError},
    {"autoplay", ReadAutoplay},
    {"clock", ReadClock},
    {"expect", ReadExpect},
    {"focus", ReadFocus},
    {"key", ReadKey},
    {"kill", ReadBare<&Driver::Kill>},
    {"launch", ReadBare<&Driver::Launch>},
    {"monkey", ReadMonkey},
    {"move", ReadMove},
    {"play", ReadPlay<Finger::LetsGo>},
    {"press", ReadPress},
    {"print", ReadPrint},
    {"quit", ReadBare<&Driver::Quit>},
    {"release", ReadBare<&Driver::Release>},
    {"remote", ReadRemote},
    {"screenshot", ReadScreenshot},
    {"set", ReadSet},
    {"store", ReadStore},
    {"tap", ReadTap},
    {"until", ReadUntil},
    {"video", ReadVideo},
    {"wait", ReadWait},
    {"zone", ReadZone},
};

}  // namespace

Command ReadCommand(Words& words) {
    const std::string name = words.TakeText("a command");
    const auto reader = Readers.find(name);
    if (reader == Readers.end()) throw ScriptError(fmt::format("there is no command `{}`", name));
    Command command = reader->second(words);
    // Refuses surplus words for the readers, which therefore need not check: `kill now` fails
    // here, before the script starts.
    words.ExpectEnd();
    return command;
}

}  // namespace Playtest
