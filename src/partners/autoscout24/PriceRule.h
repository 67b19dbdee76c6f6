#pragma once

#include <string>

namespace quorrin {

// The new-vehicle price cell of the AutoScout24 and VPN feeds. The partners show it as the
// price the buyer saves against, so it is given only when it is above the sale price; a vehicle
// without a sale price is priced at its new price, which then shows nothing either.
// Both prices are texts of the export data document, read with the system decimal separator;
// a text that is not a number counts as 0. The result is "" or the new price in the general
// number format.
std::string NewPriceCell(const std::string& salePrice, const std::string& newPrice);

}  // namespace quorrin
