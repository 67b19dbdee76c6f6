#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "support/TempDir.h"
#include "unit/xml/XmlFixture.h"

namespace quorrin::test {
namespace {

std::string LoadError(const std::string& fileName)
{
    try {
        TXMLCursor::Create()->Load(fileName);
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(CursorFiles, LoadReadsAFileInItsDeclaredEncoding)
{
    TempDir dir;
    const auto file = dir.Write("ExpDatas.xml",
                                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                "<document>\r\n  <V><M>Citro\xEBn</M></V>\r\n</document>\r\n");
    IXMLCursor root = TXMLCursor::Create();
    root->Load(file.string());
    EXPECT_EQ(root->Select("/document/V")->GetValue("M"), "Citroën");
    EXPECT_EQ(root->XML(), "<?xml version=\"1.0\"?>\r\n<document><V><M>Citroën</M></V></document>\r\n");
}

TEST(CursorFiles, LoadOfAMissingFileSaysSo)
{
    TempDir dir;
    const std::string name = (dir.Path() / "missing.xml").string();
    const std::string message = LoadError(name);
    const std::string head = "TXMLCursor.Load FileName[" + name + "] does not exists\r\nError ";
    EXPECT_EQ(message.substr(0, head.size()), head) << message;
    EXPECT_NE(message.find(" on line 0, char 0 in \"" + name + "\"\r\n"), std::string::npos) << message;
}

TEST(CursorFiles, LoadOfAMalformedFileGivesTheParseErrorReport)
{
    TempDir dir;
    const std::string name = dir.Write("bad.xml", "<document>\n<DataVO><idVO>1</DataVO>\n</document>\n").string();
    EXPECT_EQ(LoadError(name),
              "TXMLCursor.Load FileName: \"" + name + "\"\r\n" + "Error 76 on line 2, char 25 in \"" + name +
                  "\"\r\n<DataVO><idVO>1</DataVO>\r\nOpening and ending tag mismatch: idVO line 2 and DataVO");
}

TEST(CursorFiles, LoadXMLReportsParseErrorsUnwrapped)
{
    try {
        TXMLCursor::Create()->LoadXML("<a><b></a>");
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Error 76 on line 1, char 11 in \"\"\r\n<a><b></a>\r\nOpening and ending tag mismatch: b line 1 and a");
    }
}

TEST(CursorFiles, ParsingDropsWhitespaceOnlyText)
{
    IXMLCursor root = LoadedCursor("<a>\n  <b> </b>\n  <c> x </c>\n  <d xml:space=\"preserve\"> </d>\n</a>");
    EXPECT_EQ(root->XML(), "<a><b/><c> x </c><d xml:space=\"preserve\"> </d></a>\r\n");
    EXPECT_EQ(root->Select("*")->Count(), 3);
}

TEST(CursorFiles, XmlGivesTheFixedFormOfTheWholeDocumentAtTheTop)
{
    IXMLCursor root = LoadedCursor(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>\n<!-- c -->\n<document>\n"
        "<DataVOS EOF=\"0\" RecordName='DataVO'>\n<DataVO><idVO>1</idVO><Vide></Vide></DataVO>\n</DataVOS>\n"
        "<LiensImagesS/>\n</document>\n");
    const std::string expected =
        "<?xml version=\"1.0\"?>\r\n<!-- c -->\r\n<document>"
        "<DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO><idVO>1</idVO><Vide/></DataVO></DataVOS>"
        "<LiensImagesS/></document>\r\n";
    EXPECT_EQ(root->XML(), expected);
    EXPECT_EQ(root->Select("/")->XML(), expected) << "the document node";
    EXPECT_EQ(root->Select("/document/DataVOS")->XML(),
              "<DataVOS EOF=\"0\" RecordName=\"DataVO\"><DataVO><idVO>1</idVO><Vide/></DataVO></DataVOS>");
    EXPECT_EQ(root->Select("/document/DataVOS/DataVO/idVO")->ParentXML(),
              "<DataVO><idVO>1</idVO><Vide/></DataVO>");
    EXPECT_EQ(root->Select("/document/DataVOS")->ParentXML(),
              expected.substr(expected.find("<document>"), expected.size() - expected.find("<document>") - 2));
    EXPECT_EQ(root->ParentXML(), expected) << "the parent of the document element is the document";
}

TEST(CursorFiles, SaveWithoutDocumentWritesNothing)
{
    TempDir dir;
    const auto file = dir.Path() / "out" / "never.xml";
    EXPECT_NO_THROW(TXMLCursor::Create()->Save(file.string()));
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST(CursorFiles, SaveCreatesMissingFoldersAndReplacesTheFile)
{
    TempDir dir;
    const auto file = dir.Path() / "a" / "b" / "feed.xml";
    IXMLCursor root = LoadedCursor("<?xml version=\"1.0\"?><r><v>1</v></r>");
    root->Save(file.string());
    root->Select("/r/v")->SetValue(".", "2");
    root->Save(file.string());
    EXPECT_EQ(TempDir::Read(file), "<?xml version=\"1.0\"?>\r\n<r><v>2</v></r>\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(CursorFiles, SaveAcceptsWindowsPaths)
{
    TempDir dir;
    setenv("QUORRIN_DRIVE_C", dir.Path().c_str(), 1);
    LoadedCursor("<r/>")->Save("c:\\Windows\\TEMP\\Quorrin\\feed.xml");
    unsetenv("QUORRIN_DRIVE_C");
    EXPECT_EQ(TempDir::Read(dir.Path() / "Windows" / "TEMP" / "Quorrin" / "feed.xml"), "<r/>\r\n");
}

TEST(CursorFiles, SaveFailuresNameTheFile)
{
    TempDir dir;
    IXMLCursor root = LoadedCursor("<r/>");
    try {
        root->Save("feed.xml");
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "TXMLCursor.Save FileName: \"feed.xml\"\r\nCannot Create Blank Directory");
    }
    const std::string blocked = dir.Write("file", "x").string() + "/sub/feed.xml";
    try {
        root->Save(blocked);
        FAIL();
    } catch (const Error& error) {
        const std::string head = "TXMLCursor.Save FileName: \"" + blocked + "\"\r\n";
        EXPECT_EQ(std::string(error.what()).substr(0, head.size()), head);
    }
}

TEST(CursorFiles, SaveWritesInTheEncodingTheDeclarationNames)
{
    TempDir dir;
    IXMLCursor root = LoadedCursor("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><t>é € Ω</t></a>");
    std::string text = root->XML();
    ASSERT_EQ(text.substr(0, 23), "<?xml version=\"1.0\"?>\r\n");
    text.replace(0, 21, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>");
    root->LoadXML(text);
    EXPECT_EQ(root->GetValue("t"), "é € Ω") << "the declared encoding does not change how the text is read";
    EXPECT_EQ(root->XML().substr(0, 21), "<?xml version=\"1.0\"?>");
    const auto file = dir.Path() / "feed.xml";
    root->Save(file.string());
    EXPECT_EQ(TempDir::Read(file),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<a><t>\xE9 \xA4 &#937;</t></a>\r\n");

    IXMLCursor reread = TXMLCursor::Create();
    reread->Load(file.string());
    EXPECT_EQ(reread->GetValue("t"), "é € Ω");
}

TEST(CursorFiles, SaveWritesUtf8WithoutDeclaredEncoding)
{
    TempDir dir;
    const auto file = dir.Path() / "feed.xml";
    LoadedCursor("<?xml version=\"1.0\" standalone=\"yes\"?><a>é</a>")->Save(file.string());
    EXPECT_EQ(TempDir::Read(file), "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<a>\xC3\xA9</a>\r\n");
}

TEST(CursorFiles, SaveFailsForAnEncodingItCannotWrite)
{
    TempDir dir;
    IXMLCursor root = LoadedCursor("<?xml version=\"1.0\" encoding=\"NO-SUCH-CODE\"?><a/>");
    EXPECT_THROW(root->Save((dir.Path() / "x.xml").string()), Error);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "no partial file is left";
}

// Large documents are written out piece by piece; every piece must join its neighbours exactly.
TEST(CursorFiles, SaveOfALargeDocumentGivesEveryByteOnce)
{
    TempDir dir;
    std::string records;
    for (int n = 0; n < 100000; ++n) records += "<r><v>" + std::to_string(n) + " \xC3\xA9t\xC3\xA9</v><e/></r>";
    IXMLCursor root = LoadedCursor("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>" + records + "</a>");
    const auto file = dir.Path() / "large.xml";
    root->Save(file.string());

    std::string expected;
    for (const char c : "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<a>" + records + "</a>\r\n") {
        if (c == '\xC3') continue;
        expected += c == '\xA9' ? '\xE9' : c;
    }
    const std::string written = TempDir::Read(file);
    ASSERT_GT(written.size(), size_t{2} << 20);
    EXPECT_TRUE(written == expected);
}

TEST(CursorFiles, PrettyXmlIndentsElementsAndDropsCommentsAndDeclaration)
{
    IXMLCursor root = LoadedCursor("<?xml version=\"1.0\"?><r><!--c--><v id=\"1\"><m>A &amp; B</m></v></r>");
    const std::string whole = root->PrettyXML();
    EXPECT_EQ(whole.find("<?xml"), std::string::npos);
    EXPECT_EQ(whole.find("<!--"), std::string::npos);
    EXPECT_NE(whole.find("<r>\n  <v id=\"1\">\n    <m>A &amp; B</m>\n  </v>\n</r>"), std::string::npos) << whole;
    EXPECT_NE(root->Select("/r/v/m")->PrettyXML().find("<m>A &amp; B</m>"), std::string::npos);
    EXPECT_EQ(TXMLCursor::Create()->PrettyXML(), "");
}

}  // namespace
}  // namespace quorrin::test
