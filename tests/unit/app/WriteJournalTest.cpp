#include <regex>

#include "FormFixture.h"
#include "platform/Ansi.h"
#include "platform/Error.h"

namespace quorrin::test {
namespace {

const std::string kStamp = "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d";

class WriteJournalTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        form.PartnerName = "PARUVENDU";
    }
};

TEST_F(WriteJournalTest, LineIsStampedEndedByCrLfAndKeptInWindowsBytes)
{
    form.WriteJournal("");
    form.WriteJournal(Ansi("Après premier Select DataVO"));
    form.WriteJournal("Zip File : c:\\x.zip");

    const std::string journal = TempDir::Read(Journal("PARUVENDU"));
    EXPECT_TRUE(std::regex_match(journal, std::regex(kStamp + " - Apr\xE8s premier Select DataVO\r\n" +
                                                     kStamp + " - Zip File : c:\\\\x.zip\r\n")))
        << journal;
    const size_t firstEnd = journal.find("\r\n");
    ASSERT_EQ(form.MemoLines.size(), 3u);
    EXPECT_EQ(form.MemoLines[0], "-> ");
    EXPECT_EQ(form.MemoLines[1], "-> " + journal.substr(0, firstEnd));
    EXPECT_EQ(form.MemoLines[2], "-> " + journal.substr(firstEnd + 2, journal.size() - firstEnd - 4));
    EXPECT_EQ(view.Memo, form.MemoLines);
}

TEST_F(WriteJournalTest, EmptyTextEmptiesTheFile)
{
    temp.Write("windows/TEMP/TessilonPARUVENDU.log", "earlier run\r\n");
    form.WriteJournal("");

    EXPECT_EQ(TempDir::Read(Journal("PARUVENDU")), "");
    EXPECT_EQ(form.MemoLines, std::vector<std::string>{"-> "});
}

TEST_F(WriteJournalTest, MissingFileAndFoldersAreCreatedByTheFirstLine)
{
    form.PartnerName = "";
    form.WriteJournal("first line");

    EXPECT_TRUE(std::regex_match(TempDir::Read(Journal("")),
                                 std::regex(kStamp + " - first line\r\n")));
}

TEST_F(WriteJournalTest, PartnerNameChoosesTheFile)
{
    form.WriteJournal("for paruvendu");
    form.PartnerName = "PVO";
    form.WriteJournal("for pvo");

    EXPECT_NE(TempDir::Read(Journal("PARUVENDU")).find("for paruvendu"), std::string::npos);
    EXPECT_EQ(TempDir::Read(Journal("PARUVENDU")).find("for pvo"), std::string::npos);
    EXPECT_NE(TempDir::Read(Journal("PVO")).find("for pvo"), std::string::npos);
}

TEST_F(WriteJournalTest, TextWithLineBreaksKeepsThemUnderOneStamp)
{
    form.WriteJournal("<document>\r\n<DataVOS/>\r\n</document>");

    EXPECT_TRUE(std::regex_match(TempDir::Read(Journal("PARUVENDU")),
                                 std::regex(kStamp + " - <document>\r\n<DataVOS/>\r\n</document>\r\n")));
}

TEST_F(WriteJournalTest, ExistingFolderIsFoundWhateverItsCase)
{
    temp.Write("windows/Temp/TessilonPARUVENDU.log", "");
    form.WriteJournal("line");

    EXPECT_NE(TempDir::Read(WindowsFolder() / "Temp" / "TessilonPARUVENDU.log").find("line"),
              std::string::npos);
}

TEST_F(WriteJournalTest, WithoutWindirTheJournalIsInTempOfDriveC)
{
    unsetenv("Windir");
    form.WriteJournal("no windows folder");

    EXPECT_NE(TempDir::Read(DriveC() / "TEMP" / "TessilonPARUVENDU.log").find("no windows folder"),
              std::string::npos);
}

TEST_F(WriteJournalTest, FailedWriteRaisesAndLeavesTheMemoAlone)
{
    std::filesystem::create_directories(Journal("PARUVENDU"));  // a folder where the file goes

    EXPECT_THROW(form.WriteJournal("line"), Error);
    EXPECT_THROW(form.WriteJournal(""), Error);
    EXPECT_TRUE(form.MemoLines.empty());
}

// The console writes each memo line out as it comes; the form then keeps none of them.
TEST(MemoLines, KeptOnlyForViewsThatShowThemLater)
{
    class StreamingView : public RecordingView {
    public:
        bool KeepsMemoLines() const override { return false; }
    };
    StreamingView streaming;
    TForm1 streamed(&streaming);
    streamed.MemoAdd("220 ready");
    EXPECT_TRUE(streamed.MemoLines.empty());
    EXPECT_EQ(streaming.Memo, std::vector<std::string>{"220 ready"});

    RecordingView recording;
    TForm1 kept(&recording);
    kept.MemoAdd("220 ready");
    EXPECT_EQ(kept.MemoLines, std::vector<std::string>{"220 ready"});
}

}  // namespace
}  // namespace quorrin::test
