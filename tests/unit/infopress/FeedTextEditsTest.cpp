#include "partners/infopress/ElementRunCut.h"
#include "partners/infopress/FeedTextEdits.h"

#include <gtest/gtest.h>

#include <string>

namespace quorrin {
namespace {

struct RunCutCase {
    const char* what;
    std::string text;
    std::string opening;
    std::string closing;
    std::string result;
};

TEST(CutElementRun, EveryRecordLosesExactlyItsRun)
{
    const RunCutCase cases[] = {
        {"long forms", "<r><a>1</a><E>x</E><I>y</I><z/></r><r><E>x</E><I>y</I></r>", "<E>", "</I>",
         "<r><a>1</a><z/></r><r></r>"},
        {"empty first element before a full one", "<r><E/><I>1</I><z/></r><r><E>2</E><I>3</I></r>",
         "<E>", "</I>", "<r><z/></r><r></r>"},
        {"empty last element before a full one", "<r><E>1</E><I/><z/></r><r><E>2</E><I>3</I></r>",
         "<E>", "</I>", "<r><z/></r><r></r>"},
        {"one element, empty and full", "<r><T/><u/></r><r><T>1</T></r>", "<T>", "</T>",
         "<r><u/></r><r></r>"},
        // Elements of the marker names that no cut reaches keep their empty form.
        {"closing element without an opening one", "<r><I/></r><r><E>1</E><I>2</I></r>", "<E>", "</I>",
         "<r><I/></r><r></r>"},
        {"other empty elements", "<r><x></x><y/><E>1</E><I>2</I></r>", "<E>", "</I>",
         "<r><x></x><y/></r>"},
        {"marker without its end", "<r><L/><a/><Ref>1</Ref></r>", "<L", "</Ref>", "<r></r>"},
        // An empty element with attributes has no end to cut up to.
        {"attributes in the marker", "<S EOF=\"1\"/><t/>", "<S ", "</S>", "<S EOF=\"1\"/><t/>"},
    };
    for (const RunCutCase& c : cases)
        EXPECT_EQ(CutElementRun(c.text, c.opening, c.closing), c.result) << c.what;
}

// One vehicle as the program leaves it, with the look-up tables already gone.
const std::string Document =
    "<?xml version=\"1.0\"?>\r\n<document><DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO>"
    "<idVO>1</idVO><TypeVO>2</TypeVO><InfoVille>LILLE</InfoVille><RefVille>3</RefVille>"
    "<id_Track>LI</id_Track><RefSite>LI</RefSite><RefExpo/><EqutInterieur/><InfoComplement>;VNF;"
    "</InfoComplement><Prix>9</Prix><LibelleSociete>S</LibelleSociete><HorairesCommercial>9h"
    "</HorairesCommercial><MsgGarCons/><Titre>T</Titre><Ref>R</Ref><Rad1_email>e</Rad1_email>"
    "<Rad1_password>XL0000XXX</Rad1_password><photo1>u</photo1><Rad1_photo1>u</Rad1_photo1>"
    "</DataVO></DataVOS><InfosSRS EOF=\"0\" RecordName=\"InfosSR\"><InfosSR><idSite>LI</idSite>"
    "</InfosSR></InfosSRS></document>\r\n";

TEST(EditFeedText, InfoPressKeepsTheAdvertFieldsUnderItsOwnNames)
{
    EXPECT_EQ(EditFeedText(Document, false),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>\r\n<annonces><annonce><Prix>9</Prix>"
              "<LibelleSociete>S</LibelleSociete><Titre>T</Titre><Ref>R</Ref><email>e</email>"
              "<password>XL0000XXX</password><photo1>u</photo1><photo1>u</photo1></annonce>"
              "</annonces>\r\n");
}

TEST(EditFeedText, Rad1DropsTheRunItsAccountFieldsRepeat)
{
    EXPECT_EQ(EditFeedText(Document, true),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>\r\n<TRAQUEANNONCES_XML><annonces>"
              "<Prix>9</Prix><email>e</email><password>XL0000XXX</password><photo1>u</photo1>"
              "<photo1>u</photo1></annonces></TRAQUEANNONCES_XML>\r\n");
}

TEST(EditFeedText, AnEmptyRecordListLeavesAnEmptyFeed)
{
    EXPECT_EQ(EditFeedText("<?xml version=\"1.0\"?>\r\n<document><DataVOS EOF=\"True\" "
                           "RecordName=\"DataVO\"/></document>\r\n",
                           false),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>\r\n<annonces></annonces>\r\n");
}

TEST(MaskPasswords, HidesEveryPasswordAndNothingElse)
{
    EXPECT_EQ(MaskPasswords("<a><password>XL0000XXX</password><b>p</b><password/>"
                            "<password>XR0000XXX</password><password>open"),
              "<a><password>********</password><b>p</b><password/>"
              "<password>********</password><password>open");
}

}  // namespace
}  // namespace quorrin
