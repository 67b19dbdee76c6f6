#pragma once

namespace quorrin {

class TForm1;

// TopAnnonces feed: an XML document, archived and uploaded.
void ExportTopAnnonces(TForm1& form);

}  // namespace quorrin
