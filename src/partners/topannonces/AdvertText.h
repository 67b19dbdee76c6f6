#pragma once

#include <string>

#include "partners/topannonces/VehicleFields.h"
#include "xml/XMLCursor.h"

namespace quorrin::topannonces {

// The texts of a TopAnnonces advert made from the vehicle's equipment codes (Windows-1252).
struct AdvertText {
    // texte: the interior, exterior and safety labels under their headings, then the
    // additional labels with the warranty ("- Equipements Intérieurs : ABS - Révision faite").
    std::string Description;
    // The interior, exterior and safety labels alone, ", "-separated (option S).
    std::string EquipmentLabels;
};

// The labels come from the document's equipment table (`document` is a cursor on it). A vehicle
// with a warranty counts the warranty code "Gar" among its additional codes, and the table's
// "Sous Garantie" label reads "Garantie : " + the warranty ("Garantie : 12 mois").
AdvertText DescribeVehicle(const IXMLCursor& document, const VehicleFields& vehicle);

}  // namespace quorrin::topannonces
