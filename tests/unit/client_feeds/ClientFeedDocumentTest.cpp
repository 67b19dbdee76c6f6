#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/CutBetweenTags.h"
#include "partners/client_feeds/ClientFeedDocument.h"
#include "platform/Ansi.h"
#include "xml/XMLCursor.h"

namespace quorrin::gateway {
namespace {

// The client feed as it has always been made, on the document's text: right for documents
// whose coordinates come before the vehicles and whose client code needs no escaping.
std::string RewrittenAsText(std::string x, const std::string& code)
{
    const auto cut = [&x](const std::string& opening, const std::string& closing,
                          const std::string& replacement = "") {
        x = CutBetweenTags(x, opening, closing, replacement);
    };
    const auto field = [&cut](const std::string& name) {
        cut("<" + name + ">", "</" + name + ">");
    };
    cut("<InfosSRS ", "</InfosSRS>");
    cut("<COORDONNEESS EOF=\"", "RecordName=\"COORDONNEES\"/>", "<CLIENT CODE=\"" + code + "\">");
    cut("<COORDONNEESS EOF=\"", "RecordName=\"COORDONNEES\">", "<CLIENT CODE=\"" + code + "\">");
    x = ReplaceAllNoCase(x, "</COORDONNEESS>", "");
    cut("<DataVOS EOF=\"", "RecordName=\"DataVO\">");
    cut("<DataVOS EOF=\"", "RecordName=\"DataVO\"/>");
    x = ReplaceAllNoCase(x, "</DataVOS>", "</CLIENT>");
    for (const char* name : {"CODECLIENT", "TypeVO", "FlagExclusion"}) field(name);
    x = ReplaceAllNoCase(x, "<DataVO>", "<ANNONCE>");
    x = ReplaceAllNoCase(x, "</DataVO>", "</ANNONCE>");
    x = ReplaceAllNoCase(x, "<document>", "");
    x = ReplaceAllNoCase(x, "</document>", "");
    x = ReplaceAllNoCase(x, "<?xml version=\"1.0\"?>",
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>");
    for (const char* name : {"idVO", "InfoVille", "RefSite", "RefExpo", "remise"}) field(name);
    return ReplaceAll(x, "LIBELLEVILLE>", "VILLE>");
}

IXMLCursor Loaded(const std::string& text)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML(text);
    return document;
}

// A client document cut down to one client, of the layout the gateway's feeds were made for:
// the coordinates first, the site table empty of attributes-less, empty fields here and there.
const std::string kClientDocument =
    "<?xml version=\"1.0\"?><document><COORDONNEESS EOF=\"0\" RecordName=\"COORDONNEES\">"
    "<COORDONNEES><CODECLIENT>C1</CODECLIENT><TypeVO/><InfoVille>Lille</InfoVille>"
    "<LIBELLEVILLE>Lille Centre</LIBELLEVILLE><ADRESSE>1 rue \xC3\xA9</ADRESSE></COORDONNEES>"
    "</COORDONNEESS><InfosSRS EOF=\"0\" RecordName=\"InfosSR\"><InfosSR><idSite>ZI</idSite>"
    "</InfosSR></InfosSRS><DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO><idVO>1</idVO>"
    "<TypeVO>2</TypeVO><InfoVille>Lille</InfoVille><RefSite>ZI</RefSite><RefExpo/>"
    "<MARQUE>Peugeot</MARQUE><remise>15</remise><TUNING>N</TUNING><PHOTOS><PHOTO>u1</PHOTO>"
    "</PHOTOS></DataVO><DataVO><idVO>2</idVO><TypeVO>2</TypeVO><InfoVille>Lille</InfoVille>"
    "<MARQUE>Renault</MARQUE><TUNING/></DataVO></DataVOS></document>";

TEST(ClientFeedDocument, DocumentsOfTheExpectedLayoutGetExactlyTheTextRewritesResult)
{
    const IXMLCursor feed = BuildClientFeed(Loaded(kClientDocument), "C1");
    const std::string text =
        AnsiToUtf8(RewrittenAsText(Utf8ToAnsi(Loaded(kClientDocument)->XML()), "C1"));
    EXPECT_EQ(feed->XML(), Loaded(text)->XML());
    EXPECT_EQ(feed->XML(),
              "<?xml version=\"1.0\"?>\r\n<CLIENT CODE=\"C1\"><COORDONNEES><TypeVO/>"
              "<VILLE>Lille Centre</VILLE><ADRESSE>1 rue \xC3\xA9</ADRESSE></COORDONNEES>"
              "<ANNONCE><RefExpo/><MARQUE>Peugeot</MARQUE><TUNING>N</TUNING><PHOTOS>"
              "<PHOTO>u1</PHOTO></PHOTOS></ANNONCE><ANNONCE><MARQUE>Renault</MARQUE><TUNING/>"
              "</ANNONCE></CLIENT>\r\n");
}

TEST(ClientFeedDocument, TheFeedIsSavedInIso885915UnderItsDeclaration)
{
    const IXMLCursor feed = BuildClientFeed(Loaded(kClientDocument), "C1");
    const std::string path = ::testing::TempDir() + "client-feed-encoding.xml";
    feed->Save(path);
    std::ifstream file(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(saved.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>")) << saved;
    EXPECT_NE(saved.find("1 rue \xE9<"), std::string::npos);
}

TEST(ClientFeedDocument, ACodeThatIsNoPlainTextStaysTheAttributesValue)
{
    for (const char* code : {"A&B", "<C>", "D\"E", "F'G"}) {
        const IXMLCursor feed = BuildClientFeed(Loaded(kClientDocument), code);
        EXPECT_EQ(feed->GetValue("@CODE"), code);
    }
    EXPECT_NE(BuildClientFeed(Loaded(kClientDocument), "A&B\"")->XML().find(
                  "<CLIENT CODE=\"A&amp;B&quot;\">"),
              std::string::npos);
}

TEST(ClientFeedDocument, VehiclesBeforeTheCoordinatesStillMakeOneClient)
{
    const IXMLCursor feed = BuildClientFeed(
        Loaded("<document><DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO><idVO>1</idVO>"
               "<remise>12</remise><FlagExclusion>true</FlagExclusion><MARQUE>Kia</MARQUE>"
               "</DataVO></DataVOS><InfosSRS EOF=\"0\" RecordName=\"InfosSR\"/>"
               "<COORDONNEESS EOF=\"0\" RecordName=\"COORDONNEES\"><COORDONNEES>"
               "<CODECLIENT>C1</CODECLIENT></COORDONNEES></COORDONNEESS></document>"),
        "C1");
    EXPECT_EQ(feed->XML(), "<?xml version=\"1.0\"?>\r\n<CLIENT CODE=\"C1\"><COORDONNEES/>"
                           "<ANNONCE><MARQUE>Kia</MARQUE></ANNONCE></CLIENT>\r\n");
}

}  // namespace
}  // namespace quorrin::gateway
