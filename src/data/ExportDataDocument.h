#pragma once

#include <string>
#include <string_view>

namespace quorrin::exportdata {

// The vocabulary of the export data documents that another system of the dealer lays out before
// each run: where they lie, their record sets and records, the fields of the look-up records and
// every XPath the partner procedures select with. Paths and values are UTF-8, the cursor's text.

// --- location (Windows paths) ----------------------------------------------------------------
inline constexpr std::string_view Folder = "c:\\projects\\krenna\\data\\Quorrin\\";
// The ParuVendu, AutoReflex and LArgus procedures spell the folder with a lower-case initial;
// the file system ignores letter case, but the name shows in the load error as written.
inline constexpr std::string_view FolderLowerInitial = "c:\\projects\\krenna\\data\\quorrin\\";

// folder + "ExpDatas" + partner + ".xml" ("ExpDatasLArgus.xml"). Windows-1252.
std::string DocumentPath(std::string_view folder, std::string_view partner);

// --- record sets (each named after its record with an "S") and records -------------------------
inline constexpr std::string_view Root = "document";
inline constexpr std::string_view VehicleSet = "DataVOS";
inline constexpr std::string_view Vehicle = "DataVO";
inline constexpr std::string_view SiteSet = "InfosSRS";
inline constexpr std::string_view Site = "InfosSR";
inline constexpr std::string_view PhotoSet = "LiensImagesS";
inline constexpr std::string_view Photo = "LiensImages";
inline constexpr std::string_view EquipmentSet = "LiensEquipementsS";
inline constexpr std::string_view Equipment = "LiensEquipements";
inline constexpr std::string_view ExclusionSet = "ListExclusionsS";
inline constexpr std::string_view Exclusion = "ListExclusions";
inline constexpr std::string_view ClientSet = "COORDONNEESS";
inline constexpr std::string_view Client = "COORDONNEES";
inline constexpr std::string_view Aliases = "Aliases";

// --- fields of the look-up records --------------------------------------------------------
namespace field {
inline constexpr std::string_view idVO = "idVO";                    // DataVO, LiensImages
inline constexpr std::string_view TypeVO = "TypeVO";                // DataVO, COORDONNEES
inline constexpr std::string_view InfoVille = "InfoVille";          // DataVO, COORDONNEES
inline constexpr std::string_view id_Track = "id_Track";            // DataVO: its site code
inline constexpr std::string_view idSite = "idSite";                // InfosSR
inline constexpr std::string_view Site = "Site";                    // InfosSR
inline constexpr std::string_view Telephone = "Telephone";          // InfosSR
inline constexpr std::string_view SRTel = "SRTel";                  // InfosSR
inline constexpr std::string_view Mail = "Mail";                    // InfosSR
inline constexpr std::string_view SRMail = "SRMail";                // InfosSR
inline constexpr std::string_view NomImage = "NomImage";            // LiensImages, without ".jpg"
inline constexpr std::string_view AbbrEquip = "AbbrEquip";          // LiensEquipements
inline constexpr std::string_view LibelleEquipement = "LibelleEquipement";  // LiensEquipements
inline constexpr std::string_view idtVO = "idtVO";                  // ListExclusions
inline constexpr std::string_view CODECLIENT = "CODECLIENT";        // COORDONNEES
}  // namespace field

// --- XPaths ------------------------------------------------------------------------------
inline constexpr std::string_view VehiclesPath = "/document/DataVOS/DataVO";
inline constexpr std::string_view SitesPath = "/document/InfosSRS/InfosSR";
inline constexpr std::string_view PhotosPath = "/document/LiensImagesS/LiensImages";
inline constexpr std::string_view EquipmentsPath = "/document/LiensEquipementsS/LiensEquipements";
inline constexpr std::string_view ExclusionsPath = "/document/ListExclusionsS/ListExclusions";
inline constexpr std::string_view ClientsPath = "/document/COORDONNEESS/COORDONNEES";
inline constexpr std::string_view ComplementsPath = "complements";  // relative to a vehicle
// Groups removed whole before a document becomes a feed.
inline constexpr std::string_view PhotoSetPath = "/document/LiensImagesS";
inline constexpr std::string_view EquipmentSetPath = "/document/LiensEquipementsS";
inline constexpr std::string_view AliasesPath = "/document/Aliases";
inline constexpr std::string_view ExclusionSetPath = "/document/ListExclusionsS";

// Keyed look-ups. Text keys become XPath literals, so a quote in a value cannot break the path;
// vehicle ids are compared as numbers, and an id that is not a number finds no record.
std::string VehicleByIdPath(std::string_view idVO);               // DataVO[idVO=id]
std::string PhotosOfVehiclePath(std::string_view idVO);           // LiensImages[idVO=id]
std::string SitesByIdPath(std::string_view idSite);               // InfosSR[idSite='code']
std::string SitesByLabelPath(std::string_view site);              // InfosSR[Site='label']
std::string EquipmentByCodePath(std::string_view abbrEquip);      // LiensEquipements[AbbrEquip='code']

}  // namespace quorrin::exportdata
