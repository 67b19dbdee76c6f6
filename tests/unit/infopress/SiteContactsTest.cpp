#include "partners/infopress/SiteContacts.h"

#include <gtest/gtest.h>

#include <string>

#include "app/TForm1.h"
#include "data/ExportDataDocument.h"

namespace quorrin {
namespace {

std::string Site(const std::string& phone, const std::string& siteTel, const std::string& mail,
                 const std::string& siteMail)
{
    return "<InfosSR><idSite>ZIDARAV</idSite><Telephone>" + phone + "</Telephone><SRTel>" + siteTel +
           "</SRTel><Mail>" + mail + "</Mail><SRMail>" + siteMail + "</SRMail></InfosSR>";
}

struct ContactsCase {
    const char* what;
    std::string sites;
    std::string phone;
    std::string reference;
    std::string email;
    int phoneSubstitutions;
    int mailSubstitutions;
};

// Unlike the other partners, an advert's phone is compared with the number as the sites before
// have left it, while its e-mail is always compared with the vehicle's own.
TEST(SubstituteAdvertContacts, FollowsThePhoneFromSiteToSiteAndTheEmailAsRead)
{
    const ContactsCase cases[] = {
        {"no site", "", "01.02", "ReZv06-1", "vo@a.fr", 0, 0},
        {"one site takes up another's number",
         Site("01.02", "03.20", "", "") + Site("03.20", "08.00", "", ""), "08.00", "REZV06-1",
         "vo@a.fr", 2, 0},
        {"a later site does not take up another's e-mail",
         Site("", "", "vo@a.fr", "site@a.fr") + Site("", "", "site@a.fr", "other@a.fr"), "01.02",
         "ReZv06-1", "site@a.fr", 0, 1},
        {"a later site matching the vehicle's own e-mail wins",
         Site("", "", "vo@a.fr", "site@a.fr") + Site("", "", "vo@a.fr", "last@a.fr"), "01.02",
         "ReZv06-1", "last@a.fr", 0, 2},
    };
    for (const ContactsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const IXMLCursor document = TXMLCursor::Create();
        document->LoadXML("<?xml version=\"1.0\"?><document><DataVOS><DataVO><id_Track>zidarav</id_Track>"
                          "<telephone>01.02</telephone><email>vo@a.fr</email></DataVO></DataVOS>"
                          "<InfosSRS>" + c.sites + "</InfosSRS></document>");
        const IXMLCursor vehicle = document->Select(exportdata::VehiclesPath);
        TForm1 form;
        AdvertContacts contacts{"01.02", "ReZv06-1"};

        SubstituteAdvertContacts(form, vehicle, "vo@a.fr", contacts);

        EXPECT_EQ(contacts.Phone, c.phone);
        EXPECT_EQ(contacts.Reference, c.reference);
        EXPECT_EQ(vehicle->GetValue("email"), c.email);
        // The phone goes into the record later, without its dots.
        EXPECT_EQ(vehicle->GetValue("telephone"), "01.02");
        EXPECT_EQ(form.Counters.PhoneSubstitutions, c.phoneSubstitutions);
        EXPECT_EQ(form.Counters.MailSubstitutions, c.mailSubstitutions);
    }
}

}  // namespace
}  // namespace quorrin
