#include "data/PhotoSlotFiller.h"

#include <gtest/gtest.h>

#include "xml/XMLCursor.h"

namespace quorrin {
namespace {

std::string Slot(int slot)
{
    return "P" + std::to_string(slot);
}

IXMLCursor Vehicles(const std::string& records)
{
    const IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<?xml version=\"1.0\"?><document><V>" + records + "</V></document>");
    return document->Select("/document/V/R");
}

IXMLCursor RecordAt(const IXMLCursor& records, int index)
{
    records->MoveTo(index);
    return records->Select(".");
}

// Slots filled before the walk, empty ones among them, stay where they are; each link takes
// the first empty slot left, whichever record the previous link went to.
TEST(PhotoSlotFiller, GivesEachLinkTheFirstEmptySlotLeft)
{
    const IXMLCursor records =
        Vehicles("<R><P1>a</P1><P2/><P3>c</P3></R><R><P2>b</P2></R>");
    PhotoSlotFiller filler(Slot, 5);
    const struct {
        int Record;
        bool Filled;
    } links[] = {{0, true}, {1, true}, {0, true}, {0, true}, {1, true},
                 {1, true}, {1, true}, {0, false}, {1, false}, {1, false}};
    for (const auto& link : links)
        EXPECT_EQ(filler.FillFirstEmpty(RecordAt(records, link.Record), "u"), link.Filled);

    EXPECT_EQ(RecordAt(records, 0)->XML(),
              "<R><P1>a</P1><P2>u</P2><P3>c</P3><P4>u</P4><P5>u</P5></R>");
    EXPECT_EQ(RecordAt(records, 1)->XML(),
              "<R><P2>b</P2><P1>u</P1><P3>u</P3><P4>u</P4><P5>u</P5></R>");
}

TEST(PhotoSlotFiller, WithoutBoundKeepsCountingAndLeavesTheFillingToTheCaller)
{
    const IXMLCursor records = Vehicles("<R><P1>a</P1><P3>c</P3></R>");
    PhotoSlotFiller filler(Slot);
    const IXMLCursor record = RecordAt(records, 0);
    EXPECT_EQ(filler.TakeFirstEmpty(record), 2);
    record->SetValue("P2", "b");
    EXPECT_EQ(filler.TakeFirstEmpty(record), 4);
    record->SetValue("P4", "d");
    EXPECT_EQ(filler.TakeFirstEmpty(record), 5);
}

}  // namespace
}  // namespace quorrin
