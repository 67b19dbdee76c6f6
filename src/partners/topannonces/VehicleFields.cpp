#include "partners/topannonces/VehicleFields.h"

#include "data/RecordFields.h"

namespace quorrin::topannonces {

VehicleFields ReadVehicleFields(const IXMLCursor& vehicle)
{
    const auto field = [&](const char* name) { return ReadField(vehicle, name); };
    return {
        .Interior = field("EqutInterieur"),
        .Exterior = field("EqutExterieur"),
        .Safety = field("EqutSecurite"),
        .Additional = field("InfoComplement"),
        .Town = field("InfoVille"),
        .Reference = field("reference"),
        .Brand = field("marque"),
        .Model = field("modele"),
        .ModelVersion = field("MODELEVERSION"),
        .Warranty = field("Garantie"),
        .Gearbox = field("BOITE_DE_VITESSE"),
        .Doors = field("NB_PORTES"),
        .Mileage = field("Kilometrage"),
        .Colour = field("Couleur"),
        .Energy = field("Energie"),
        .Year = field("YearMEC"),
        .FirstRegistration = field("FirstMEC"),
    };
}

}  // namespace quorrin::topannonces
