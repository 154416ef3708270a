/*
 * Splits a script line into words and hands them out from left to right through one cursor.
 * Whether a word was quoted is kept, because that decides if it may be read as a number.
 */
#include "playtest/script/Words.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

template <class T>
std::optional<T> ParseWhole(const Word& word) {
    T value{};
    const char* last = word.text.data() + word.text.size();
    const auto [end, error] = std::from_chars(word.text.data(), last, value);
    // The whole word must be used up, so 3x is no number. from_chars also accepts inf and nan for
    // a double, which the last test turns away.
    if (word.isQuoted || error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Reads from the opening quote at `at`, and leaves `at` behind the closing one.
std::string ReadQuoted(std::string_view line, size_t& at) {
    std::string text;
    for (++at; at < line.size(); ++at) {
        if (line[at] == '"') {
            ++at;
            return text;
        }
        // Only a backslash right before a quote, a backslash or an n is an escape; before anything
        // else it stays in the text.
        const bool isEscape = line[at] == '\\' && line.find_first_of("\"\\n", at + 1) == at + 1;
        if (isEscape) ++at;
        text += isEscape && line[at] == 'n' ? '\n' : line[at];
    }
    throw ScriptError("a quote is not closed");
}

}  // namespace

std::optional<int> Word::AsInt() const {
    return ParseWhole<int>(*this);
}

std::optional<int64_t> Word::AsLong() const {
    return ParseWhole<int64_t>(*this);
}

std::optional<double> Word::AsNumber() const {
    return ParseWhole<double>(*this);
}

Words::Words(std::string_view line) {
    size_t at = 0;
    // At the end of the line the search gives npos, which is not below the size and ends the loop.
    // A # starts a comment only where a word would start: a#b is one word.
    while ((at = line.find_first_not_of(Blanks, at)) < line.size() && line[at] != '#') {
        if (line[at] == '"') {
            _words.push_back({ReadQuoted(line, at), true});
        } else {
            const size_t end = line.find_first_of(Blanks, at);
            // For the last word `end` is npos, and substr cuts the excess length.
            _words.push_back({std::string(line.substr(at, end - at))});
            at = end;
        }
    }
}

bool Words::TakeIf(std::string_view text) {
    // Quotes make no difference here: "until" matches like until.
    if (IsEmpty() || _words[_next].text != text) return false;
    ++_next;
    return true;
}

Word Words::Take(std::string_view what) {
    if (IsEmpty()) throw ScriptError(fmt::format("expected {} at the end of the line", what));
    return _words[_next++];
}

double Words::TakeNumber(std::string_view what) {
    const Word word = Take(what);
    if (const auto number = word.AsNumber()) return *number;
    Refuse(what, word);
}

int Words::TakeCount(std::string_view what) {
    const Word word = Take(what);
    if (const auto count = word.AsInt(); count && *count >= 0) return *count;
    Refuse(what, word);
}

double Words::TakeSeconds() {
    constexpr std::string_view What = "a number of seconds";
    const double seconds = TakeNumber(What);
    // The cursor has moved on, so the word just taken is one back.
    if (seconds < 0) Refuse(What, _words[_next - 1]);
    return seconds;
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) Refuse("the end of the line", _words[_next]);
}

void Words::Refuse(std::string_view what, const Word& found) {
    throw ScriptError(fmt::format("expected {}, not `{}`", what, found.text));
}

}  // namespace Playtest
