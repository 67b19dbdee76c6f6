#include <gtest/gtest.h>

#include "platform/Error.h"
#include "unit/xml/XmlFixture.h"

namespace quorrin::test {
namespace {

using Strings = std::vector<std::string>;

TEST(CursorWalk, FreshCursorIsEmptyAndAtItsEnd)
{
    IXMLCursor cursor = TXMLCursor::Create();
    EXPECT_TRUE(cursor->Eof());
    EXPECT_EQ(cursor->Count(), 0);
    EXPECT_EQ(cursor->RecNo(), -1);
    EXPECT_EQ(cursor->GetValue("idVO"), "");
    EXPECT_EQ(cursor->NodeName(), "");
    EXPECT_EQ(cursor->XML(), "");
    EXPECT_EQ(cursor->XMLDOMDocument(), nullptr);
    EXPECT_EQ(cursor->DocumentCursor(), nullptr);
    IXMLCursor selected = cursor->Select("/document");
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->Eof());
    EXPECT_EQ(selected->XMLDOMDocument(), nullptr);
}

TEST(CursorWalk, LoadSelectsTheDocumentElement)
{
    IXMLCursor root = LoadedCursor();
    EXPECT_EQ(root->Count(), 1);
    EXPECT_EQ(root->NodeName(), "document");
    EXPECT_FALSE(root->Eof());
}

TEST(CursorWalk, WalksRecordsInDocumentOrderAndKeepsTheLastAfterTheEnd)
{
    IXMLCursor vehicles = LoadedCursor()->Select("/document/DataVOS/DataVO");
    EXPECT_EQ(vehicles->Count(), 3);
    EXPECT_EQ(Walk(vehicles, "Marque"), (Strings{"PEUGEOT", "RENAULT", "CITROËN"}));
    EXPECT_TRUE(vehicles->Eof());
    EXPECT_EQ(vehicles->RecNo(), 2);
    EXPECT_EQ(vehicles->GetValue("idVO"), "103");
    vehicles->Next();
    EXPECT_EQ(vehicles->RecNo(), 2);
    EXPECT_EQ(vehicles->GetValue("idVO"), "103");
}

TEST(CursorWalk, AbsolutePathsWorkFromAnyRecord)
{
    IXMLCursor vehicles = LoadedCursor()->Select("/document/DataVOS/DataVO");
    vehicles->Last();
    EXPECT_EQ(vehicles->Select("/document/InfosSRS/InfosSR")->GetValue("SRTel"), "0401");
}

TEST(CursorWalk, MissingFieldsReadEmpty)
{
    IXMLCursor vehicles = LoadedCursor()->Select("/document/DataVOS/DataVO");
    EXPECT_EQ(vehicles->GetValue("Garantie"), "");
    EXPECT_EQ(vehicles->GetValue("Garantie/Duree"), "");
    EXPECT_EQ(vehicles->Values("Marque"), "PEUGEOT");
    EXPECT_EQ(vehicles->GetValue("."), "101PEUGEOTLYON");
}

TEST(CursorWalk, QueryMatchingNothingIsAtItsEndAtOnce)
{
    IXMLCursor none = LoadedCursor()->Select("/document/DataVOS/DataVO[Marque='FIAT']");
    EXPECT_TRUE(none->Eof());
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(none->GetValue("idVO"), "");
    none->Next();
    EXPECT_TRUE(none->Eof());
    none->Last();
    EXPECT_TRUE(none->Eof());
}

TEST(CursorWalk, StarSelectsEveryChildNodeNotOnlyElements)
{
    IXMLCursor root = LoadedCursor("<a>text<!--note--><b/><?pi data?></a>");
    IXMLCursor children = root->Select("*");
    Strings names;
    for (; !children->Eof(); children->Next()) names.push_back(children->NodeName());
    EXPECT_EQ(names, (Strings{"#text", "#comment", "b", "pi"}));
    EXPECT_EQ(root->Select("node()")->Count(), 4);
}

TEST(CursorWalk, MoveToChecksTheIndexAgainstTheSelection)
{
    struct Case {
        int index;
        const char* message;
    };
    const Case cases[] = {
        {5, "TXMLCursor.MoveTo - Index out of range: 5/3"},
        {3, "TXMLCursor.MoveTo - Index out of range: 3/3"},
        {-1, "TXMLCursor.MoveTo - Index out of range: -1/3"},
    };
    for (const Case& c : cases) {
        IXMLCursor vehicles = LoadedCursor()->Select("/document/DataVOS/DataVO");
        try {
            vehicles->MoveTo(c.index);
            ADD_FAILURE() << "no error for " << c.index;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_TRUE(vehicles->Eof()) << c.index;
        EXPECT_EQ(vehicles->RecNo(), -1) << c.index;
        EXPECT_EQ(vehicles->GetValue("idVO"), "") << c.index;
    }
}

TEST(CursorWalk, MoveToOnAnEmptySelectionDoesNotFail)
{
    IXMLCursor none = LoadedCursor()->Select("/document/Nothing");
    EXPECT_NO_THROW(none->MoveTo(0));
    EXPECT_NO_THROW(none->MoveTo(5));
    EXPECT_TRUE(none->Eof());
}

TEST(CursorWalk, MoveToRepositionsAnywhere)
{
    IXMLCursor vehicles = LoadedCursor()->Select("/document/DataVOS/DataVO");
    vehicles->Last();
    EXPECT_EQ(vehicles->GetValue("idVO"), "103");
    vehicles->MoveTo(1);
    EXPECT_EQ(vehicles->GetValue("idVO"), "102");
    EXPECT_EQ(vehicles->RecNo(), 1);
    vehicles->First();
    EXPECT_EQ(vehicles->GetValue("idVO"), "101");
}

TEST(CursorWalk, DocumentCursorListsTheDeclarationAndTopLevelNodes)
{
    IXMLCursor top = LoadedCursor("<?xml version=\"1.0\"?><!--made by hand--><a/>")->DocumentCursor();
    ASSERT_NE(top, nullptr);
    Strings names;
    for (; !top->Eof(); top->Next()) names.push_back(top->NodeName());
    EXPECT_EQ(names, (Strings{"xml", "#comment", "a"}));
}

TEST(CursorWalk, NamespacePrefixesOfTheDocumentElementWorkInPaths)
{
    IXMLCursor root = LoadedCursor("<r xmlns:v=\"urn:v\"><v:car><v:id>7</v:id></v:car></r>");
    IXMLCursor cars = root->Select("/r/v:car");
    EXPECT_EQ(cars->Count(), 1);
    EXPECT_EQ(cars->GetValue("v:id"), "7");
    EXPECT_EQ(cars->NodeName(), "v:car");
}

TEST(CursorWalk, InvalidXPathFailsWithoutTouchingTheCursor)
{
    IXMLCursor root = LoadedCursor();
    EXPECT_THROW(root->Select("/document/DataVOS/DataVO[idVO="), Error);
    EXPECT_THROW(root->GetValue("count(/document)"), Error);
    EXPECT_EQ(root->NodeName(), "document");
}

TEST(CursorWalk, CursorsShareOneDocument)
{
    IXMLCursor root = LoadedCursor();
    IXMLCursor first = root->Select("/document/DataVOS/DataVO[idVO=101]");
    IXMLCursor again = root->Select("/document/DataVOS/DataVO");
    first->SetValue("Marque", "PEUGEOT SPORT");
    EXPECT_EQ(again->GetValue("Marque"), "PEUGEOT SPORT");
    EXPECT_EQ(root->XMLDOMDocument(), again->XMLDOMDocument());
}

TEST(CursorWalk, DerivedCursorsOutliveTheCursorTheyCameFrom)
{
    IXMLCursor vehicles;
    {
        IXMLCursor root = LoadedCursor();
        vehicles = root->Select("/document/DataVOS/DataVO");
    }
    EXPECT_EQ(Walk(vehicles, "idVO"), (Strings{"101", "102", "103"}));
}

TEST(CursorWalk, ReloadReplacesTheDocumentButEarlierSelectionsKeepTheirNodes)
{
    IXMLCursor root = LoadedCursor();
    IXMLCursor vehicles = root->Select("/document/DataVOS/DataVO");
    IXMLCursor sibling = root->Select("/document");
    root->LoadXML("<other><x>1</x></other>");
    EXPECT_EQ(root->NodeName(), "other");
    EXPECT_EQ(Walk(vehicles, "idVO"), (Strings{"101", "102", "103"}));
    IXMLCursor top = sibling->DocumentCursor();
    EXPECT_EQ(top->NodeName(), "other") << "a shared document is replaced for every cursor";
}

}  // namespace
}  // namespace quorrin::test
