/*
 * Checks how two configuration flags read Quorrin.ini in the fixture's program folder.
 * TestFTPMarnoth is off only when its key is missing or its value is exactly "0". Debug is on only
 * when its key is missing or its value is exactly "1". Key names and section names match in any
 * letter case.
 */
#include <optional>

#include "FormFixture.h"
#include "app/ConfigFlags.h"
#include "platform/IniFile.h"

namespace quorrin::test {
namespace {

struct FlagCase {
    std::optional<std::string> Line;  // the key's line, or no key at all
    bool On;
};

class ConfigFlagsTest : public FormFixture {
protected:
    // Rewrites the file before each reader is made, so each case sees only its own text.
    IniFile IniWith(const std::string& text) const
    {
        WriteIni(text);
        return IniFile((ProgramFolder() / "Quorrin.ini").string());
    }
};

TEST_F(ConfigFlagsTest, TestFTPMarnothIsOffOnlyForExactlyZero)
{
    const FlagCase cases[] = {
        {std::nullopt, false}, {"TestFTPMarnoth=0", false}, {"TestFTPMarnoth=no", true},
        {"TestFTPMarnoth=1", true}, {"TestFTPMarnoth=", true}, {"testftpmarnoth=00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line.value_or("(no key)"));
        const IniFile ini = IniWith("[paruvendu]\n" + c.Line.value_or("") + "\n");
        EXPECT_EQ(TestFTPMarnothOn(ini, "PARUVENDU"), c.On);
    }
}

TEST_F(ConfigFlagsTest, DebugIsOnOnlyForExactlyOne)
{
    const FlagCase cases[] = {
        {std::nullopt, true}, {"Debug=1", true},   {"debug=true", false},
        {"Debug=0", false},   {"Debug=", false},   {"DEBUG=01", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line.value_or("(no key)"));
        const IniFile ini = IniWith("[OPTIONS]\n" + c.Line.value_or("") + "\n");
        EXPECT_EQ(DebugFlagOn(ini), c.On);
    }
}

TEST_F(ConfigFlagsTest, MissingFileGivesTheDefaults)
{
    // No file has been written, so the reader sees no sections at all.
    const IniFile ini((ProgramFolder() / "Quorrin.ini").string());
    EXPECT_TRUE(DebugFlagOn(ini));
    EXPECT_FALSE(TestFTPMarnothOn(ini, "PVO"));
}

TEST_F(ConfigFlagsTest, RunReaderFindsThePartnerSectionWrittenInAnyCase)
{
    WriteIni("[ParuVendu]\nTestFTPMarnoth=1\n");
    // The runner does nothing, so only the configuration step of the run takes place.
    form.PartnerProcedureRunner = [](const PartnerRoute&) {};
    form.RunPartnerExport("PARUVENDU");

    ASSERT_NE(form.Ini, nullptr);
    // The section is written "[ParuVendu]" and the run accepts the name as "PARUVENDU", yet the
    // flag is still found.
    EXPECT_TRUE(TestFTPMarnothOn(*form.Ini, form.PartnerName));
}

}  // namespace
}  // namespace quorrin::test
