/*
 * Walks every vehicle record once, appending its line after the header and counting as it goes.
 */
#include "partners/neowebcar/NeoWebCarFeed.h"

#include "app/TForm1.h"
#include "app/VehicleWalk.h"
#include "data/RecordFields.h"
#include "partners/neowebcar/NeoWebCarLines.h"
#include "partners/neowebcar/PhotoLinkSlots.h"
#include "partners/neowebcar/VehicleCellRules.h"

namespace quorrin {

NeoWebCarFeed BuildNeoWebCarFeed(TForm1& form, const IXMLCursor& document,
                                 const IXMLCursor& vehicles, const DateTime& runTime)
{
    NeoWebCarFeed feed;
    feed.Text = NeoWebCarHeaderRow();
    while (!vehicles->Eof()) {
        ++form.Counters.VoCount;
        // A vehicle counts as without photo when its first slot is empty, whatever later slots
        // hold.
        if (ReadField(vehicles, PhotoLinkField(1)).empty()) ++feed.Tally.WithoutPhoto;
        feed.Text += NeoWebCarVehicleLine(form, document, vehicles, runTime);
        feed.Tally.CountType(VehicleTypeCell(ReadField(vehicles, "StatutVD")));
        // Advances last, after every read of the current record.
        NextRecord(vehicles);
    }
    return feed;
}

}  // namespace quorrin
