#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// A line that makes no sense, whatever the game does.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One word of a script. In quotes it is always a text, even when it looks like a number.
struct Word {
    std::string text;
    bool isQuoted = false;

    std::optional<int> AsInt() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsNumber() const;
};

/// The words of one line, taken from the left. Every method throws `ScriptError` when the line does not oblige.
class Words {
public:
    /// Splits at blanks and drops the comment. Within double quotes, \" is a quote, \\ a backslash and \n a new line.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _next == _words.size(); }
    /// The next word, which stays; empty at the end.
    std::string_view Peek() const { return IsEmpty() ? std::string_view() : _words[_next].text; }
    /// Takes the next word only if it is `text`.
    bool TakeIf(std::string_view text);
    /// `what` names the word in the error.
    Word Take(std::string_view what);
    std::string TakeText(std::string_view what) { return Take(what).text; }
    double TakeNumber(std::string_view what);
    int TakeCount(std::string_view what);
    double TakeSeconds();
    void ExpectEnd() const;

    /// Takes one of the names, and returns what it stands for.
    template <class T>
    T TakeChoice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (TakeIf(name)) return value;
            names.append(names.empty() ? "one of " : ", ").append(name);
        }
        Refuse(names, Take(names));
    }

private:
    [[noreturn]] static void Refuse(std::string_view what, const Word& found);

    std::vector<Word> _words;
    size_t _next = 0;
};

}  // namespace Playtest
