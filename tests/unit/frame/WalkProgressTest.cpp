#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/VehicleWalk.h"
#include "app/WalkProgress.h"
#include "xml/XMLCursor.h"

namespace quorrin::test {
namespace {

// The window's progress bar follows every walk that steps with NextRecord: after each step it
// learns how many records are done out of the walk's records, the last step giving all of them.
TEST(WalkProgress, EachStepReportsTheRecordsDoneOutOfTheWalk)
{
    std::vector<std::pair<int, int>> reported;
    SetWalkProgressSink([&](int done, int total) { reported.emplace_back(done, total); });
    IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<document><DataVOS><DataVO/><DataVO/><DataVO/></DataVOS></document>");

    for (IXMLCursor vehicles = document->Select("/document/DataVOS/DataVO"); !vehicles->Eof();
         NextRecord(vehicles)) {
    }
    SetWalkProgressSink({});

    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

}  // namespace
}  // namespace quorrin::test
