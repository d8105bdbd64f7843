// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's list of subjects: the user's own first, then the game's, with each one's
// name, language and number of questions, and the game's packs a user's pack replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "subjects_list.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TeacherSubjects, YoursFirstThenTheGamesWithTheirLanguageAndQuestions) {
    const fs::path root = fs::temp_directory_path() / "qb_teacher_subjects";
    fs::remove_all(root);
    PackPlaces places;
    places.UserPacks = (root / "subjects/").string();
    places.InstalledPacks = std::string(QB_BINARY_DIR) + "/subjects/";
    // Two packs of the user's: science under its own name (it replaces the game's), and a
    // French one that keeps its language as the ninth line of QBA.ini.
    for (const char* name : {"science", "histoire"}) {
        fs::create_directories(root / "subjects" / name);
        for (const auto& entry : fs::directory_iterator(places.InstalledPacks + "geography"))
            fs::copy_file(entry.path(), root / "subjects" / name / entry.path().filename());
    }
    const std::string descriptor = Read(root / "subjects/histoire/QBA.ini");
    std::ofstream(root / "subjects/histoire/QBA.ini", std::ios::binary)
        << "Subject=Histoire\r\n" << descriptor.substr(descriptor.find('\n') + 1) << "Language=fr\r\n";
    fs::create_directories(root / "subjects/not-a-pack");

    const std::vector<TeacherSubject> list = ListSubjects(places);
    ASSERT_EQ(list.size(), 15u);
    struct Expected {
        const char* Name;
        const char* Title;
        const char* Language;
        int Questions;
        bool Yours, Replaced;
    };
    const Expected expected[] = {
        {"histoire", "Histoire", "French", 66, true, false},
        {"science", "Geography", "", 66, true, false},
        {"geography", "Geography", "English", 66, false, false},
        {"maths", "Maths", "English", 66, false, false},
        // The maths in each language the game comes with, each named in its own language.
        {"maths-de", "Mathematik", "German", 66, false, false},
        {"maths-el", "Μαθηματικά", "Greek", 66, false, false},
        {"maths-es", "Matemáticas", "Spanish", 66, false, false},
        {"maths-fr", "Mathématiques", "French", 66, false, false},
        {"maths-it", "Matematica", "Italian", 66, false, false},
        {"maths-nl", "Rekenen", "Dutch", 66, false, false},
        {"maths-pl", "Matematyka", "Polish", 66, false, false},
        {"maths-pt", "Matemática", "Portuguese", 66, false, false},
        {"maths-ru", "Математика", "Russian", 66, false, false},
        {"maths-uk", "Математика", "Ukrainian", 66, false, false},
        {"science", "Science", "English", 67, false, true},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].Name, expected[i].Name);
        EXPECT_EQ(list[i].Title, expected[i].Title);
        EXPECT_EQ(list[i].Language, expected[i].Language);
        EXPECT_EQ(list[i].Questions, expected[i].Questions);
        EXPECT_EQ(list[i].Yours, expected[i].Yours);
        EXPECT_EQ(list[i].Replaced, expected[i].Replaced);
    }
    fs::remove_all(root);
}

TEST(TeacherSubjects, LanguageNamesFromCodes) {
    EXPECT_EQ(LanguageName("fr"), "French");
    EXPECT_EQ(LanguageName("pt_BR"), "Portuguese (BR)");
    EXPECT_EQ(LanguageName("el"), "Greek");
    EXPECT_EQ(LanguageName("xx"), "xx");
}

}  // namespace
