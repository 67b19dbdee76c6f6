#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin::topannonces {

// The fields of a TopAnnonces vehicle record that its advert is made from (Windows-1252); a
// field left out of an initialiser is empty.
struct VehicleFields {
    std::string Interior{};           // EqutInterieur: ";"-delimited equipment codes
    std::string Exterior{};           // EqutExterieur
    std::string Safety{};             // EqutSecurite
    std::string Additional{};         // InfoComplement
    std::string Town{};               // InfoVille
    std::string Reference{};          // reference
    std::string Brand{};              // marque
    std::string Model{};              // modele
    std::string ModelVersion{};       // MODELEVERSION
    std::string Warranty{};           // Garantie ("12 mois")
    std::string Gearbox{};            // BOITE_DE_VITESSE
    std::string Doors{};              // NB_PORTES
    std::string Mileage{};            // Kilometrage
    std::string Colour{};             // Couleur
    std::string Energy{};             // Energie
    std::string Year{};               // YearMEC
    std::string FirstRegistration{};  // FirstMEC
};

// The fields of the vehicle record the cursor stands on; a missing one reads "".
VehicleFields ReadVehicleFields(const IXMLCursor& vehicle);

}  // namespace quorrin::topannonces
