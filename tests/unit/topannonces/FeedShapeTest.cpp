#include "partners/topannonces/FeedShape.h"

#include <gtest/gtest.h>

namespace quorrin::topannonces {
namespace {

constexpr const char* Declaration = "<?xml version=\"1.0\"?>\r\n";
constexpr const char* FeedDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>\r\n";
constexpr const char* Sites =
    "<InfosSRS EOF=\"False\" RecordName=\"InfosSR\"><InfosSR><Site>A</Site></InfosSR></InfosSRS>";

std::string Document(const std::string& vehicles, const std::string& sites = Sites)
{
    return std::string(Declaration) + "<document>" + vehicles + sites + "</document>\r\n";
}

std::string Vehicles(const std::string& records)
{
    return "<DataVOS EOF=\"False\" RecordCount=\"2\" RecordName=\"DataVO\">" + records + "</DataVOS>";
}

std::string Feed(const std::string& adverts)
{
    return std::string(FeedDeclaration) + adverts + "\r\n";
}

TEST(TopAnnoncesFeedShape, AdvertsWithoutInternalAndRawFields)
{
    const std::pair<std::string, std::string> cases[] = {
        {Document(Vehicles("<DataVO><idVO>7</idVO><TypeVO>2</TypeVO><InfoVille>Zidarav</InfoVille>"
                           "<RefSite>Z</RefSite><RefExpo>E</RefExpo><reference>Zi-1</reference>"
                           "<MODELEVERSION>1.5</MODELEVERSION><Garantie>12 mois</Garantie>"
                           "<InfoComplement>;Gar;</InfoComplement><texte>t</texte></DataVO>")),
         Feed("<listepa><annonce><reference>Zi-1</reference><texte>t</texte></annonce></listepa>")},
        // Empty fields in their short form: the vehicle keeps its raw fields, as it would alone
        // in a document, and nothing of the next vehicle is cut.
        {Document(Vehicles("<DataVO><reference>1</reference><MODELEVERSION>a</MODELEVERSION>"
                           "<InfoComplement/></DataVO>"
                           "<DataVO><reference>2</reference><MODELEVERSION/><Garantie>6</Garantie>"
                           "<InfoComplement>x</InfoComplement><texte>t</texte></DataVO>"
                           "<DataVO><reference>3</reference><MODELEVERSION>b</MODELEVERSION>"
                           "<InfoComplement>y</InfoComplement></DataVO>")),
         Feed("<listepa><annonce><reference>1</reference><MODELEVERSION>a</MODELEVERSION>"
              "<InfoComplement/></annonce>"
              "<annonce><reference>2</reference><MODELEVERSION/><Garantie>6</Garantie>"
              "<InfoComplement>x</InfoComplement><texte>t</texte></annonce>"
              "<annonce><reference>3</reference></annonce></listepa>")},
        // A vehicle holding only one of the raw fields keeps it.
        {Document(Vehicles("<DataVO><MODELEVERSION>a</MODELEVERSION></DataVO>"
                           "<DataVO><InfoComplement>x</InfoComplement></DataVO>")),
         Feed("<listepa><annonce><MODELEVERSION>a</MODELEVERSION></annonce>"
              "<annonce><InfoComplement>x</InfoComplement></annonce></listepa>")},
        // Internal fields in their short form stay, as nothing marks their end.
        {Document(Vehicles("<DataVO><RefExpo/><idVO>1</idVO></DataVO>")),
         Feed("<listepa><annonce><RefExpo/></annonce></listepa>")},
        // No vehicle: an empty list of adverts.
        {Document("<DataVOS EOF=\"True\" RecordName=\"DataVO\"/>"), Feed("<listepa/>")},
        // The site table goes whatever its form.
        {Document(Vehicles(""), "<InfosSRS EOF=\"True\" RecordName=\"InfosSR\"/>"),
         Feed("<listepa></listepa>")},
        {Document(Vehicles(""), "<InfosSRS><InfosSR><Site>A</Site></InfosSR></InfosSRS>"),
         Feed("<listepa></listepa>")},
        {Document(Vehicles(""), "<InfosSRS/>"), Feed("<listepa></listepa>")},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ShapeFeed(text), expected) << text;
}

}  // namespace
}  // namespace quorrin::topannonces
