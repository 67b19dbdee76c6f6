#pragma once

#include <string>
#include <vector>

#include "partners/largus/ArgusEquipment.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// What the LArgus line of one vehicle is made of, read from its DataVO record. Windows-1252.
struct ArgusVehicle {
    std::string Reference;  // advert reference with its idNVO
    std::string IdClient;
    std::string Marque;     // as NormaliseBrand left it
    std::string Modele;
    std::string Version;
    std::string Energie;
    std::string Puissance;
    std::string Immatriculation;
    std::string Chassis;
    std::string MEC;
    std::string Kilometrage;
    std::string Couleur;
    std::string TypeBoiteVitesse;
    std::string TypeCarrosserie;
    std::string NombreDePortes;
    std::string Garantie;
    ArgusEquipment Equipment;
    std::string ComplementLabels;  // InfoComplement through the equipment table
    std::string nomvendeur;
    std::string CodePostal;
    std::string Ville;
    std::string telephone;
    std::string email;
    std::string PrixDuBien;
    std::vector<std::string> PhotoUrls;  // at most the eight the line has room for
};

// Reads the record the cursor stands on, after its brand and contacts were rewritten, with the
// document's equipment labels and photo links and the run's photo URL prefix (URLImages).
ArgusVehicle ReadArgusVehicle(const TForm1& form, const IXMLCursor& vehicle);

}  // namespace quorrin
