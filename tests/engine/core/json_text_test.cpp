#include "engine/core/json_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The quick reader must give what the library's parser gives, value for value, and refuse what it
// refuses.
void ExpectSameAsLibrary(const std::string& text, const std::string& label) {
    // Ordered documents (the game data) are built whole by the quick builder.
    nlohmann::ordered_json ordered;
    engine::json_text::DocumentBuilder<nlohmann::ordered_json> builder(ordered);
    const bool orderedRead = engine::json_text::ReadEvents(text, builder);
    const nlohmann::ordered_json orderedLibrary = nlohmann::ordered_json::parse(text, nullptr, false, true);
    // Where the quick reader stops, the library reads the text again (see ParseJsonText).
    if (orderedLibrary.is_discarded()) {
        EXPECT_FALSE(orderedRead) << label;
    } else if (orderedRead) {
        EXPECT_EQ(ordered.dump(), orderedLibrary.dump()) << label;
    }

    const nlohmann::json quick = engine::ParseJsonText(text);
    const nlohmann::json library = nlohmann::json::parse(text, nullptr, false, true);
    ASSERT_EQ(quick.is_discarded(), library.is_discarded()) << label;
    if (library.is_discarded()) return;
    EXPECT_EQ(quick, library) << label;
    // Equal values of different kinds (1 and 1.0, signed and unsigned) would pass the comparison above.
    EXPECT_EQ(quick.dump(), library.dump()) << label;
    if (quick.is_number()) {
        EXPECT_EQ(quick.is_number_float(), library.is_number_float()) << label;
        EXPECT_EQ(quick.is_number_unsigned(), library.is_number_unsigned()) << label;
    }
}

TEST(JsonText_ReadsAsTheLibraryDoes, TextsOfEveryKind) {
    const std::string cases[] = {
        // values, numbers and their kinds
        "{}", "[]", " [ true , false , null ] ", "0", "-0", "7", "-7", "1.5", "-0.25e-3", "2E+2", "1e5",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
        "123456789012345678901234567890", "1e999", "-1e999",
        // strings and escapes
        R"("plain")", R"("\"\\\/\b\f\n\r\t")", R"("\u00e9\u0041")", R"("\ud83d\ude00")", R"("\u0000x")",
        "\"caf\xc3\xa9\"", "\"\xe2\x82\xac\xf0\x9f\x98\x80\"",
        // nesting, order and repeated names (the last one holds, in an ordered object at the first one's place)
        R"({"b": 1, "a": [1, {"c": []}], "a": 2})", R"({"x": {"y": {"z": [1, [2, {"w": 3}]]}, "v": 4}, "u": 5})",
        R"({"k0": 0, "k1": 1, "k2": 2, "k3": 3, "k4": 4, "k5": 5, "k6": 6, "k7": 7, "k8": 8, "k1": 9, "k9": 10})", "[[[[[]]]]]", R"({"": {"": ""}})",
        // comments and blanks
        "// a file\n{\"a\": 1} // after\n", "/* one */ [ /* two */ 1 /**/ ]", "\t\r\n{\r\n}\r\n",
        // what the library refuses
        "", "  ", "01", "-", "1.", ".5", "1e", "1e+", "+1", "[1,]", R"({"a":1,})", R"({"a" 1})", "[1 2]",
        "{1: 2}", "tru", "nul", "falsey", R"("\x")", R"("\u12")", R"("\ud83d")", R"("\ude00")", "\"a\tb\"",
        "\"open", "[", "{", "{\"a\":", "/", "/* open", "1 /", "[1] 2", "\"\xc3\"", "\"\xed\xa0\x80\"",
        "\"\xe0\x80\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xff\"", "\xef\xbb\xbf{}", std::string("[1]\0", 4),
    };
    for (const std::string& text : cases) ExpectSameAsLibrary(text, "text: " + text);
}

TEST(JsonText_ReadsAsTheLibraryDoes, EveryShippedContentFile) {
    int files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::string(MISSIONS_SOURCE_DIR) + "/content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ExpectSameAsLibrary(text.str(), entry.path().string());
        ++files;
    }
    EXPECT_GT(files, 100);
}

}  // namespace
