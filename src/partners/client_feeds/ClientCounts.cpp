/*
 * Adds up the vehicle counts of each client key and formats them for the gateway's closing line,
 * both per key and for the whole run. An exclusion or discount count of zero is left out of either
 * text.
 */
#include "partners/client_feeds/ClientCounts.h"

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin::gateway {

namespace {

// "1 exclu", "2 exclus".
std::string Counted(int32_t count, const std::string& word)
{
    // The plural applies only above one: "1 exclu", "3 exclus".
    return IntToStr(count) + " " + word + (count > 1 ? "s" : "");
}

}  // namespace

// Adds field by field, so that each key's counts can be added into the run's totals.
ClientCounts& ClientCounts::operator+=(const ClientCounts& other)
{
    Kept += other.Kept;
    Excluded += other.Excluded;
    Discounted += other.Discounted;
    return *this;
}

std::string KeySummary(const std::string& key, const std::string& clientType,
                       const ClientCounts& counts)
{
    // A client of type "2" is labelled VD; every other type is labelled VO.
    std::string summary =
        key + " : " + IntToStr(counts.Kept) + (clientType == "2" ? " VD - " : " VO - ");
    // Each part ends with " - ", so the delivery's outcome can follow straight after it.
    if (counts.Excluded != 0) summary += Counted(counts.Excluded, "exclu") + " - ";
    if (counts.Discounted != 0) summary += Counted(counts.Discounted, Ansi("remisé")) + " - ";
    return summary;
}

std::string TotalSummary(const ClientCounts& totals)
{
    std::string summary = Ansi("Fichiers VO actualisés sur site FTP au total : ") +
                          IntToStr(totals.Kept) + " VO transmis";
    if (totals.Excluded != 0) summary += ", " + Counted(totals.Excluded, "exclu");
    if (totals.Discounted != 0) summary += ", " + Counted(totals.Discounted, Ansi("remisé"));
    return summary;
}

}  // namespace quorrin::gateway
