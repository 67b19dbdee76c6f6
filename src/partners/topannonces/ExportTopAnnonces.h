#pragma once

namespace quorrin {

class TForm1;

// TopAnnonces feed: the partner's export data document completed in place (contacts, reference,
// description, coded options, photo URLs), turned into the partner's XML shape, written in
// ISO-8859-15 as CodeClient-<start time>.xml, packed into CodeClient.zip and uploaded.
void ExportTopAnnonces(TForm1& form);

}  // namespace quorrin
