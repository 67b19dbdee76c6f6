/*
 * Describes each feed column as a function from a FeedRecord to its cell, keyed by column number,
 * and builds the AutoScout24 and VPN layouts from these tables once, on first use. The small
 * factories (Copy, Fixed, Flag and the others) capture a field name or a fixed text, so most table
 * entries fit on one line. AppendFeedLine walks every number from 1 to the layout width and writes
 * an empty cell wherever the table has no rule, so a number missing from a table is an empty
 * column.
 */
#include "partners/autoscout24/FeedColumns.h"

#include "data/EquipmentCodes.h"
#include "data/FeedCells.h"
#include "data/VehicleText.h"
#include "partners/autoscout24/FeedCellRules.h"
#include "partners/autoscout24/PriceRule.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

const char* const Int = "InfoEquiInterieur";
const char* const Ext = "InfoEquiExterieur";
const char* const Sec = "InfoEquiSecurite";

// Column 86 is a flag of the exterior list whose keyword was never settled; with no keyword it
// answers whether the list holds two adjacent separators.
const char* const UnsettledExteriorKeyword = "";

// The captured field names are string literals, so the pointers stay valid as long as the static
// layouts that hold them.
FeedColumn Copy(const char* field)
{
    return [field](const FeedRecord& record) { return record.Field(field); };
}

// Fixed(UsedCarCategoryCell()) computes the text once, when the table is built, not once per
// vehicle.
FeedColumn Fixed(const std::string& text)
{
    return [text](const FeedRecord&) { return text; };
}

// The cell is EquipmentFlag's text as returned; AxeCibles, by contrast, reduces it to 1 or 0.
FeedColumn Flag(const char* list, const char* keyword)
{
    return [list, keyword](const FeedRecord& record) {
        return EquipmentFlag(record.Field(list), keyword);
    };
}

// Writes the field's leading number with 0 passed as the fallback, and IntToStr of an int is never
// empty.
FeedColumn LeadingNumberOf(const char* field)
{
    return [field](const FeedRecord& record) {
        return IntToStr(LeadingNumber(record.Field(field), 0));
    };
}

FeedColumn ZeroAsEmptyOf(const char* field)
{
    return [field](const FeedRecord& record) { return ZeroAsEmpty(record.Field(field)); };
}

// Shared by column 28 of both layouts and by VPN's column 93, so those cells always agree.
std::string NewPrice(const FeedRecord& record)
{
    return NewPriceCell(record.Field("PrixDuBien"), record.Field("PrixConstructeur"));
}

// Columns 20 and 90 both copy Puissance; numbers absent here, such as 12 or 19, become empty
// cells.
std::map<int, FeedColumn> AutoScout24Columns()
{
    return {
        {1, [](const FeedRecord& r) { return r.IdClient; }},
        {2, [](const FeedRecord& r) { return r.Reference; }},
        {3, [](const FeedRecord& r) { return r.HasPhoto ? r.Reference + "_1.jpg" : ""; }},
        {4, Copy("IMarque")},
        {5, Copy("IModele")},
        {6, [](const FeedRecord& r) {
             return CleanModelVersion(r.Field("IVersion"), r.Field("IModele"));
         }},
        {7, Fixed(UsedCarCategoryCell())},
        {8, Copy("TypeBoiteVitesse")},
        {9, Copy("TypeCarrosserie")},
        {10, Copy("Couleur")},
        {11, Flag(Ext, "PMat")},
        {13, Copy("Energie")},
        {14, [](const FeedRecord& r) {
             return RegistrationMonthCell(r.Field("MoisMEC"), r.Field("AnneeMEC"));
         }},
        {15, Copy("Kilometrage")},
        {16, Copy("PrixDuBien")},
        {17, LeadingNumberOf("NombreDePortes")},
        {18, Copy("NbPlaces")},
        {20, Copy("Puissance")},
        {28, NewPrice},
        {29, LeadingNumberOf("Garantie")},
        {32, Flag(Int, "Clim")},
        {33, Flag(Int, "ClimAuto")},
        {34, Flag(Int, "SCuir")},
        {35, Flag(Int, "VitreElect")},
        {36, Flag(Int, "GPS")},
        {37, Flag(Int, "SElect")},
        {38, Flag(Int, "ToitOuvr")},
        {39, Flag(Int, "SChauf")},
        {40, Flag(Int, "RadCD")},
        {41, Flag(Sec, "ABS")},
        {42, Flag(Sec, "AirbagCond")},
        {43, Flag(Sec, "AirbagPass")},
        {44, Flag(Sec, "AirbagLat")},
        {45, Flag(Sec, "LXen")},
        {46, Flag(Sec, "VerCent")},
        {47, Flag(Sec, "Alarme")},
        {48, Flag(Sec, "AntiDem")},
        {49, Flag(Sec, "AntiPat")},
        {51, Flag(Ext, "Tuning")},
        {52, Flag(Ext, "JantAll")},
        {53, Flag(Ext, "PorBag")},
        {54, Flag(Int, "OrdiBord")},
        {55, Flag(Ext, "Radrecul")},
        {56, Flag(Sec, "AntiBrou")},
        {57, Flag(Int, "DirAss")},
        {58, Flag(Int, "RadCass")},
        {62, Fixed("0")},
        {64, Flag(Ext, "AttRem")},
        {65, Flag(Sec, "ESP")},
        {66, Flag(Int, "RegVit")},
        {67, Flag(Int, "EquHandi")},
        {72, ZeroAsEmptyOf("CO2")},
        {73, [](const FeedRecord& r) { return WarrantyPresentCell(r.Field("Garantie")); }},
        {82, Copy("NChassis")},
        {86, Flag(Ext, UnsettledExteriorKeyword)},
        {90, Copy("Puissance")},
        {91, Copy("Immatriculation")},
    };
}

std::map<int, FeedColumn> VpnColumns()
{
    // Columns 93 to 96 are not in the AutoScout24 table, so each emplace adds a column; emplace
    // would leave an existing key unchanged.
    std::map<int, FeedColumn> columns = AutoScout24Columns();
    columns.emplace(93, NewPrice);
    columns.emplace(94, [](const FeedRecord& r) { return BookingStateCell(r.Field("InfoVR")); });
    columns.emplace(95, ZeroAsEmptyOf("pPromo"));
    columns.emplace(96, ZeroAsEmptyOf("pFlash"));
    return columns;
}

}  // namespace

const FeedLayout& AutoScout24Layout()
{
    // Built at the first call and kept from then on. The width is 92 while the highest rule is 91,
    // so column 92 is always empty.
    static const FeedLayout layout{92, AutoScout24Columns()};
    return layout;
}

const FeedLayout& VpnLayout()
{
    // The width of 96 equals the highest VPN rule, so pFlash is the line's last cell.
    static const FeedLayout layout{96, VpnColumns()};
    return layout;
}

void AppendFeedLine(std::string& feed, const FeedLayout& layout, const FeedRecord& record)
{
    for (int column = 1; column <= layout.Width; ++column) {
        // A rule keyed above Width is never looked up.
        auto rule = layout.Columns.find(column);
        AppendCsvCell(feed, rule == layout.Columns.end() ? std::string() : rule->second(record));
    }
    feed += "\r\n";
}

}  // namespace quorrin
