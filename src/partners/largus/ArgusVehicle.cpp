#include "partners/largus/ArgusVehicle.h"

#include "app/TForm1.h"
#include "app/VehicleReference.h"
#include "data/EquipmentCodes.h"
#include "data/ExportDataDocument.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

constexpr size_t kPhotoCells = 8;

std::string Field(const IXMLCursor& record, const char* name)
{
    return Utf8ToAnsi(record->GetValue(name));
}

// The vehicle's cursor reaches the document's equipment table as well as any other would.
ArgusEquipment ReadEquipment(const IXMLCursor& vehicle)
{
    ArgusEquipment equipment;
    equipment.Interior = Field(vehicle, "EqutInterieur");
    equipment.InteriorLabels = ExpandEquipmentCodes(vehicle, equipment.Interior);
    equipment.Exterior = Field(vehicle, "EqutExterieur");
    equipment.ExteriorLabels = ExpandEquipmentCodes(vehicle, equipment.Exterior);
    equipment.Safety = Field(vehicle, "EqutSecurite");
    equipment.SafetyLabels = ExpandEquipmentCodes(vehicle, equipment.Safety);
    equipment.Complement = Field(vehicle, "InfoComplement");
    return equipment;
}

std::vector<std::string> PhotoUrls(const IXMLCursor& vehicle, const std::string& urlImages)
{
    std::vector<std::string> urls;
    const std::string path =
        exportdata::PhotosOfVehiclePath(vehicle->GetValue(std::string(exportdata::field::idVO)));
    for (IXMLCursor photo = vehicle->Select(path); !photo->Eof() && urls.size() < kPhotoCells;
         photo->Next()) {
        urls.push_back(urlImages + "/" + Field(photo, "NomImage") + ".jpg");
    }
    return urls;
}

}  // namespace

ArgusVehicle ReadArgusVehicle(const TForm1& form, const IXMLCursor& vehicle)
{
    ArgusVehicle read;
    read.Marque = Field(vehicle, "Marque");
    read.Reference = VehicleReference(form, vehicle, read.Marque);
    read.IdClient = Field(vehicle, "id-Client");
    read.Modele = Field(vehicle, "Modele");
    read.Version = Field(vehicle, "Version");
    read.Energie = Field(vehicle, "Energie");
    read.Puissance = Field(vehicle, "Puissance");
    read.Immatriculation = Field(vehicle, "Immatriculation");
    read.Chassis = Field(vehicle, "Chassis");
    read.MEC = Field(vehicle, "MEC");
    read.Kilometrage = Field(vehicle, "Kilometrage");
    read.Couleur = Field(vehicle, "Couleur");
    read.TypeBoiteVitesse = Field(vehicle, "TypeBoiteVitesse");
    read.TypeCarrosserie = Field(vehicle, "TypeCarrosserie");
    read.NombreDePortes = Field(vehicle, "NombreDePortes");
    read.Garantie = Field(vehicle, "Garantie");
    read.Equipment = ReadEquipment(vehicle);
    read.ComplementLabels = ExpandEquipmentCodes(vehicle, read.Equipment.Complement);
    read.nomvendeur = Field(vehicle, "nomvendeur");
    read.CodePostal = Field(vehicle, "CodePostal");
    read.Ville = Field(vehicle, "Ville");
    read.telephone = Field(vehicle, "telephone");
    read.email = Field(vehicle, "email");
    read.PrixDuBien = Field(vehicle, "PrixDuBien");
    read.PhotoUrls = PhotoUrls(vehicle, form.URLImages);
    return read;
}

}  // namespace quorrin
