/*
 * Reads one vehicle record into an ArgusVehicle: plain fields by name through ReadField, the three
 * equipment code lists with labels from the document's equipment table, and up to eight photo URLs
 * built from the vehicle's photo records. Reference is derived after Marque, because
 * VehicleReference takes the brand just read.
 */
#include "partners/largus/ArgusVehicle.h"

#include "app/TForm1.h"
#include "app/VehicleReference.h"
#include "data/EquipmentCodes.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"

namespace quorrin {

namespace {

// Matches the eight photo cells ArgusLine writes.
constexpr size_t kPhotoCells = 8;

// The vehicle's cursor reaches the document's equipment table as well as any other would.
ArgusEquipment ReadEquipment(const IXMLCursor& vehicle)
{
    ArgusEquipment equipment;
    equipment.Interior = ReadField(vehicle, "EqutInterieur");
    // A code list that expands to no labels keeps its codes here but is left out of
    // ArgusEquipmentSource.
    equipment.InteriorLabels = ExpandEquipmentCodes(vehicle, equipment.Interior);
    equipment.Exterior = ReadField(vehicle, "EqutExterieur");
    equipment.ExteriorLabels = ExpandEquipmentCodes(vehicle, equipment.Exterior);
    equipment.Safety = ReadField(vehicle, "EqutSecurite");
    equipment.SafetyLabels = ExpandEquipmentCodes(vehicle, equipment.Safety);
    equipment.Complement = ReadField(vehicle, "InfoComplement");
    return equipment;
}

std::vector<std::string> PhotoUrls(const IXMLCursor& vehicle, const std::string& urlImages)
{
    std::vector<std::string> urls;
    // Photo records are found through a path built from the vehicle's idVO, not as children of the
    // cursor.
    const std::string path =
        exportdata::PhotosOfVehiclePath(vehicle->GetValue(std::string(exportdata::field::idVO)));
    // Stops after eight URLs or at the last photo record, in document order.
    for (IXMLCursor photo = vehicle->Select(path); !photo->Eof() && urls.size() < kPhotoCells;
         photo->Next()) {
        // Prefix, "/", NomImage and ".jpg": prefix "img" and image "A1" give "img/A1.jpg".
        urls.push_back(urlImages + "/" + ReadField(photo, "NomImage") + ".jpg");
    }
    return urls;
}

}  // namespace

ArgusVehicle ReadArgusVehicle(const TForm1& form, const IXMLCursor& vehicle)
{
    ArgusVehicle read;
    read.Marque = ReadField(vehicle, "Marque");
    // Must follow the Marque read, which it takes as input.
    read.Reference = VehicleReference(form, vehicle, read.Marque);
    read.IdClient = ReadField(vehicle, "id-Client");
    read.Modele = ReadField(vehicle, "Modele");
    read.Version = ReadField(vehicle, "Version");
    read.Energie = ReadField(vehicle, "Energie");
    read.Puissance = ReadField(vehicle, "Puissance");
    read.Immatriculation = ReadField(vehicle, "Immatriculation");
    read.Chassis = ReadField(vehicle, "Chassis");
    read.MEC = ReadField(vehicle, "MEC");
    read.Kilometrage = ReadField(vehicle, "Kilometrage");
    read.Couleur = ReadField(vehicle, "Couleur");
    read.TypeBoiteVitesse = ReadField(vehicle, "TypeBoiteVitesse");
    read.TypeCarrosserie = ReadField(vehicle, "TypeCarrosserie");
    read.NombreDePortes = ReadField(vehicle, "NombreDePortes");
    read.Garantie = ReadField(vehicle, "Garantie");
    read.Equipment = ReadEquipment(vehicle);
    // Expanded from the raw Complement already read into Equipment.
    read.ComplementLabels = ExpandEquipmentCodes(vehicle, read.Equipment.Complement);
    read.nomvendeur = ReadField(vehicle, "nomvendeur");
    read.CodePostal = ReadField(vehicle, "CodePostal");
    read.Ville = ReadField(vehicle, "Ville");
    read.telephone = ReadField(vehicle, "telephone");
    read.email = ReadField(vehicle, "email");
    read.PrixDuBien = ReadField(vehicle, "PrixDuBien");
    read.PhotoUrls = PhotoUrls(vehicle, form.URLImages);
    return read;
}

}  // namespace quorrin
