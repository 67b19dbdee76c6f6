#pragma once

#include <string>
#include <string_view>

namespace quorrin::exportdata {

// The vocabulary of the export data documents that another system of the dealer lays out before
// each run: where they lie, their record sets and records, the fields of the look-up records and
// every XPath the partner procedures select with. Paths and values are UTF-8, the cursor's text;
// the names are plain C strings so that they go straight into Select and GetValue.

// --- location (Windows paths) ----------------------------------------------------------------
inline constexpr const char* Folder = "c:\\projects\\krenna\\data\\Quorrin\\";
// The ParuVendu, AutoReflex and LArgus procedures spell the folder with a lower-case initial;
// the file system ignores letter case, but the name shows in the load error as written.
inline constexpr const char* FolderLowerInitial = "c:\\projects\\krenna\\data\\quorrin\\";

// folder + "ExpDatas" + partner + ".xml" ("ExpDatasLArgus.xml"). Windows-1252.
std::string DocumentPath(std::string_view folder, std::string_view partner);

// --- record sets (each named after its record with an "S") and records -------------------------
inline constexpr const char* Root = "document";
inline constexpr const char* VehicleSet = "DataVOS";
inline constexpr const char* Vehicle = "DataVO";
inline constexpr const char* SiteSet = "InfosSRS";
inline constexpr const char* Site = "InfosSR";
inline constexpr const char* PhotoSet = "LiensImagesS";
inline constexpr const char* Photo = "LiensImages";
inline constexpr const char* EquipmentSet = "LiensEquipementsS";
inline constexpr const char* Equipment = "LiensEquipements";
inline constexpr const char* ExclusionSet = "ListExclusionsS";
inline constexpr const char* Exclusion = "ListExclusions";
inline constexpr const char* ClientSet = "COORDONNEESS";
inline constexpr const char* Client = "COORDONNEES";
inline constexpr const char* Aliases = "Aliases";

// --- fields of the look-up records --------------------------------------------------------
namespace field {
inline constexpr const char* idVO = "idVO";                    // DataVO, LiensImages
inline constexpr const char* TypeVO = "TypeVO";                // DataVO, COORDONNEES
inline constexpr const char* InfoVille = "InfoVille";          // DataVO, COORDONNEES
inline constexpr const char* id_Track = "id_Track";            // DataVO: its site code
inline constexpr const char* idSite = "idSite";                // InfosSR
inline constexpr const char* Site = "Site";                    // InfosSR
inline constexpr const char* Telephone = "Telephone";          // InfosSR
inline constexpr const char* SRTel = "SRTel";                  // InfosSR
inline constexpr const char* Mail = "Mail";                    // InfosSR
inline constexpr const char* SRMail = "SRMail";                // InfosSR
inline constexpr const char* NomImage = "NomImage";            // LiensImages, without ".jpg"
inline constexpr const char* AbbrEquip = "AbbrEquip";          // LiensEquipements
inline constexpr const char* LibelleEquipement = "LibelleEquipement";  // LiensEquipements
inline constexpr const char* idtVO = "idtVO";                  // ListExclusions
inline constexpr const char* CODECLIENT = "CODECLIENT";        // COORDONNEES
}  // namespace field

// --- XPaths ------------------------------------------------------------------------------
inline constexpr const char* VehiclesPath = "/document/DataVOS/DataVO";
inline constexpr const char* SitesPath = "/document/InfosSRS/InfosSR";
inline constexpr const char* PhotosPath = "/document/LiensImagesS/LiensImages";
inline constexpr const char* EquipmentsPath = "/document/LiensEquipementsS/LiensEquipements";
inline constexpr const char* ExclusionsPath = "/document/ListExclusionsS/ListExclusions";
inline constexpr const char* ClientsPath = "/document/COORDONNEESS/COORDONNEES";
inline constexpr const char* ComplementsPath = "complements";  // relative to a vehicle
// Groups removed whole before a document becomes a feed.
inline constexpr const char* PhotoSetPath = "/document/LiensImagesS";
inline constexpr const char* EquipmentSetPath = "/document/LiensEquipementsS";
inline constexpr const char* AliasesPath = "/document/Aliases";
inline constexpr const char* ExclusionSetPath = "/document/ListExclusionsS";

// Keyed look-ups. Text keys become XPath literals, so a quote in a value cannot break the path;
// vehicle ids are compared as numbers, and an id that is not a number finds no record.
std::string VehicleByIdPath(std::string_view idVO);               // DataVO[idVO=id]
std::string PhotosOfVehiclePath(std::string_view idVO);           // LiensImages[idVO=id]
std::string SitesByIdPath(std::string_view idSite);               // InfosSR[idSite='code']
std::string SitesByLabelPath(std::string_view site);              // InfosSR[Site='label']
std::string EquipmentByCodePath(std::string_view abbrEquip);      // LiensEquipements[AbbrEquip='code']

}  // namespace quorrin::exportdata
