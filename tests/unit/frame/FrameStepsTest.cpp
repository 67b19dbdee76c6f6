#include <fstream>

#include "FrameFixture.h"
#include "app/ClosingJournal.h"
#include "app/DatedNames.h"
#include "app/DocumentCleanup.h"
#include "app/RunArchive.h"
#include "app/VehicleReference.h"
#include "app/VehicleWalk.h"
#include "app/WorkingFolder.h"
#include "data/AdvertReference.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/MessagePump.h"

namespace quorrin::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char* const kDocumentWithoutVehicles =
    "<?xml version=\"1.0\"?><document><DataVOS EOF=\"1\" RecordName=\"DataVO\"/>"
    "<LiensImagesS EOF=\"0\" RecordName=\"LiensImages\"><LiensImages><idVO>1</idVO></LiensImages></LiensImagesS>"
    "<LiensEquipementsS EOF=\"1\" RecordName=\"LiensEquipements\"/>"
    "<Aliases/></document>";

class FrameSteps : public FrameFixture {};

TEST_F(FrameSteps, WorkingFilesGoBelowTheWindowsFolder)
{
    const std::string windir = WindowsFolder().string();
    DateTime moment;
    moment.Year = 2026, moment.Month = 12, moment.Day = 8, moment.Hour = 20, moment.Minute = 33, moment.Second = 12;
    EXPECT_EQ(WorkingFolder(), windir + "\\TEMP\\Quorrin");
    EXPECT_EQ(WindowsSubfolder("\\Temp\\AS24"), windir + "\\Temp\\AS24");
    EXPECT_EQ(DatedDocumentPath(moment), windir + "\\TEMP\\Quorrin\\202612082033.xml");
    EXPECT_EQ(DatedName("SorbaneDatasVO-", "yyyymmdd", moment, ".xml"), "SorbaneDatasVO-20261208.xml");
    EXPECT_EQ(ArchiveInWorkingFolder(form, "AxeCibles.zip"), windir + "\\TEMP\\Quorrin\\AxeCibles.zip");
    EXPECT_EQ(form.ArchivePath, windir + "\\TEMP\\Quorrin\\AxeCibles.zip");
}

TEST_F(FrameSteps, TheWorkingFolderIsCreatedWithItsParents)
{
    fs::remove_all(WindowsFolder());
    PrepareWorkingFolder();
    PrepareWorkingFolder();
    EXPECT_TRUE(fs::is_directory(WindowsFolder() / "TEMP" / "Quorrin"));
}

TEST_F(FrameSteps, ADocumentThatCannotBeLoadedEndsTheExport)
{
    EXPECT_THROW(OpenExportDocument("c:\\projects\\krenna\\data\\Quorrin\\ExpDatasLArgus.xml"), Error);
}

// A document without any vehicle still goes through every later step of the frame.
TEST_F(FrameSteps, ADocumentWithoutVehiclesWalksNothingAndIsCleanedUp)
{
    temp.Write("c/projects/krenna/data/Quorrin/ExpDatasLArgus.xml", kDocumentWithoutVehicles);
    const IXMLCursor document = OpenExportDocument("c:\\projects\\krenna\\data\\quorrin\\ExpDatasLARGUS.xml");
    form.Counters.VoCount = 7;
    form.Counters.PhotoUpdates = 3;
    ResetRunCounters(form);
    EXPECT_EQ(form.Counters.VoCount, 0);
    EXPECT_EQ(form.Counters.PhotoUpdates, 0);

    const IXMLCursor vehicles = SelectVehicles(form, document, FirstSelectJournalLine());
    EXPECT_TRUE(vehicles->Eof());

    RemoveExclusionGroup(form, document);
    RemoveLookupGroups(form, document);
    EXPECT_EQ(JournalTexts(), (Lines{Ansi("Après premier Select DataVO"), "Avant Suppression LiensExclusions",
                                     "Avant Suppression LiensImages", "Avant Suppression LiensEquipements",
                                     Ansi("Après Suppression LiensImages & LiensEquipements & Aliases"),
                                     Ansi("Après Aliases")}));
    for (const char* group : {"/document/LiensImagesS", "/document/LiensEquipementsS", "/document/Aliases"})
        EXPECT_TRUE(document->Select(group)->Eof()) << group;
    EXPECT_FALSE(document->Select("/document/DataVOS")->Eof());
}

TEST_F(FrameSteps, EveryStepOfTheWalkLetsTheWindowProcessItsMessages)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<document><DataVOS><DataVO/><DataVO/></DataVOS></document>");
    const IXMLCursor vehicles = SelectVehicles(form, document, "avant boucle");
    int pumped = 0;
    SetMessagePump([&] { ++pumped; });
    int walked = 0;
    for (; !vehicles->Eof(); NextRecord(vehicles)) ++walked;
    SetMessagePump({});
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(pumped, 2);
    EXPECT_EQ(JournalTexts(), Lines{"avant boucle"});
}

TEST_F(FrameSteps, ThePhotoUpdateLineAppearsOnlyWhenPhotosWereUpdated)
{
    RestartJournal(form);
    JournalUpdatedPhotos(form);
    form.Counters.PhotoUpdates = 12;
    JournalUpdatedPhotos(form);
    JournalTransferStart(form, "c:\\x.zip");
    EXPECT_EQ(JournalTexts(), (Lines{Ansi("Nb Photos Mises à jour : 12 photos --- "), Ansi("Début Transfert : c:\\x.zip")}));
    EXPECT_EQ(form.MemoLines.front(), "-> ");
}

TEST_F(FrameSteps, TheReferenceLeavesTheCategoryOutForTypeVO1)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<document>"
                      "<DataVO><TypeVO>1</TypeVO><RefSite>ZIDARAV</RefSite><RefExpo>ZERER</RefExpo><idNVO>42</idNVO></DataVO>"
                      "<DataVO><TypeVO>2</TypeVO><RefSite>ZIDARAV</RefSite><RefExpo>ZERER</RefExpo><idNVO>43</idNVO></DataVO>"
                      "<DataVO><TypeVO>x</TypeVO><RefSite>ZIDARAV</RefSite><RefExpo>ZIDARAV</RefExpo><idNVO>44</idNVO></DataVO>"
                      "</document>");
    const IXMLCursor vehicles = document->Select("/document/DataVO");
    const std::string expected[] = {"ZvZr-42", "CiZvZr-43", "CiZv-44"};
    form.PartnerName = "SITAUTOPRO";  // no week in the reference
    for (const std::string& reference : expected) {
        EXPECT_EQ(VehicleReference(form, vehicles, "Citadine"), reference);
        vehicles->Next();
    }
    vehicles->First();
    form.PartnerName = "LARGUS";
    EXPECT_EQ(VehicleReference(form, vehicles, "Citadine"), "ZvZr" + WeekOfYear(Now()) + "-42");
}

}  // namespace
}  // namespace quorrin::test
