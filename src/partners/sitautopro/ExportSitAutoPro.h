#pragma once

namespace quorrin {

class TForm1;

// SitAutoPro and LeBonCoin feed: the prepared export data document, cut into one feed per gateway
// client. Reads PartnerName to tell the two partners apart.
void ExportSitAutoPro(TForm1& form);

}  // namespace quorrin
