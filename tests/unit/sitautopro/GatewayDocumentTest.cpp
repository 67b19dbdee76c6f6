#include <gtest/gtest.h>

#include <string>

#include "data/CutBetweenTags.h"
#include "partners/sitautopro/GatewayDocument.h"
#include "platform/Ansi.h"
#include "xml/XMLCursor.h"

namespace quorrin::gateway {
namespace {

// The gateway's shape as it has always been made, on the document's text: right for documents
// whose vehicles end with their photo slots, or with TUNING when they have no photo.
std::string RewrittenAsText(std::string text, int highestSlot)
{
    const auto cut = [&text](const char* opening, const char* closing) {
        text = CutBetweenTags(text, opening, closing, "");
    };
    cut("<NOMPHOTO1>", "</NOMPHOTO6>");
    text = ReplaceAllNoCase(text, "<IDPHOTO1>", "<PHOTOS><PHOTO>");
    text = ReplaceAllNoCase(text, "</DataVO>", "</IDPHOTOS>");
    text = ReplaceAllNoCase(text, "</IDPHOTOS>", "</PHOTOS></DataVO>");
    text = ReplaceAllNoCase(text, "TUNING></PHOTOS>", "TUNING>");
    for (int slot = 1; slot <= highestSlot; ++slot)
        text = ReplaceAllNoCase(text, "IDPHOTO" + std::to_string(slot) + ">", "PHOTO>");
    cut("<EQUTINTERIEUR>", "</INFOCOMPLEMENT>");
    cut("<TypeVO ", "</TypeVO>");
    for (const char* name : {"xMarque", "vMarque"})
        cut(("<" + std::string(name) + ">").c_str(), ("</" + std::string(name) + ">").c_str());
    cut("<InfosSRS ", "</InfosSRS>");
    for (const char* name : {"id_Track", "RefVille", "RefSite", "RefExpo", "MsgGarCons",
                             "MsgAnnonce", "PrixCatalogue", "HorairesCommercial", "LibelleSociete"})
        cut(("<" + std::string(name) + ">").c_str(), ("</" + std::string(name) + ">").c_str());
    return text;
}

std::string Reloaded(const std::string& text)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML(text);
    return document->XML();
}

std::string RewrittenOnTheTree(const std::string& text)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML(text);
    RewriteForGateway(document);
    return document->XML();
}

std::string Document(const std::string& vehicles)
{
    return "<?xml version=\"1.0\"?><document><DataVOS EOF=\"0\" RecordName=\"DataVO\">" + vehicles +
           "</DataVOS><InfosSRS EOF=\"0\" RecordName=\"InfosSR\"><InfosSR><idSite>ZI</idSite>"
           "</InfosSR></InfosSRS><COORDONNEESS EOF=\"0\" RecordName=\"COORDONNEES\"><COORDONNEES>"
           "<CODECLIENT>C1</CODECLIENT><InfoVille>Lille</InfoVille></COORDONNEES></COORDONNEESS>"
           "</document>";
}

// Two vehicles as the procedure leaves them in a document of the expected layout: three
// photos after TUNING, and none; some internal fields empty, the old photo names present.
const std::string kExpectedLayout = Document(
    "<DataVO><idVO>1</idVO><TypeVO>2</TypeVO><InfoVille>Lille</InfoVille><RefSite>ZI</RefSite>"
    "<RefExpo>ZE</RefExpo><id_Track>ZI</id_Track><RefVille>59</RefVille><MARQUE>Peugeot</MARQUE>"
    "<xMarque>PEUGEOT</xMarque><vMarque>PEUGEOTZ</vMarque><MsgGarCons>Garantie</MsgGarCons>"
    "<MsgAnnonce>Bon &amp; beau</MsgAnnonce><PrixCatalogue>20000</PrixCatalogue>"
    "<HorairesCommercial>9h-19h</HorairesCommercial><LibelleSociete>Sorbane</LibelleSociete>"
    "<NOMPHOTO1>a</NOMPHOTO1><NOMPHOTO2/><NOMPHOTO3>c</NOMPHOTO3><NOMPHOTO4/><NOMPHOTO5/>"
    "<NOMPHOTO6>f</NOMPHOTO6><EQUTINTERIEUR>;GPS;</EQUTINTERIEUR><EQUTEXTERIEUR/>"
    "<EQUTSECURITE>;ABS;</EQUTSECURITE><INFOCOMPLEMENT>;VNF;</INFOCOMPLEMENT>"
    "<equipements>Bon, beau</equipements><remise>15</remise><FlagExclusion>true</FlagExclusion>"
    "<GPS>O</GPS><TUNING>N</TUNING><IDPHOTO1>http://p/1-TZT.jpg</IDPHOTO1>"
    "<IDPHOTO2>http://p/2.jpg</IDPHOTO2><IDPHOTO3>http://p/3.jpg</IDPHOTO3></DataVO>"
    "<DataVO><idVO>2</idVO><TypeVO>1</TypeVO><RefSite>ZI</RefSite><RefExpo/><MsgGarCons/>"
    "<EQUTINTERIEUR>;RadCD;</EQUTINTERIEUR><EQUTEXTERIEUR>;Tuning;</EQUTEXTERIEUR>"
    "<EQUTSECURITE/><INFOCOMPLEMENT>;x;</INFOCOMPLEMENT><equipements>t</equipements>"
    "<GPS/><TUNING>O</TUNING></DataVO>");

TEST(GatewayDocument, DocumentsOfTheExpectedLayoutGetExactlyTheTextRewritesResult)
{
    const std::string tree = RewrittenOnTheTree(kExpectedLayout);
    EXPECT_EQ(tree, Reloaded(RewrittenAsText(Reloaded(kExpectedLayout), 3)));
    // What that result is: photos gathered in slot order, empty internal fields left as the text
    // rewrite leaves them.
    EXPECT_EQ(tree,
              "<?xml version=\"1.0\"?>\r\n<document><DataVOS EOF=\"0\" RecordName=\"DataVO\">"
              "<DataVO><idVO>1</idVO><TypeVO>2</TypeVO><InfoVille>Lille</InfoVille>"
              "<MARQUE>Peugeot</MARQUE><equipements>Bon, beau</equipements><remise>15</remise>"
              "<FlagExclusion>true</FlagExclusion><GPS>O</GPS><TUNING>N</TUNING><PHOTOS>"
              "<PHOTO>http://p/1-TZT.jpg</PHOTO><PHOTO>http://p/2.jpg</PHOTO>"
              "<PHOTO>http://p/3.jpg</PHOTO></PHOTOS></DataVO><DataVO><idVO>2</idVO>"
              "<TypeVO>1</TypeVO><RefExpo/><MsgGarCons/><equipements>t</equipements><GPS/>"
              "<TUNING>O</TUNING></DataVO></DataVOS><COORDONNEESS EOF=\"0\" "
              "RecordName=\"COORDONNEES\"><COORDONNEES><CODECLIENT>C1</CODECLIENT>"
              "<InfoVille>Lille</InfoVille></COORDONNEES></COORDONNEESS></document>\r\n");
}

TEST(GatewayDocument, OtherLayoutsStayWellFormedAndLoseNoVehicle)
{
    const struct {
        const char* layout;
        const char* vehicle;
        const char* rewritten;
    } cases[] = {
        {"fields appended after TUNING",
         "<DataVO><idVO>1</idVO><TUNING>N</TUNING><equipements>t</equipements><remise>15</remise>"
         "<FlagExclusion>true</FlagExclusion></DataVO>",
         "<DataVO><idVO>1</idVO><TUNING>N</TUNING><equipements>t</equipements><remise>15</remise>"
         "<FlagExclusion>true</FlagExclusion></DataVO>"},
        {"an empty TUNING", "<DataVO><idVO>1</idVO><TUNING/></DataVO>",
         "<DataVO><idVO>1</idVO><TUNING/></DataVO>"},
        {"photo slots before other fields",
         "<DataVO><IDPHOTO2>u2</IDPHOTO2><IDPHOTO1>u1</IDPHOTO1><TUNING>N</TUNING></DataVO>",
         "<DataVO><TUNING>N</TUNING><PHOTOS><PHOTO>u1</PHOTO><PHOTO>u2</PHOTO></PHOTOS>"
         "</DataVO>"},
        // Without an end to the equipment lists in its own record, a cut must not run into the
        // next vehicle.
        {"equipment lists without a last list",
         "<DataVO><idVO>1</idVO><EQUTINTERIEUR>;a;</EQUTINTERIEUR><EQUTSECURITE>;b;"
         "</EQUTSECURITE><INFOCOMPLEMENT/><TUNING>N</TUNING></DataVO><DataVO><idVO>2</idVO>"
         "<EQUTINTERIEUR>;c;</EQUTINTERIEUR><INFOCOMPLEMENT>;d;</INFOCOMPLEMENT>"
         "<TUNING>O</TUNING></DataVO>",
         "<DataVO><idVO>1</idVO><TUNING>N</TUNING></DataVO><DataVO><idVO>2</idVO>"
         "<TUNING>O</TUNING></DataVO>"},
        {"equipment lists without any last list",
         "<DataVO><idVO>1</idVO><EQUTINTERIEUR>;a;</EQUTINTERIEUR><EQUTSECURITE>;b;"
         "</EQUTSECURITE><TUNING>N</TUNING></DataVO>",
         "<DataVO><idVO>1</idVO><EQUTSECURITE>;b;</EQUTSECURITE><TUNING>N</TUNING></DataVO>"},
    };
    for (const auto& c : cases) {
        const std::string rewritten = RewrittenOnTheTree(Document(c.vehicle));
        EXPECT_NE(rewritten.find(std::string("RecordName=\"DataVO\">") + c.rewritten +
                                 "</DataVOS><COORDONNEESS"),
                  std::string::npos)
            << c.layout << "\n" << rewritten;
    }
}

TEST(GatewayDocument, TheTextRewriteBreaksOnFieldsAfterTuningOrAnEmptyTuning)
{
    // Why the tree is edited instead: these records make the text rewrite's document malformed.
    for (const char* vehicle : {"<DataVO><TUNING>N</TUNING><remise>15</remise></DataVO>",
                                "<DataVO><TUNING/></DataVO>"}) {
        const IXMLCursor document = TXMLCursor::Create();
        EXPECT_ANY_THROW(document->LoadXML(RewrittenAsText(Reloaded(Document(vehicle)), 0)))
            << vehicle;
    }
}

}  // namespace
}  // namespace quorrin::gateway
