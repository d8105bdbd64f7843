// SPDX-License-Identifier: GPL-3.0-or-later
#include "script.h"

#include <set>
#include <sstream>

namespace {
// verb -> number of words it takes (-1: the rest of the line as one word)
int Arity(const std::string& verb) {
    // Verb table searched in order by exact, case-sensitive match; the number is how many
    // whitespace-separated values the verb must have, and -1 means the rest of the line is kept as
    // one value.
    static const std::pair<const char*, int> verbs[] = {
        {"wait", 1},  {"move", 2},     {"nudge", 2},  {"click", 0}, {"press", 0},  {"release", 0},
        {"key", 1},   {"keydown", 1},  {"keyup", 1},  {"type", -1}, {"shot", 1},   {"seed", 1},
        {"answer", 1}, {"game", 1},    {"name", -1},  {"muted", 1}, {"hold", 1},  {"sweep", 3},
    };
    for (const auto& [name, arity] : verbs)
        if (verb == name) return arity;
    // -2 marks an unknown verb, which ReadScript reports as an error.
    return -2;
}
}  // namespace

// Appends to out without clearing it; on the first bad line it returns false, leaving the commands
// read so far in out.
bool ReadScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A '#' starts a comment anywhere on the line, so text for "type" or "name" cannot contain
        // one.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        ScriptCommand command;
        command.line = number;
        // Blank and comment-only lines are skipped, but number has already advanced, so errors and
        // command.line count every line of the file.
        if (!(words >> command.verb)) continue;
        const int arity = Arity(command.verb);
        if (arity == -2) {
            error = "line " + std::to_string(number) + ": unknown command '" + command.verb + "'";
            return false;
        }
        if (arity == -1) {
            std::string rest;
            // std::ws drops leading spaces and trailing spaces are kept; an empty rest still
            // yields one empty word.
            std::getline(words >> std::ws, rest);
            command.words.push_back(rest);
        } else {
            std::string word;
            while (words >> word) command.words.push_back(word);
            // For example, "move 10" gives one word against an arity of 2, so parsing stops with
            // "line N: 'move' takes 2 value(s)".
            if (static_cast<int>(command.words.size()) != arity) {
                error = "line " + std::to_string(number) + ": '" + command.verb + "' takes " + std::to_string(arity) +
                        " value(s)";
                return false;
            }
        }
        out.push_back(command);
    }
    return true;
}
