// SPDX-License-Identifier: GPL-3.0-or-later
// The user's home when the environment does not name it: a game started by a service, a cron
// job or `env -i` still keeps its preferences in the user's home, which the password database
// names, and never in the game's folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/files.h"

namespace {

// Sets or unsets a variable for one test and puts it back afterwards.
class Variable {
public:
    explicit Variable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~Variable() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    void Set(const char* value) const {
        if (value) setenv(name_, value, 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(HomeFolder, WithoutAUsableHomeTheUsersHomeComesFromThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string home = user->pw_dir;
    Variable homeVariable("HOME");
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(value ? std::string("HOME=\"") + value + "\"" : std::string("no HOME"));
        homeVariable.Set(value);
        EXPECT_EQ(HomeFolder(), home);
    }
    homeVariable.Set("/home/ann");
    EXPECT_EQ(HomeFolder(), "/home/ann");
}

}  // namespace
