#pragma once

#include <string>

#include "platform/DateTime.h"

namespace quorrin {

class FeedRecord;

// The advert reference that names a vehicle's line and its photo copies. AutoScout24 gets the
// dealer's reference stem (brand letters, site, exhibition, week) + "-" + idNVO, without brand
// letters for a vehicle of TypeVO 1; VPN knows the vehicles by idNVO alone.
std::string PartnerAdvertReference(const std::string& partnerName, const FeedRecord& record,
                                   const DateTime& now);

}  // namespace quorrin
