/*
 * Chooses the advert reference by partner: any name other than AUTOSCOUT24 returns idNVO
 * unchanged. For AutoScout24 the brand is dropped when TypeVO reads as 1; a TypeVO that is not a
 * number counts as 0, so the brand stays.
 */
#include "partners/autoscout24/PartnerAdvertReference.h"

#include "data/AdvertReference.h"
#include "partners/autoscout24/FeedRecord.h"
#include "platform/Formats.h"

namespace quorrin {

std::string PartnerAdvertReference(const std::string& partnerName, const FeedRecord& record,
                                   const DateTime& now)
{
    const std::string& idNVO = record.Field("idNVO");
    if (partnerName != "AUTOSCOUT24")
        return idNVO;
    const std::string brand =
        StrToIntDef(record.Field("TypeVO"), 0) == 1 ? std::string() : record.Field("IMarque");
    return BuildReference(brand, record.Field("RefSite"), record.Field("RefExpo"), partnerName,
                          now) +
           "-" + idNVO;
}

}  // namespace quorrin
