#include "partners/topannonces/VehicleRewrite.h"

#include "app/SiteSubstitution.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "partners/topannonces/AdvertText.h"
#include "partners/topannonces/Complements.h"
#include "partners/topannonces/VehicleFields.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

void AddComplement(const IXMLCursor& complements, const Complement& complement)
{
    complements->AppendChild("complement", AnsiToUtf8(complement.Value))
        ->SetAttribute("type", complement.Code);
}

}  // namespace

std::string AgencyReference(std::string_view town, std::string_view reference)
{
    return std::string(town.substr(0, 2)) + "-" + std::string(reference);
}

void RewriteVehicle(TForm1& form, const IXMLCursor& document, const IXMLCursor& vehicle)
{
    const IXMLCursor complements = vehicle->Select(exportdata::ComplementsPath);
    const VehicleFields fields = ReadVehicleFields(vehicle);
    SubstituteSiteContactsByLabel(form, vehicle, "tel_agence", "email");
    WriteField(vehicle, "reference", AgencyReference(fields.Town, fields.Reference));
    WriteField(vehicle, "accroche_url", fields.Brand + " " + fields.ModelVersion);
    const AdvertText text = DescribeVehicle(document, fields);
    WriteField(vehicle, "texte", text.Description);
    for (const Complement& complement : ComplementsOf(fields, text.EquipmentLabels))
        AddComplement(complements, complement);
}

}  // namespace quorrin::topannonces
