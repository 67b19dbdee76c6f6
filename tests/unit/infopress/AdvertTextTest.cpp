#include "partners/infopress/AdvertText.h"

#include <gtest/gtest.h>

#include <string>

namespace quorrin {
namespace {

const std::string Rule(44, '_');

AdvertFacts Clio()
{
    AdvertFacts facts;
    facts.WithMileage = true;
    facts.Brand = "Renault";
    facts.ModelVersion = "Clio 1.5 dCi";
    facts.Warranty = "12 mois";
    facts.Options = ";VNF;StatGar;";
    facts.Body = "Berline";
    facts.Power = "5";
    facts.Colour = "Gris";
    facts.FirstRegistration = "14/03/2019";
    facts.Mileage = "38500";
    facts.Doors = "5p avec hayon";
    facts.Seats = "5";
    facts.InteriorEquipment = "Climatisation";
    facts.SafetyEquipment = "ABS, ESP";
    facts.Contact = "Sophie";
    facts.Phone = "01.02.03.04.05";
    facts.Company = "Sorbane Lille";
    facts.OpeningHours = "9h-19h";
    facts.AdvertMessage = "Reprise possible";
    facts.WarrantyMonths = "12";
    facts.MakersWarrantyMessage = "Garantie constructeur";
    return facts;
}

TEST(AdvertText, LaysOutTheAdvertInRuledBlocksOfCrLfLines)
{
    EXPECT_EQ(AdvertText(Clio()),
              Rule + "\r\n\r\n"
              "Renault Clio 1.5 dCi\r\n"
              "Garantie Europ\xE9" "enne de 12 mois\r\n" +
              Rule + "\r\n\r\n"
              "Carrosserie : Berline\r\n"
              "Puissance : 5 CV\r\n"
              "Couleur : Gris\r\n"
              "Mise en Circulation : 14/03/2019\r\n"
              "Kilom\xE9trage : 38500\r\n"
              "5 portes avec hayon, 5 places\r\n"
              "V\xE9hicule Non Fumeur\r\n"
              "Stationnement dans un garage\r\n"
              "\r\n"
              " + Equipements Int\xE9rieurs : Climatisation\r\n"
              "\r\n"
              " + Equipements S\xE9" "curit\xE9 : ABS, ESP\r\n"
              "\r\n" +
              Rule + "\r\n\r\n"
              "Contactez Sophie au 01.02.03.04.05\r\n"
              "Sorbane Lille\r\n"
              "\r\n"
              "9h-19h\r\n" +
              Rule + "\r\n\r\n"
              "Reprise possible\r\n"
              "+ Garantie de 12 mois\r\n" +
              Rule);
}

struct LineCase {
    const char* what;
    void (*change)(AdvertFacts&);
    std::string present;  // a stretch the text holds
    std::string absent;   // and one it does not
};

TEST(AdvertText, LinesFollowTheVehicle)
{
    const LineCase cases[] = {
        {"makers' warranty", [](AdvertFacts& f) { f.Warranty = "Constructeur"; },
         "\r\nGarantie Constructeur\r\n", "Europ"},
        {"no warranty", [](AdvertFacts& f) { f.Warranty = ""; }, "dCi\r\n" + Rule, "\r\nGarantie"},
        {"InfoPress leaves the mileage out", [](AdvertFacts& f) { f.WithMileage = false; },
         "2019\r\n5 portes", "38500"},
        {"doors in words", [](AdvertFacts& f) { f.Doors = "3 portes"; }, "\r\n3 portes, 5 places\r\n",
         "hayon"},
        {"options absent", [](AdvertFacts& f) { f.Options = "VNF;StatGar"; },
         "5 places\r\n\r\n + Equipements", "Fumeur"},
        {"switchboard contact", [](AdvertFacts& f) { f.Contact = "standard"; },
         "\r\nT\xE9l : 01.02.03.04.05\r\nSorbane Lille", "Contactez"},
        {"no equipment", [](AdvertFacts& f) { f.InteriorEquipment = f.SafetyEquipment = ""; },
         "garage\r\n\r\n" + Rule, "Equipements"},
        {"makers' warranty message",
         [](AdvertFacts& f) { f.WarrantyMonths = ""; },
         "Reprise possible\r\nGarantie constructeur\r\n" + Rule, "+ Garantie"},
        {"no warranty message",
         [](AdvertFacts& f) { f.WarrantyMonths = f.MakersWarrantyMessage = ""; },
         "\r\nReprise possible\r\n" + Rule, "+ Garantie"},
    };
    for (const LineCase& c : cases) {
        AdvertFacts facts = Clio();
        c.change(facts);
        const std::string text = AdvertText(facts);
        EXPECT_NE(text.find(c.present), std::string::npos) << c.what << "\n" << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << c.what << "\n" << text;
        EXPECT_TRUE(text.ends_with("\r\n" + Rule)) << c.what;
    }
}

}  // namespace
}  // namespace quorrin
