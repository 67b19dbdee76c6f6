#include "data/DocumentReload.h"

#include <gtest/gtest.h>

#include "platform/Ansi.h"

namespace quorrin {
namespace {

// Characters of every length, kept or lost in Windows-1252, and broken sequences, placed so
// that the converter's pieces end next to, inside and after them.
TEST(ThroughWindows1252, ConvertsLongTextsAsTheWholeTripWould)
{
    const std::string samples[] = {"\xC3\xA9",          // é, kept
                                   "\xE2\x82\xAC",      // €, kept
                                   "\xC5\x91",          // ő, lost
                                   "\xF0\x9F\x9A\x97",  // a car, lost
                                   "\xC2\x81",          // a C1 control, lost
                                   "\xE2\x82",          // a truncated sequence
                                   "\x80\x80",          // stray continuation bytes
                                   "\xF0\x80\x80"};     // a lead without its bytes
    for (const std::string& sample : samples) {
        for (size_t filler = (1 << 16) - 5; filler <= (1 << 16) + 1; ++filler) {
            const std::string text = std::string(filler, 'a') + sample + "<b>" + sample;
            EXPECT_EQ(ThroughWindows1252(text), AnsiToUtf8(Utf8ToAnsi(text)))
                << "filler " << filler << ", sample " << Utf8ToAnsi(sample);
        }
    }
    EXPECT_EQ(ThroughWindows1252(""), "");
}

TEST(ReloadDocument, GivesAFreshCursorOnTheNewText)
{
    IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<?xml version=\"1.0\"?><a><b>1</b></a>");
    const IXMLCursor before = document;
    ReloadDocument(document, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><c><d>2</d></c>");
    EXPECT_NE(document, before);
    EXPECT_EQ(document->GetValue("d"), "2");
    EXPECT_EQ(before->GetValue("b"), "1");
}

}  // namespace
}  // namespace quorrin
