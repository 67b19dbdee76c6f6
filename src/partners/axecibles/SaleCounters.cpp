/*
 * Formats the run's sale counters as the tail of the journal line, in the order discounted,
 * business, reserved, sold.
 */
#include "partners/axecibles/SaleCounters.h"

#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

std::string SaleSummary(const SaleCounters& counters)
{
    return " - " + IntToStr(counters.Discounted) + Ansi(" Remisés") + " - " +
           IntToStr(counters.Business) + " Affaires" + " - " + IntToStr(counters.Reserved) +
           Ansi(" Réservés") + " - " + IntToStr(counters.Sold) + " Vendus";
}

}  // namespace quorrin
