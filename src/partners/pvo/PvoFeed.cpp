/*
 * Builds the whole PVO feed in memory. It starts with the version line, then walks each record
 * under the vehicles path. For each record, ReadVehicle assembles a PvoVehicle, PvoLine turns it
 * into a line, and that vehicle's unreadable-amount warnings are gathered. The run counters are
 * reset before the walk, and VoCount rises once per record.
 */
#include "partners/pvo/PvoFeed.h"

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "partners/pvo/PvoAmountWarnings.h"
#include "partners/pvo/PvoEquipment.h"
#include "partners/pvo/PvoLine.h"
#include "partners/pvo/PvoPhotoAddresses.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

PvoVehicle ReadVehicle(const IXMLCursor& document, const IXMLCursor& record,
                       const std::string& urlImages)
{
    PvoVehicle vehicle;
    // The lambda captures the loop's cursor by reference, so Field reads whatever record that
    // cursor stands on now. Each vehicle must be used up before NextRecord moves the cursor.
    vehicle.Field = [&record](const std::string& field) { return ReadField(record, field); };
    vehicle.Equipment =
        EquipmentLabels(document, vehicle.Field("InfoEquiInterieur"),
                        vehicle.Field("InfoEquiExterieur"), vehicle.Field("InfoEquiSecurite"));
    // A delivered vehicle is no longer advertised: its photos are not listed.
    if (vehicle.Field("DateLivraison").empty())
        vehicle.PhotoAddresses = PhotoAddresses(document, vehicle.Field("idVO"), urlImages);
    return vehicle;
}

}  // namespace

std::string PvoVersionLine(const DateTime& runTime)
{
    return "??\t1.0\t" + FormatDateTime("yyyymmddhhnnss", runTime) + "\r\n";
}

PvoFeed BuildPvoFeed(TForm1& form, const IXMLCursor& document, const DateTime& runTime)
{
    IXMLCursor records = document->Select(exportdata::VehiclesPath);
    ResetRunCounters(form);
    PvoFeed feed{PvoVersionLine(runTime), {}};
    for (; !records->Eof(); NextRecord(records)) {
        ++form.Counters.VoCount;
        const PvoVehicle vehicle = ReadVehicle(document, records, form.URLImages);
        feed.Text += PvoLine(vehicle);
        for (std::string& warning : UnreadableAmountWarnings(vehicle))
            feed.Warnings.push_back(std::move(warning));
    }
    return feed;
}

}  // namespace quorrin
