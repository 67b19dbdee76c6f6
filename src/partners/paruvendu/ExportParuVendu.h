#pragma once

#include <string>

namespace quorrin {

class TForm1;

// ParuVendu and AutoReflex feed: the partner's export data document edited in place and uploaded as
// one XML file. name is the accepted partner name, PARUVENDU or AUTOREFLEX.
void ExportParuVendu(TForm1& form, const std::string& name);

}  // namespace quorrin
