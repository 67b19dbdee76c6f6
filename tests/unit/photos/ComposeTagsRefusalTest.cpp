#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "../platform/ScopedEnv.h"
#include "ComposeTagsFixture.h"

namespace quorrin::test {
namespace {

namespace fs = std::filesystem;

struct RefusalCase;

class ComposeTagsRefusals : public ComposeTagsFixture, public ::testing::WithParamInterface<RefusalCase> {
public:
    void RemoveProgramImage(const std::string& name) { fs::remove(Program(name)); }
    void SetPartner(const std::string& key) { form.PartnerKey = key; }
    void SetPath(const std::string& folder) { env.Set("PATH", (temp.Path() / folder).string()); }

private:
    ScopedEnv env;
};

// One condition of stamping left unmet: the photo keeps its name and nothing runs.
struct RefusalCase {
    const char* title;
    std::function<void(ComposeTagsRefusals&)> arrange;
    const char* name;
    const char* site;
    const char* overlay;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.title; }

TEST_P(ComposeTagsRefusals, PhotoKeepsItsNameAndNothingRuns)
{
    const RefusalCase& c = GetParam();
    c.arrange(*this);

    EXPECT_EQ(Stamp("Z", c.overlay, "15", c.name, c.site), c.name);

    EXPECT_FALSE(fs::exists(WorkFile("goMagick.bat")));
    EXPECT_FALSE(fs::exists(Local("123/45/6789-TZT.jpg")));
    EXPECT_TRUE(server.Commands("STOR").empty());
}

constexpr const char* Photo = "123/45/6789-2.jpg";
const auto Nothing = [](ComposeTagsRefusals&) {};

INSTANTIATE_TEST_SUITE_P(
    Conditions, ComposeTagsRefusals,
    ::testing::Values(
        RefusalCase{"site outside the list", Nothing, Photo, "Lyon", ""},
        RefusalCase{"site only part of a listed one", Nothing, Photo, "zer", ""},
        RefusalCase{"empty site", Nothing, Photo, "", ""},
        RefusalCase{"partner outside the list",
                    [](ComposeTagsRefusals& f) { f.SetPartner("sitautopro"); },
                    Photo, "zerer", ""},
        RefusalCase{"partner only part of a listed one",
                    [](ComposeTagsRefusals& f) { f.SetPartner("bon"); },
                    Photo, "zerer", ""},
        RefusalCase{"photo name without dash", Nothing, "123/45/6789.jpg", "zerer", ""},
        RefusalCase{"photo missing", Nothing, "123/45/0000-1.jpg", "zerer", ""},
        RefusalCase{"logo image missing",
                    [](ComposeTagsRefusals& f) { f.RemoveProgramImage("tz.png"); },
                    Photo, "zerer", ""},
        RefusalCase{"price tag image missing",
                    [](ComposeTagsRefusals& f) { f.RemoveProgramImage("remise.png"); },
                    Photo, "zerer", ""},
        RefusalCase{"second watermark image missing",
                    [](ComposeTagsRefusals& f) { f.RemoveProgramImage("abc-a.png"); },
                    Photo, "zerer", "abc"},
        RefusalCase{"watermark name reaching out of the program folder", Nothing, Photo,
                    "zerer", "../program/abc"},
        RefusalCase{"image tool not installed",
                    [](ComposeTagsRefusals& f) { f.SetPath("no-tools"); },
                    Photo, "zerer", ""}));

}  // namespace
}  // namespace quorrin::test
