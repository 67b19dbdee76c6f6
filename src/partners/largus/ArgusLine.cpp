/*
 * Assembles one LArgus line by appending cells through AppendArgusCell in a fixed column order;
 * the trailing numbers give each cell's column, and runs of empty cells keep later columns in
 * place. The equipment search text is built once and feeds both the safety-code and letter
 * columns. Small helpers turn a condition into "1" or "0", blank a zero warranty and pad the empty
 * cells.
 */
#include "partners/largus/ArgusLine.h"

#include "data/VehicleText.h"
#include "partners/largus/ArgusBodyType.h"
#include "partners/largus/ArgusCell.h"
#include "partners/largus/ArgusDescription.h"
#include "partners/largus/ArgusEquipmentLetters.h"
#include "partners/largus/ArgusSafetyCodes.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

constexpr const char* kDealer = "Sorbane";
constexpr const char* kCountry = "France";
// Columns 44 to 51: URLs beyond the eighth are not written, and missing ones give empty cells.
constexpr size_t kPhotoCells = 8;

std::string OneOrZero(bool condition)
{
    return condition ? "1" : "0";
}

// A zero from LeadingNumber leaves the cell empty instead of writing "0"; the door count in column
// 21 keeps its 0.
std::string Warranty(const std::string& garantie)
{
    const int32_t months = LeadingNumber(garantie, 0);
    return months == 0 ? std::string() : IntToStr(months);
}

// Empty cells still go through AppendArgusCell, so every line keeps the same cell count.
void AppendEmptyCells(std::string& line, int count)
{
    for (int i = 0; i < count; ++i) AppendArgusCell(line, "");
}

}  // namespace

std::string ArgusLine(const ArgusVehicle& v)
{
    // Built once because columns 28 and 29 both search it.
    const std::string equipmentSource = ArgusEquipmentSource(v.Equipment);
    std::string line;
    AppendArgusCell(line, kDealer);                                              // 1
    AppendArgusCell(line, ArgusBodyType(v.TypeCarrosserie));                     // 2
    AppendArgusCell(line, v.Reference);                                          // 3
    AppendArgusCell(line, v.IdClient);                                           // 4
    AppendArgusCell(line, v.Marque);                                             // 5
    AppendArgusCell(line, v.Modele);                                             // 6
    AppendArgusCell(line, CleanModelVersion(v.Version, v.Modele));               // 7
    AppendEmptyCells(line, 1);                                                   // 8
    AppendArgusCell(line, v.Energie);                                            // 9
    AppendEmptyCells(line, 1);                                                   // 10
    AppendArgusCell(line, v.Puissance);                                          // 11
    AppendArgusCell(line, v.Immatriculation);                                    // 12
    AppendArgusCell(line, v.Chassis);                                            // 13
    AppendEmptyCells(line, 1);                                                   // 14
    AppendArgusCell(line, v.MEC);                                                // 15
    AppendEmptyCells(line, 1);                                                   // 16
    AppendArgusCell(line, v.Kilometrage);                                        // 17
    AppendArgusCell(line, v.Couleur);                                            // 18
    // Only a gearbox text equal to AUTOMATIQUE, in any letter case, gives 1; "Automatique 6" gives
    // 0.
    AppendArgusCell(line, OneOrZero(AnsiUpperCase(v.TypeBoiteVitesse) == "AUTOMATIQUE"));  // 19
    // Searches the raw interior code list, not its labels, for CLIM anywhere, so ";Clim;RadCD;"
    // gives 1.
    AppendArgusCell(line, OneOrZero(AnsiUpperCase(v.Equipment.Interior).find("CLIM") !=
                                    std::string::npos));                         // 20
    AppendArgusCell(line, IntToStr(LeadingNumber(v.NombreDePortes, 0)));          // 21
    AppendEmptyCells(line, 1);                                                   // 22
    AppendArgusCell(line, Warranty(v.Garantie));                                 // 23
    AppendEmptyCells(line, 1);                                                   // 24
    // The description receives the seller name even where column 33 below leaves it out.
    AppendArgusCell(line, ArgusDescription(v.nomvendeur, v.telephone, v.Equipment));  // 25
    AppendEmptyCells(line, 1);                                                   // 26
    // Column 27 holds the complement expanded through the equipment table, while columns 28 and 29
    // search the raw complement.
    AppendArgusCell(line, v.ComplementLabels);                                   // 27
    AppendArgusCell(line, ArgusSafetyCodes(equipmentSource));                    // 28
    AppendArgusCell(line, ArgusEquipmentLetters(equipmentSource));               // 29
    AppendArgusCell(line, v.CodePostal);                                         // 30
    AppendArgusCell(line, v.Ville);                                              // 31
    AppendArgusCell(line, kCountry);                                             // 32
    // A seller name that IsStandardSeller accepts leaves the cell empty; any other is written as
    // read.
    AppendArgusCell(line, IsStandardSeller(v.nomvendeur) ? "" : v.nomvendeur);   // 33
    AppendArgusCell(line, v.telephone);                                          // 34
    AppendEmptyCells(line, 1);                                                   // 35
    AppendArgusCell(line, v.email);                                              // 36
    AppendArgusCell(line, v.PrixDuBien);                                         // 37
    AppendEmptyCells(line, 6);                                                   // 38-43
    // Padding to eight photo cells keeps column 52 in place however many URLs were read.
    for (size_t photo = 0; photo < kPhotoCells; ++photo) {                       // 44-51
        AppendArgusCell(line, photo < v.PhotoUrls.size() ? v.PhotoUrls[photo] : "");
    }
    AppendEmptyCells(line, 1);                                                   // 52
    return line;
}

}  // namespace quorrin
