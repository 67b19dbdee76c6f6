#include "app/SiteSubstitution.h"

#include "FrameFixture.h"
#include "data/ExportDataDocument.h"
#include "xml/XMLCursor.h"

namespace quorrin::test {
namespace {

std::string Site(const std::string& idSite, const std::string& label, const std::string& phone,
                 const std::string& siteTel, const std::string& mail, const std::string& siteMail)
{
    return "<InfosSR><idSite>" + idSite + "</idSite><Site>" + label + "</Site><Telephone>" + phone +
           "</Telephone><SRTel>" + siteTel + "</SRTel><Mail>" + mail + "</Mail><SRMail>" + siteMail +
           "</SRMail></InfosSR>";
}

class SiteSubstitution : public FrameFixture {
protected:
    // One vehicle of the given site, label and contacts, and the given site records.
    IXMLCursor Vehicle(const std::string& idTrack, const std::string& sites,
                       const std::string& infoVille = "Lille")
    {
        document_->LoadXML("<?xml version=\"1.0\"?><document><DataVOS EOF=\"0\" RecordName=\"DataVO\">"
                           "<DataVO><idVO>1</idVO><id_Track>" + idTrack + "</id_Track><InfoVille>" +
                           infoVille + "</InfoVille><telephone>0320</telephone><email>vo@a.fr</email>"
                           "</DataVO></DataVOS><InfosSRS EOF=\"0\" RecordName=\"InfosSR\">" + sites +
                           "</InfosSRS></document>");
        return document_->Select(exportdata::VehiclesPath);
    }

    void ExpectContacts(const IXMLCursor& vehicle, const std::string& phone, const std::string& mail,
                        int phoneSubstitutions, int mailSubstitutions)
    {
        EXPECT_EQ(vehicle->GetValue("telephone"), phone);
        EXPECT_EQ(vehicle->GetValue("email"), mail);
        EXPECT_EQ(form.Counters.PhoneSubstitutions, phoneSubstitutions);
        EXPECT_EQ(form.Counters.MailSubstitutions, mailSubstitutions);
    }

    IXMLCursor document_ = TXMLCursor::Create();
};

TEST_F(SiteSubstitution, TheLastMatchingSiteWinsAndEveryReplacementCounts)
{
    const IXMLCursor vehicle = Vehicle("zidarav", Site("ZIDARAV", "", "0320", "0800", "x", "") +
                                                      Site("ZIDARAV", "", "0320", "0900", "vo@a.fr", "site@a.fr"));
    SubstituteSiteContacts(form, vehicle, "telephone", "email");
    ExpectContacts(vehicle, "0900", "site@a.fr", 2, 1);
    ASSERT_NE(form.CurrentSite, nullptr);
    EXPECT_EQ(form.CurrentSite->Count(), 2);
}

TEST_F(SiteSubstitution, ComparesWithTheValuesReadBeforeAnySiteIsApplied)
{
    // The second site would match the first site's replacement, but not the record's own phone.
    const IXMLCursor vehicle = Vehicle("ZIDARAV", Site("ZIDARAV", "", "0320", "0800", "", "") +
                                                      Site("ZIDARAV", "", "0800", "0900", "", ""));
    SubstituteSiteContacts(form, vehicle, "telephone", "email");
    ExpectContacts(vehicle, "0800", "vo@a.fr", 1, 0);
}

TEST_F(SiteSubstitution, LeavesTheContactsWhenNoSiteMatches)
{
    const struct {
        const char* what;
        std::string idTrack;
        std::string sites;
    } cases[] = {
        {"no site records", "ZIDARAV", ""},
        {"a site stored in lower case never matches", "zidarav", Site("zidarav", "", "0320", "0800", "vo@a.fr", "s")},
        {"other phone and mail", "ZIDARAV", Site("ZIDARAV", "", "0321", "0800", "vo@b.fr", "s")},
        {"a quote in the site code", "O'NEIL\"", Site("ZIDARAV", "", "0320", "0800", "vo@a.fr", "s")},
    };
    for (const auto& c : cases) {
        form.Counters = {};
        const IXMLCursor vehicle = Vehicle(c.idTrack, c.sites);
        SubstituteSiteContacts(form, vehicle, "telephone", "email");
        SCOPED_TRACE(c.what);
        ExpectContacts(vehicle, "0320", "vo@a.fr", 0, 0);
        EXPECT_TRUE(form.CurrentSite->Eof());
    }
}

TEST_F(SiteSubstitution, FindsASiteCodeHoldingQuotes)
{
    const IXMLCursor vehicle = Vehicle("o'neil\"", Site("O'NEIL\"", "", "0320", "0800", "", ""));
    SubstituteSiteContacts(form, vehicle, "telephone", "email");
    ExpectContacts(vehicle, "0800", "vo@a.fr", 1, 0);
}

TEST_F(SiteSubstitution, ByLabelAppliesOnlyTheFirstSiteOfTheVehiclesCity)
{
    const IXMLCursor vehicle = Vehicle("ZIDARAV", Site("X", "LILLE", "0320", "0800", "vo@a.fr", "lille@a.fr") +
                                                      Site("Y", "LILLE", "0320", "0900", "", ""), "Lille");
    SubstituteSiteContactsByLabel(form, vehicle, "telephone", "email");
    ExpectContacts(vehicle, "0800", "lille@a.fr", 1, 1);
}

}  // namespace
}  // namespace quorrin::test
