#include <functional>

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "unit/xml/XmlFixture.h"

namespace quorrin::test {
namespace {

using Strings = std::vector<std::string>;

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(CursorEdit, SetValueAppendsAMissingFieldAsLastChildAndReplacesAnExistingOne)
{
    IXMLCursor record = LoadedCursor("<r><DataVO><Prix><old/>9</Prix><Marque>A</Marque></DataVO></r>")
                            ->Select("/r/DataVO");
    record->SetValue("Garantie", "12 mois");
    record->SetValue("Prix", "100");
    EXPECT_EQ(record->XML(), "<DataVO><Prix>100</Prix><Marque>A</Marque><Garantie>12 mois</Garantie></DataVO>");
    record->SetValue("Prix", "");
    EXPECT_EQ(record->GetValue("Prix"), "");
    EXPECT_EQ(record->Select("Prix")->XML(), "<Prix/>");
}

// Short parsed texts live inside their nodes; rewriting, growing, copying and deleting them must
// work as for any other text.
TEST(CursorEdit, ShortAndLongParsedTextsAreRewrittenAlike)
{
    IXMLCursor root = LoadedCursor("<r><v><a>12</a><b>a text longer than sixteen bytes</b></v></r>");
    IXMLCursor record = root->Select("/r/v");
    record->SetValue("a", "a text longer than sixteen bytes");
    record->SetValue("b", "7");
    root->Select("/r")->AppendXMLCursor(record);
    record->Delete();
    EXPECT_EQ(root->XML(), "<r><v><a>a text longer than sixteen bytes</a><b>7</b></v></r>\r\n");
}

TEST(CursorEdit, SetValueWithAtSetsAnAttributeOfTheRecord)
{
    IXMLCursor record = LoadedCursor("<r><c/></r>")->Select("/r/c");
    record->SetValue("@type", "x&y\"z");
    record->Values("@type", "2");
    record->SetAttribute("id", "7");
    EXPECT_EQ(record->XML(), "<c type=\"2\" id=\"7\"/>");
    EXPECT_EQ(record->GetValue("@type"), "2");
}

TEST(CursorEdit, ValuesAreEscapedInTheSerialForm)
{
    IXMLCursor record = LoadedCursor("<r><c/></r>")->Select("/r/c");
    record->SetValue("t", "a<b & c>d \"é€\"");
    record->SetAttribute("q", "<\"&'>");
    EXPECT_EQ(record->XML(), "<c q=\"&lt;&quot;&amp;'&gt;\"><t>a&lt;b &amp; c&gt;d \"é€\"</t></c>");
    EXPECT_EQ(record->GetValue("t"), "a<b & c>d \"é€\"");
}

TEST(CursorEdit, WritesWithoutCurrentNodeDoNothing)
{
    IXMLCursor none = LoadedCursor()->Select("/document/Nothing");
    EXPECT_NO_THROW(none->SetValue("a", "1"));
    EXPECT_NO_THROW(none->SetAttribute("a", "1"));
    EXPECT_NO_THROW(none->SetCDATA("a", "1"));
    EXPECT_NO_THROW(none->Delete());
    EXPECT_EQ(none->InsertBefore("a", "1"), nullptr);
    EXPECT_EQ(none->InsertAfter("a", "1"), nullptr);
    EXPECT_EQ(none->InsertFirstChild("a", "1"), nullptr);
}

TEST(CursorEdit, DomFailuresSurfaceAsErrors)
{
    IXMLCursor root = LoadedCursor("<r>text<c/></r>");
    IXMLCursor text = root->Select("text()");
    EXPECT_THROW(text->SetAttribute("a", "1"), Error);
    EXPECT_THROW(root->SetValue("bad name", "1"), Error);
    EXPECT_THROW(root->AppendChild("", "1"), Error);
    EXPECT_THROW(root->SetValue("v", "\xE9t\xE9"), Error) << "values must be UTF-8";
    EXPECT_EQ(root->XML(), "<r>text<c/></r>\r\n") << "failed writes leave no trace";
}

TEST(CursorEdit, SetCDATAWritesASectionIntoAnEmptyElementOnly)
{
    IXMLCursor record = LoadedCursor("<r><c><Texte>old</Texte></c></r>")->Select("/r/c");
    record->SetCDATA("Texte", "new");
    record->SetCDATA("Html", "<b>x</b> ]]> y");
    EXPECT_EQ(record->XML(),
              "<c><Texte>new</Texte><Html><![CDATA[<b>x</b> ]]]]><![CDATA[> y]]></Html></c>");
    EXPECT_EQ(record->GetValue("Html"), "<b>x</b> ]]> y");
}

TEST(CursorEdit, AppendChildOnAnEmptyCursorCreatesTheDocument)
{
    IXMLCursor cursor = TXMLCursor::Create();
    IXMLCursor child = cursor->AppendChild("CLIENT", "");
    EXPECT_EQ(cursor->NodeName(), "CLIENT");
    EXPECT_EQ(child->NodeName(), "CLIENT");
    EXPECT_FALSE(cursor->Eof());
    EXPECT_EQ(cursor->XMLDOMDocument(), child->XMLDOMDocument());
    IXMLCursor annonce = child->AppendChild("ANNONCE", "");
    annonce->AppendChild("Prix", "100");
    annonce->AddChild("Km", "5");
    EXPECT_EQ(cursor->XML(), "<CLIENT><ANNONCE><Prix>100</Prix><Km>5</Km></ANNONCE></CLIENT>\r\n");
}

TEST(CursorEdit, InsertOperationsOnAnEmptyCursorCreateTheDocumentToo)
{
    using Insert = IXMLCursor (TXMLCursor::*)(const std::string&, const std::string&);
    for (Insert insert : {&TXMLCursor::InsertBefore, &TXMLCursor::InsertAfter, &TXMLCursor::InsertFirstChild}) {
        IXMLCursor cursor = TXMLCursor::Create();
        IXMLCursor made = ((*cursor).*insert)("root", "v");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->NodeName(), "root");
        EXPECT_EQ(cursor->XML(), "<root>v</root>\r\n");
    }
}

TEST(CursorEdit, AppendChildStandsOnTheNewElementAmongItsSiblings)
{
    IXMLCursor record = LoadedCursor()->Select("/document/DataVOS/DataVO");
    IXMLCursor added = record->AppendChild("complement", "Toit ouvrant");
    added->SetAttribute("type", "option");
    EXPECT_EQ(added->Count(), 4);
    EXPECT_EQ(added->RecNo(), 3);
    EXPECT_EQ(added->XML(), "<complement type=\"option\">Toit ouvrant</complement>");
}

TEST(CursorEdit, AppendChildWithADocumentNeedsACurrentNode)
{
    IXMLCursor end = LoadedCursor()->Select("/document/Nothing");
    EXPECT_EQ(ErrorOf([&] { end->AppendChild("a", ""); }), "TXMLCursor.AppendChild - EOF");
    EXPECT_EQ(ErrorOf([&] { end->AddChild("a", ""); }), "TXMLCursor.AppendChild - EOF");
}

TEST(CursorEdit, InsertOperationsStandOnTheNewElement)
{
    struct Case {
        const char* operation;
        const char* xml;
        int recNo;
    };
    const Case cases[] = {
        {"before", "<r><a/><n>v</n><b><x/></b><c/></r>", 1},
        {"after", "<r><a/><b><x/></b><n>v</n><c/></r>", 2},
        {"first", "<r><a/><b><n>v</n><x/></b><c/></r>", 0},
    };
    for (const Case& c : cases) {
        IXMLCursor root = LoadedCursor("<r><a/><b><x/></b><c/></r>");
        IXMLCursor b = root->Select("/r/b");
        const std::string operation = c.operation;
        IXMLCursor made = operation == "before" ? b->InsertBefore("n", "v")
                          : operation == "after" ? b->InsertAfter("n", "v")
                                                 : b->InsertFirstChild("n", "v");
        ASSERT_NE(made, nullptr) << operation;
        EXPECT_EQ(made->NodeName(), "n") << operation;
        EXPECT_EQ(made->RecNo(), c.recNo) << operation;
        EXPECT_EQ(root->XML(), std::string(c.xml) + "\r\n") << operation;
    }
}

TEST(CursorEdit, ADocumentKeepsOneDocumentElement)
{
    IXMLCursor root = LoadedCursor("<r/>");
    EXPECT_EQ(ErrorOf([&] { root->InsertAfter("s", ""); }),
              "Only one top level element is allowed in an XML document.");
    EXPECT_EQ(ErrorOf([&] { root->Select("/")->AppendChild("s", ""); }),
              "Only one top level element is allowed in an XML document.");
    EXPECT_EQ(root->XML(), "<r/>\r\n");
}

TEST(CursorEdit, DeleteRemovesAGroup)
{
    IXMLCursor root = LoadedCursor();
    IXMLCursor photos = root->Select("/document/LiensImagesS");
    ASSERT_FALSE(photos->Eof());
    photos->Delete();
    EXPECT_EQ(root->Select("/document/LiensImagesS")->Count(), 0);
    EXPECT_EQ(root->Select("/document/LiensImagesS/LiensImages[idVO=101]")->Count(), 0);
    EXPECT_EQ(root->XML().find("LiensImages"), std::string::npos);
}

TEST(CursorEdit, FilteredWalkWithDeleteVisitsEveryRecordOnce)
{
    std::string xml = "<r>";
    for (int i = 1; i <= 7; ++i) xml += "<v><id>" + std::to_string(i) + "</id></v>";
    IXMLCursor root = LoadedCursor(xml + "</r>");
    IXMLCursor vehicles = root->Select("/r/v");
    Strings visited;
    for (; !vehicles->Eof(); vehicles->Next()) {
        const std::string id = vehicles->GetValue("id");
        visited.push_back(id);
        if (id != "3" && id != "6") vehicles->Delete();  // first, consecutive and last records go
    }
    EXPECT_EQ(visited, (Strings{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(root->XML(), "<r><v><id>3</id></v><v><id>6</id></v></r>\r\n");
}

TEST(CursorEdit, DeleteKeepsPositionSoReadsAddressTheRemovedRecord)
{
    IXMLCursor vehicles = LoadedCursor()->Select("/document/DataVOS/DataVO");
    vehicles->MoveTo(1);
    vehicles->Delete();
    EXPECT_EQ(vehicles->RecNo(), 1);
    EXPECT_FALSE(vehicles->Eof());
    EXPECT_EQ(vehicles->GetValue("idVO"), "102");
    vehicles->Delete();  // no longer in the document: nothing to remove
    EXPECT_EQ(vehicles->RecNo(), 1);
    vehicles->Next();
    EXPECT_EQ(vehicles->GetValue("idVO"), "103");
}

TEST(CursorEdit, RemovedNodesStayValidWhileListedElsewhere)
{
    IXMLCursor root = LoadedCursor();
    IXMLCursor fields = root->Select("/document/DataVOS/DataVO[idVO=101]/*");
    IXMLCursor text = root->Select("/document/DataVOS/DataVO[idVO=101]/Marque/text()");
    root->Select("/document/DataVOS")->Delete();
    root->LoadXML("<x/>");
    EXPECT_EQ(Walk(fields, "."), (Strings{"101", "PEUGEOT", "LYON"}));
    IXMLCursor record = fields->Select("..");
    record->SetValue("Marque", "FIAT");  // frees the old text node unless a selection lists it
    EXPECT_EQ(text->GetValue("."), "PEUGEOT");
    EXPECT_EQ(record->GetValue("Marque"), "FIAT");
}

TEST(CursorEdit, AppendXMLCursorCopiesTheOtherSelection)
{
    IXMLCursor source = LoadedCursor()->Select("/document/DataVOS/DataVO[InfoVille='LYON']");
    IXMLCursor target = LoadedCursor("<CLIENT/>");
    target->AppendXMLCursor(source);
    EXPECT_EQ(target->Select("DataVO")->Count(), 2);
    target->Select("DataVO")->SetValue("Marque", "X");
    EXPECT_EQ(source->GetValue("Marque"), "PEUGEOT") << "copies, not the nodes themselves";
    target->AppendXMLCursor(nullptr);
    target->AppendXMLCursor(TXMLCursor::Create());
    EXPECT_EQ(target->Select("*")->Count(), 2);
}

TEST(CursorEdit, AppendXMLCursorOnAnEmptyCursorTakesExactlyOneNode)
{
    IXMLCursor empty = TXMLCursor::Create();
    IXMLCursor two = LoadedCursor()->Select("/document/DataVOS/DataVO[InfoVille='LYON']");
    EXPECT_EQ(ErrorOf([&] { empty->AppendXMLCursor(two); }),
              "TXMLCursor.AppendXMLCursor - Cannot add XMLCursor to current since it has more than one element.");
    empty->AppendXMLCursor(LoadedCursor()->Select("/document/DataVOS/DataVO[idVO=102]"));
    EXPECT_EQ(empty->NodeName(), "DataVO");
    EXPECT_EQ(empty->GetValue("Marque"), "RENAULT");
}

TEST(CursorEdit, ReplaceWithXMLCursor)
{
    EXPECT_EQ(ErrorOf([] { TXMLCursor::Create()->ReplaceWithXMLCursor(LoadedCursor()); }),
              "TXMLCursor.ReplaceWithXMLCursor - FXMLDOMDocument = nil");

    IXMLCursor root = LoadedCursor("<r><a/><b/><c/></r>");
    IXMLCursor b = root->Select("/r/b");
    b->ReplaceWithXMLCursor(LoadedCursor("<s><x>1</x><y/></s>")->Select("*"));
    EXPECT_EQ(root->XML(), "<r><a/><x>1</x><y/><c/></r>\r\n");
    EXPECT_EQ(b->Count(), 4);
    EXPECT_EQ(b->NodeName(), "a");

    root->ReplaceWithXMLCursor(LoadedCursor("<new/>"));
    EXPECT_EQ(root->XML(), "<new/>\r\n") << "the document element can be replaced";
}

}  // namespace
}  // namespace quorrin::test
