#include <gtest/gtest.h>

#include "unit/xml/XmlFixture.h"
#include "xml/XPathLiteral.h"

namespace quorrin::test {
namespace {

using Strings = std::vector<std::string>;

// The records a keyed path selects, next to what plain XPath evaluation gives for the same
// predicate (parentheses keep it away from the index).
Strings Keyed(const IXMLCursor& root, const std::string& path, const std::string& field,
              const std::string& value, const std::string& read = "NomImage")
{
    return Walk(root->Select(path + "[" + field + "=" + value + "]"), read);
}

Strings Plain(const IXMLCursor& root, const std::string& path, const std::string& field,
              const std::string& value, const std::string& read = "NomImage")
{
    return Walk(root->Select(path + "[(" + field + "=" + value + ")]"), read);
}

const char* const kKeys =
    "<document><S>"
    "<R><k>7</k><s>x</s><NomImage>a</NomImage></R>"
    "<R><k>007</k><s>X</s><NomImage>b</NomImage></R>"
    "<R><k> 7 </k><s>x </s><NomImage>c</NomImage></R>"
    "<R><k>7.0</k><k>8</k><NomImage>d</NomImage></R>"
    "<R><k>abc</k><s>it's</s><NomImage>e</NomImage></R>"
    "<R><s>say \"hi\"</s><NomImage>f</NomImage></R>"
    "<R><k>-3</k><k>-3</k><s></s><NomImage>g</NomImage></R>"
    "</S></document>";

TEST(KeyedLookup, AnswersAsXPathDoes)
{
    IXMLCursor root = LoadedCursor(kKeys);
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        {"k", "7"},    {"k", "7.00"}, {"k", "8"},      {"k", "-3"},  {"k", "'7'"},
        {"k", "'007'"}, {"k", "\"abc\""}, {"s", "'x'"}, {"s", "'X'"}, {"s", "''"},
        {"s", "\"it's\""}, {"s", "'say \"hi\"'"}, {"k", ".5"}, {"k", "9"}, {"none", "1"},
        {"s", "concat('it', \"'\", 's')"}, {"s", "concat('sa','y \"hi\"')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Keyed(root, "/document/S/R", c.field, c.value), Plain(root, "/document/S/R", c.field, c.value))
            << c.field << "=" << c.value;
    EXPECT_EQ(Keyed(root, "/document/S/R", "k", "7"), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(Keyed(root, "/document/S/R", "k", "-3"), (Strings{"g"})) << "listed once";
}

TEST(KeyedLookup, AnUnquotedValueThatIsNoNumberMatchesNothing)
{
    IXMLCursor root = LoadedCursor(kKeys);
    for (const char* value : {"", "abc", "7a", "7 or 1=1", "1]|/document/S/R[1"})
        EXPECT_TRUE(root->Select(std::string("/document/S/R[k=") + value + "]")->Eof()) << value;
}

TEST(KeyedLookup, StaysCorrectWhenTheDocumentChanges)
{
    IXMLCursor root = LoadedCursor();
    const auto vehicle = [&](const std::string& id) {
        return Walk(root->Select("/document/DataVOS/DataVO[idVO=" + id + "]"), "Marque");
    };
    ASSERT_EQ(vehicle("102"), (Strings{"RENAULT"}));

    IXMLCursor renault = root->Select("/document/DataVOS/DataVO[idVO=102]");
    renault->SetValue("NomPhoto1", "b.jpg");
    EXPECT_EQ(vehicle("102"), (Strings{"RENAULT"}));

    renault->SetValue("idVO", "202");
    EXPECT_EQ(vehicle("102"), Strings{});
    EXPECT_EQ(vehicle("202"), (Strings{"RENAULT"}));

    root->Select("/document/DataVOS/DataVO[idVO=101]")->Delete();
    EXPECT_EQ(vehicle("101"), Strings{});

    IXMLCursor added = root->Select("/document/DataVOS")->AppendChild("DataVO", "");
    added->SetValue("Marque", "FIAT");
    added->SetValue("idVO", "101");
    EXPECT_EQ(vehicle("101"), (Strings{"FIAT"}));

    root->Select("/document/DataVOS/DataVO[idVO=101]/idVO/text()")->SetValue(".", "303");
    EXPECT_EQ(vehicle("303"), (Strings{"FIAT"}));

    root->Select("/document/DataVOS")->ReplaceWithXMLCursor(
        LoadedCursor("<DataVOS><DataVO><idVO>303</idVO><Marque>SEAT</Marque></DataVO></DataVOS>"));
    EXPECT_EQ(vehicle("303"), (Strings{"SEAT"}));

    root->LoadXML("<document><DataVOS><DataVO><idVO>102</idVO><Marque>OPEL</Marque></DataVO></DataVOS></document>");
    EXPECT_EQ(vehicle("102"), (Strings{"OPEL"}));
}

TEST(KeyedLookup, DocumentsWithADefaultNamespaceMatchNoUnprefixedName)
{
    IXMLCursor root = LoadedCursor("<document xmlns=\"urn:x\"><S><R><k>1</k></R></S></document>");
    EXPECT_TRUE(root->Select("/document/S/R[k=1]")->Eof());
    EXPECT_TRUE(root->Select("/document/S/R[(k=1)]")->Eof());
}

TEST(XPathLiteralTest, QuotesAnyValue)
{
    const struct {
        const char* value;
        const char* literal;
    } cases[] = {
        {"LYON", "'LYON'"},
        {"", "''"},
        {"l'Isle", "\"l'Isle\""},
        {"say \"hi\"", "'say \"hi\"'"},
        {"it's \"x\"", "concat('it',\"'\",'s \"x\"')"},
        {"'\"'", "concat(\"'\",'\"',\"'\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(XPathLiteral(c.value), c.literal) << c.value;
}

TEST(XPathLiteralTest, SelectsTheRecordWhateverQuotesItsValueHolds)
{
    IXMLCursor root = LoadedCursor("<d><S><R><s>it's \"x\"</s><n>1</n></R><R><s>l'Isle</s><n>2</n></R></S></d>");
    for (const std::string value : {"it's \"x\"", "l'Isle"}) {
        IXMLCursor found = root->Select("/d/S/R[s=" + XPathLiteral(value) + "]");
        ASSERT_EQ(found->Count(), 1) << value;
        EXPECT_EQ(found->GetValue("s"), value);
    }
}

}  // namespace
}  // namespace quorrin::test
