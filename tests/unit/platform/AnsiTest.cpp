/*
 * Tests the Windows-1252 text helpers: conversion to and from UTF-8, the UTF-8 check, case mapping
 * by code page pairs, case-free search and comparison, and replacement. Ansi turns a UTF-8 literal
 * into its Windows-1252 bytes, so cases can be written readably.
 */
#include "platform/Ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace quorrin {

TEST(Ansi, EveryWindows1252CharacterRoundTripsThroughUtf8)
{
    for (int byte = 1; byte < 256; ++byte) {
        // These five bytes are undefined in Windows-1252 and convert to "?", as the next test
        // shows.
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) continue;
        const std::string ansi(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << "byte " << byte;
    }
}

TEST(Ansi, MapsTheHighControlRangeToItsTypographicCharacters)
{
    EXPECT_EQ(AnsiToUtf8("\x80\x85\x8A\x8C\x92\x96\x99\x9C\x9F"), "€…ŠŒ’–™œŸ");
    EXPECT_EQ(Ansi("Démarrer à 5 €"), "D\xE9marrer \xE0 5 \x80");
    EXPECT_EQ(AnsiToUtf8("Fichier INI non trouv\xE9"), "Fichier INI non trouvé");
}

TEST(Ansi, UndefinedAndUnmappableCharactersBecomeQuestionMarks)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    // Each malformed or unmappable UTF-8 sequence becomes one "?" per byte it spans, except where
    // a single code point maps to a single "?".
    const Case utf8ToAnsi[] = {
        {"日本", "??"},                 // no Windows-1252 form
        {"a\xC3", "a?"},                // truncated sequence
        {"\xC0\xAF", "??"},             // overlong "/"
        {"\xED\xA0\x80", "???"},        // surrogate
        {"\xFF" "b", "?b"},             // never a UTF-8 byte
        {"\xC2\x81", "?"},              // U+0081: Windows-1252 leaves 0x81 undefined
        {"\xEF\xBF\xBD", "?"},          // the replacement character itself
        {"😀", "?"},
    };
    for (const Case& c : utf8ToAnsi) EXPECT_EQ(Utf8ToAnsi(c.input), c.expected) << c.input;
    // Embedded NUL bytes pass through unchanged.
    EXPECT_EQ(AnsiToUtf8("\x81\x8D\x8F\x90\x9D"), "?????");
    EXPECT_EQ(AnsiToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Ansi, RecognisesWellFormedUtf8)
{
    EXPECT_TRUE(IsValidUtf8("Démarrer €"));
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_FALSE(IsValidUtf8("D\xE9marrer"));
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));
}

TEST(Ansi, UpperAndLowerCaseFollowWindows1252Pairs)
{
    const std::string lower = Ansi("abcz éèàçùâêîôûëïüÿ œšž ñøæ");
    const std::string upper = Ansi("ABCZ ÉÈÀÇÙÂÊÎÔÛËÏÜŸ ŒŠŽ ÑØÆ");
    EXPECT_EQ(AnsiUpperCase(lower), upper);
    EXPECT_EQ(AnsiLowerCase(upper), lower);
    // Characters without a partner in the code page stay as they are.
    const std::string single = Ansi("ß µ ÷ × 1;@");
    EXPECT_EQ(AnsiUpperCase(single), single);
    EXPECT_EQ(AnsiLowerCase(single), single);
}

TEST(Ansi, FindsWithoutRegardToCase)
{
    const std::string text = Ansi("Voiture de société, SOCIÉTÉ");
    // "Voiture de " is 11 bytes long, so the first match starts at 11. Searching from 12 skips it,
    // and the next match, after "société, ", starts at 20.
    EXPECT_EQ(AnsiPosNoCase(text, Ansi("SOCIÉTÉ")), 11u);
    EXPECT_EQ(AnsiPosNoCase(text, Ansi("société"), 12), 20u);
    EXPECT_EQ(AnsiPosNoCase(text, "camion"), std::string::npos);
    // An empty needle is found at the start offset, and a start past the end gives npos.
    EXPECT_EQ(AnsiPosNoCase(text, "", 3), 3u);
    EXPECT_EQ(AnsiPosNoCase("abc", "c", 4), std::string::npos);
    // After a failed partial match at 0, the search starts again at 1.
    EXPECT_EQ(AnsiPosNoCase("aaab", "AAB"), 1u);
}

TEST(Ansi, SameTextComparesOnlyAsciiLettersWithoutCase)
{
    // Only ASCII letters fold: "[" and "{" differ by the same 0x20 as a case pair, yet are not
    // equal, and é and É differ.
    EXPECT_TRUE(SameText("NomPhoto1", "NOMPHOTO1"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("NomPhoto1", "NomPhoto"));
    EXPECT_FALSE(SameText(Ansi("é"), Ansi("É")));
    EXPECT_FALSE(SameText("[", "{"));
}

TEST(Ansi, ReplacesEveryOccurrenceLeftToRight)
{
    struct Case {
        std::string text, from, to, sensitive, insensitive;
    };
    // Matches are replaced left to right without overlapping, and replaced text is never searched
    // again.
    const Case cases[] = {
        {"a + b + c", " + ", ", ", "a, b, c", "a, b, c"},
        {"<Tag>x</TAG>", "tag", "T", "<Tag>x</TAG>", "<T>x</T>"},
        {"aaaa", "aa", "a", "aa", "aa"},            // non-overlapping, no second pass
        {"abc", "b", "bb", "abbc", "abbc"},         // replacement not searched again
        {"abc", "", "x", "abc", "abc"},             // empty pattern changes nothing
        {"abc", "abc", "", "", ""},
        {"ÉTÉ été", "été", "hiver", "ÉTÉ hiver", "hiver hiver"},
        {"xYxyZ", "xyz", "-", "xYxyZ", "xY-"},      // a broken partial match starts again
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceAll(Ansi(c.text), Ansi(c.from), Ansi(c.to)), Ansi(c.sensitive)) << c.text;
        EXPECT_EQ(ReplaceAllNoCase(Ansi(c.text), Ansi(c.from), Ansi(c.to)), Ansi(c.insensitive)) << c.text;
    }
}

TEST(Ansi, ReplacesInLargeTextsWithRepetitiveNeedles)
{
    // A naive search would compare the whole needle at almost every position.
    const std::string text = std::string(200000, 'a') + "b";
    const std::string needle = std::string(5000, 'a') + "b";
    EXPECT_EQ(ReplaceAllNoCase(text, needle, "X"), std::string(195000, 'a') + "X");
    EXPECT_EQ(AnsiPosNoCase(text, needle), 195000u);
}

}  // namespace quorrin
