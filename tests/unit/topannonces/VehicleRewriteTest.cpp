#include "partners/topannonces/VehicleRewrite.h"

#include <gtest/gtest.h>

#include "app/TForm1.h"
#include "platform/Error.h"

namespace quorrin::topannonces {
namespace {

constexpr const char* Sites =
    "<InfosSRS EOF=\"False\" RecordName=\"InfosSR\">"
    "<InfosSR><Site>ZIDARAV</Site><Telephone>01</Telephone><SRTel>01-site</SRTel>"
    "<Mail>a@x</Mail><SRMail>site@x</SRMail></InfosSR>"
    "<InfosSR><Site>ZIDARAV</Site><Telephone>01</Telephone><SRTel>01-second</SRTel>"
    "<Mail>a@x</Mail><SRMail>second@x</SRMail></InfosSR></InfosSRS>";

IXMLCursor Load(const std::string& vehicle)
{
    IXMLCursor document = TXMLCursor::Create();
    document->LoadXML("<?xml version=\"1.0\"?><document><DataVOS EOF=\"False\" RecordName=\"DataVO\">" +
                      vehicle + "</DataVOS>" + Sites + "</document>");
    return document;
}

class TopAnnoncesVehicleRewrite : public ::testing::Test {
protected:
    void Rewrite(const IXMLCursor& document)
    {
        vehicle = document->Select("/document/DataVOS/DataVO");
        RewriteVehicle(form, document, vehicle);
    }

    TForm1 form;
    IXMLCursor vehicle;
};

TEST_F(TopAnnoncesVehicleRewrite, FirstSiteContactsReferenceCatchLineAndOptions)
{
    Rewrite(Load("<DataVO><InfoVille>Zidarav</InfoVille><tel_agence>01</tel_agence><email>a@x</email>"
                 "<reference>1234</reference><marque>Renault</marque><modele>Clio</modele>"
                 "<MODELEVERSION>Clio 1.5 dCi</MODELEVERSION><complements/></DataVO>"));

    EXPECT_EQ(vehicle->GetValue("tel_agence"), "01-site");
    EXPECT_EQ(vehicle->GetValue("email"), "site@x");
    EXPECT_EQ(form.Counters.PhoneSubstitutions, 1);
    EXPECT_EQ(form.Counters.MailSubstitutions, 1);
    EXPECT_EQ(vehicle->GetValue("reference"), "Zi-1234");
    EXPECT_EQ(vehicle->GetValue("accroche_url"), "Renault Clio 1.5 dCi");
    EXPECT_EQ(vehicle->GetValue("texte"), "");

    const IXMLCursor complements = vehicle->Select("complements/complement");
    EXPECT_EQ(complements->Count(), 50);
    EXPECT_EQ(complements->XML(), "<complement type=\"VS\">1.5 dCi</complement>");
    complements->MoveTo(1);
    EXPECT_EQ(complements->XML(), "<complement type=\"S\"/>");
    complements->Last();
    EXPECT_EQ(complements->XML(), "<complement type=\"IM\"/>");
}

TEST_F(TopAnnoncesVehicleRewrite, ContactsOfAnotherSiteStay)
{
    Rewrite(Load("<DataVO><InfoVille>Zerer</InfoVille><tel_agence>01</tel_agence><email>a@x</email>"
                 "<complements/></DataVO>"));

    EXPECT_EQ(vehicle->GetValue("tel_agence"), "01");
    EXPECT_EQ(vehicle->GetValue("email"), "a@x");
    EXPECT_EQ(form.Counters.PhoneSubstitutions, 0);
}

TEST_F(TopAnnoncesVehicleRewrite, AVehicleWithoutComplementsEndsTheExport)
{
    try {
        Rewrite(Load("<DataVO><InfoVille>Zidarav</InfoVille><reference>1</reference></DataVO>"));
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "TXMLCursor.AppendChild - EOF");
    }
}

}  // namespace
}  // namespace quorrin::topannonces
