#include "data/CutBetweenTags.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace quorrin {
namespace {

struct CutCase {
    const char* what;
    std::string text;
    std::string opening;
    std::string closing;
    std::string replacement;
    std::string result;
};

TEST(CutBetweenTags, CutsEveryElementFromOpeningToClosingMarker)
{
    const CutCase cases[] = {
        {"two elements", "a[X]1[/X]b[X]2[/X]c", "[X]", "[/X]", "", "abc"},
        {"markers absent", "abc", "[X]", "[/X]", "", "abc"},
        {"opening only", "a[X]b", "[X]", "[/X]", "", "a[X]b"},
        {"closing only", "a[/X]b", "[X]", "[/X]", "", "a[/X]b"},
        {"replacement", "<a><DataVOS EOF=\"1\" RecordName=\"DataVO\"><DataVO/>", "<DataVOS EOF=\"",
         "RecordName=\"DataVO\">", "<listepa>", "<a><listepa><DataVO/>"},
        {"replacement holding the opening marker", "[X]1[/X][/X]", "[X]", "[/X]", "[X]", "[X]"},
        {"cut joining a new opening marker", "[[X]1[/X]X]2[/X]", "[X]", "[/X]", "", ""},
        {"closing marker overlapping the opening one", "<a>x</a>", "<a>", "a>", "", "x</a>"},
        {"stray closing marker before the first opening", "x[/X]a[X]1[/X]b", "[X]", "[/X]", "",
         "x[/X]ab"},
        {"empty element before a full one",
         "<r><E/><I>1</I></r><r><E>2</E><I>3</I></r>", "<E>", "</I>", "", "<r><E/><I>1</I></r><r></r>"},
        {"replacement reproducing the element", "a<E>1</I>b", "<E>", "</I>", "<E>x</I>", "a<E>x</I>b"},
        {"empty opening marker never occurs", "abc", "", "c", "", "abc"},
        {"empty closing marker never occurs", "abc", "a", "", "", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutBetweenTags(c.text, c.opening, c.closing, c.replacement), c.result) << c.what;
}

// The rule itself, pass after pass over the whole text; nullopt when it does not come to an end
// or meets a closing marker wholly before the first opening one, whose outcome is ours to choose.
std::optional<std::string> CutByRepeatedRule(std::string text, const std::string& opening,
                                             const std::string& closing, const std::string& replacement)
{
    for (int pass = 0; pass < 200 && text.size() < 400; ++pass) {
        const size_t open = text.find(opening);
        const size_t close = text.find(closing);
        if (open == std::string::npos || close == std::string::npos) return text;
        if (close + closing.size() <= open) return std::nullopt;
        text = text.substr(0, open) + replacement + text.substr(close + closing.size());
    }
    return std::nullopt;
}

TEST(CutBetweenTags, GivesWhatTheRepeatedRuleGivesWheneverThatEnds)
{
    const std::string markers[][2] = {{"[X]", "[/X]"}, {"ab", "ba"}, {"aa", "ab"}, {"a", "b"}, {"ab", "b"}};
    const std::string replacements[] = {"", "b", "ab", "[X]", "X]", "[/", "aab"};
    std::mt19937 random(20260212);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        const auto& [opening, closing] = markers[round % std::size(markers)];
        const std::string& replacement = replacements[random() % std::size(replacements)];
        std::string text;
        const std::string alphabet = "ab[]X/";
        for (size_t length = random() % 24; length > 0; --length) text += alphabet[random() % alphabet.size()];
        const auto expected = CutByRepeatedRule(text, opening, closing, replacement);
        if (!expected) {
            CutBetweenTags(text, opening, closing, replacement);  // must end all the same
            continue;
        }
        ++compared;
        ASSERT_EQ(CutBetweenTags(text, opening, closing, replacement), *expected)
            << text << " " << opening << " " << closing << " -> " << replacement;
    }
    EXPECT_GT(compared, 10000);
}

TEST(CutBetweenTags, CutsEveryRecordOfALargeDocument)
{
    std::string text = "<document>";
    std::string expected = text;
    for (int record = 0; record < 200000; ++record) {
        text += "<DataVO><idVO>" + std::to_string(record) + "</idVO><Marque>Clio</Marque></DataVO>";
        expected += "<DataVO><Marque>Clio</Marque></DataVO>";
    }
    text += "</document>";
    expected += "</document>";
    EXPECT_EQ(CutBetweenTags(text, "<idVO>", "</idVO>", ""), expected);
}

}  // namespace
}  // namespace quorrin
