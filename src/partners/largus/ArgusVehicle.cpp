#include "partners/largus/ArgusVehicle.h"

#include "data/AdvertReference.h"
#include "data/EquipmentCodes.h"
#include "data/ExportDataDocument.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

constexpr size_t kPhotoCells = 8;

std::string Field(const IXMLCursor& record, const char* name)
{
    return Utf8ToAnsi(record->GetValue(name));
}

std::string Reference(const IXMLCursor& vehicle, const ArgusVehicle& read,
                      const ArgusReading& reading)
{
    // Vehicles of type 1 carry no category in their reference.
    const bool typeOne = StrToIntDef(Field(vehicle, "TypeVO"), 0) == 1;
    const std::string category = typeOne ? std::string() : read.Marque;
    return BuildReference(category, Field(vehicle, "RefSite"), Field(vehicle, "RefExpo"),
                          reading.PartnerName, reading.Now) +
           "-" + Field(vehicle, "idNVO");
}

ArgusEquipment ReadEquipment(const IXMLCursor& vehicle, const IXMLCursor& document)
{
    ArgusEquipment equipment;
    equipment.Interior = Field(vehicle, "EqutInterieur");
    equipment.InteriorLabels = ExpandEquipmentCodes(document, equipment.Interior);
    equipment.Exterior = Field(vehicle, "EqutExterieur");
    equipment.ExteriorLabels = ExpandEquipmentCodes(document, equipment.Exterior);
    equipment.Safety = Field(vehicle, "EqutSecurite");
    equipment.SafetyLabels = ExpandEquipmentCodes(document, equipment.Safety);
    equipment.Complement = Field(vehicle, "InfoComplement");
    return equipment;
}

std::vector<std::string> PhotoUrls(const IXMLCursor& vehicle, const ArgusReading& reading)
{
    std::vector<std::string> urls;
    const std::string path =
        exportdata::PhotosOfVehiclePath(vehicle->GetValue(std::string(exportdata::field::idVO)));
    for (IXMLCursor photo = reading.Document->Select(path);
         !photo->Eof() && urls.size() < kPhotoCells; photo->Next()) {
        urls.push_back(reading.URLImages + "/" + Field(photo, "NomImage") + ".jpg");
    }
    return urls;
}

}  // namespace

ArgusVehicle ReadArgusVehicle(const IXMLCursor& vehicle, const ArgusReading& reading)
{
    ArgusVehicle read;
    read.Marque = Field(vehicle, "Marque");
    read.Reference = Reference(vehicle, read, reading);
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
    read.Equipment = ReadEquipment(vehicle, reading.Document);
    read.ComplementLabels = ExpandEquipmentCodes(reading.Document, read.Equipment.Complement);
    read.nomvendeur = Field(vehicle, "nomvendeur");
    read.CodePostal = Field(vehicle, "CodePostal");
    read.Ville = Field(vehicle, "Ville");
    read.telephone = Field(vehicle, "telephone");
    read.email = Field(vehicle, "email");
    read.PrixDuBien = Field(vehicle, "PrixDuBien");
    read.PhotoUrls = PhotoUrls(vehicle, reading);
    return read;
}

}  // namespace quorrin
