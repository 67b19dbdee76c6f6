#pragma once

#include <string>

namespace quorrin {

class TForm1;

// What the AutoScout24 and VPN export takes from the configuration file besides the
// connection edits. [AUTOSCOUT24] and [VPN] share every default, the working folder included.
struct AutoScout24Settings {
    std::string PathTemp;  // below Windir, starting with a backslash
    std::string IdClient;  // the dealer's customer number: first column and file names
};

// Fills the connection edits and TestPhotoServer like every partner (FillConnectionEdits),
// then returns the rest of the partner section (PartnerName).
AutoScout24Settings LoadAutoScout24Settings(TForm1& form);

}  // namespace quorrin
