#include "partners/autoscout24/PartnerAdvertReference.h"

#include <gtest/gtest.h>

#include <map>

#include "partners/autoscout24/FeedRecord.h"

namespace quorrin {

namespace {

FeedRecord VehicleOfType(const std::string& typeVO)
{
    const std::map<std::string, std::string> fields = {
        {"TypeVO", typeVO},      {"IMarque", "Peugeot"}, {"RefSite", "ZIDARAV"},
        {"RefExpo", "ZERER"},    {"idNVO", "4711"},
    };
    return FeedRecord([fields](const std::string& name) {
        auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    });
}

// Tuesday 10 March 2026, week 10 of weeks that begin on Sunday.
const DateTime WeekTen{2026, 3, 10, 9, 0, 0, 0};

}  // namespace

TEST(PartnerAdvertReference, AutoScout24LeavesTheBrandOutForTypeOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2", "PeZvZr10-4711"},
        {"", "PeZvZr10-4711"},
        {"neuf", "PeZvZr10-4711"},  // not a number: type 0
        {"1", "ZvZr10-4711"},
    };
    for (const auto& [typeVO, reference] : cases)
        EXPECT_EQ(PartnerAdvertReference("AUTOSCOUT24", VehicleOfType(typeVO), WeekTen),
                  reference)
            << "TypeVO " << typeVO;
}

TEST(PartnerAdvertReference, VpnKnowsVehiclesByIdNVOAlone)
{
    EXPECT_EQ(PartnerAdvertReference("VPN", VehicleOfType("2"), WeekTen), "4711");
    EXPECT_EQ(PartnerAdvertReference("VPN", VehicleOfType("1"), WeekTen), "4711");
}

}  // namespace quorrin
