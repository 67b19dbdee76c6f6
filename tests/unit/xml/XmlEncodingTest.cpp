#include "xml/XmlEncoding.h"

#include <gtest/gtest.h>

namespace quorrin {

// Stretches beyond ASCII at the start, the end, side by side and between plain text, in
// encodings that keep ASCII and one that does not.
TEST(XmlEncoding, WritesEachCharacterInTheDeclaredEncodingOrAsAReference)
{
    struct Case {
        std::string encoding, utf8, expected;
    };
    const Case cases[] = {
        {"ISO-8859-1", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        {"iso-8859-1", "\xE2\x82\xAC 5", "&#8364; 5"},
        {"ISO-8859-15", "<a>\xE2\x82\xAC\xC3\xA9\xCE\xA9</a>", "<a>\xA4\xE9&#937;</a>"},
        {"windows-1252", "\xE2\x82\xAC\xC2\x81x\xC5\x93", "\x80&#129;x\x9C"},
        {"US-ASCII", "caf\xC3\xA9", "caf&#233;"},
        {"utf-8", "\xC3\xA9", "\xC3\xA9"},
        {"", "plain", "plain"},
        {"UTF-16LE", "a\xC3\xA9", std::string("a\0\xE9\0", 4)},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeDocument(c.utf8, c.encoding), c.expected) << c.encoding;
}

TEST(XmlEncoding, RefusesAnEncodingThisMachineCannotWrite)
{
    EXPECT_THROW(EncodeDocument("x", "no-such-encoding"), std::exception);
}

}  // namespace quorrin
