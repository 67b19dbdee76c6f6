#pragma once

namespace quorrin {

class TForm1;

// AutoScout24 and VPN feed: a CSV file and the vehicle photos, archived and uploaded. Reads
// PartnerName to tell the two partners apart.
void ExportAutoScout24(TForm1& form);

}  // namespace quorrin
