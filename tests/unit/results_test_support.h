// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the results book's tests: environment variables set for one test, and the
// records of a file split into their fields.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "results/csv_line.h"

// Sets environment variables for the life of the object, then puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const std::string& value) {
        Save(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Save(name);
        unsetenv(name.c_str());
    }

private:
    void Save(const std::string& name) {
        if (saved.count(name)) return;
        const char* value = std::getenv(name.c_str());
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::map<std::string, std::optional<std::string>> saved;
};

using CsvRows = std::vector<std::vector<std::string>>;

// The complete lines of a file's text as rows of fields; a line that does not split is a
// test failure. The header row is checked against `header` and left out.
inline CsvRows RowsOf(const std::string& text, const std::string& header) {
    CsvRows rows;
    bool first = true;
    const std::size_t torn = ForEachCompleteLine(text, [&](std::string_view line) {
        if (first) {
            EXPECT_EQ(std::string(line) + "\r\n", header) << "the file starts with its header row";
            first = false;
            return;
        }
        std::vector<std::string_view> fields;
        std::string scratch;
        EXPECT_TRUE(SplitCsvLine(line, fields, scratch)) << line;
        rows.emplace_back(fields.begin(), fields.end());
    });
    EXPECT_EQ(torn, 0u) << "the file ends with a whole line";
    return rows;
}
