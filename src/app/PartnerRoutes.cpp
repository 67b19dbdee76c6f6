/*
 * Maps each accepted upper-case partner name to the export procedure that serves it, using one
 * static table built on first use. Some procedures serve several names: ExportParuVendu runs for
 * PARUVENDU and AUTOREFLEX, and ExportInfoPress for RAD1 and INFOPRESS, each receiving its own
 * argument. Plain procedures such as ExportAutoScout24 or ExportSitAutoPro take no argument, even
 * when two names lead to them. A caller looks a name up with FindPartnerRoute and then calls Run
 * on the route it gets.
 */
#include "app/PartnerRoutes.h"

#include <array>

#include "partners/annoncesjaunes/ExportAnnoncesJaunes.h"
#include "partners/autoscout24/ExportAutoScout24.h"
#include "partners/axecibles/ExportAxeCibles.h"
#include "partners/infopress/ExportInfoPress.h"
#include "partners/largus/ExportLArgus.h"
#include "partners/neowebcar/ExportNeoWebCar.h"
#include "partners/paruvendu/ExportParuVendu.h"
#include "partners/pvo/ExportPVO.h"
#include "partners/sitautopro/ExportSitAutoPro.h"
#include "partners/topannonces/ExportTopAnnonces.h"

namespace quorrin {

namespace {

// A plain route leaves Argument empty, and Run never reads Argument for that kind.
PartnerRoute Plain(const char* name, PlainPartnerProcedure procedure)
{
    return PartnerRoute{name, procedure, {}};
}

PartnerRoute Named(const char* name, NamedPartnerProcedure procedure, const char* argument)
{
    return PartnerRoute{name, procedure, argument};
}

const std::array<PartnerRoute, 14>& Routes()
{
    // Function-local static: it is built once on the first lookup, so the pointers
    // FindPartnerRoute returns stay valid for the rest of the process.
    static const std::array<PartnerRoute, 14> routes = {
        Named("PARUVENDU", ExportParuVendu, "PARUVENDU"),
        Named("AUTOREFLEX", ExportParuVendu, "AUTOREFLEX"),
        Plain("AXECIBLES", ExportAxeCibles),
        Named("RAD1", ExportInfoPress, "Rad1"),
        Plain("LARGUS", ExportLArgus),
        Plain("AUTOSCOUT24", ExportAutoScout24),
        Plain("VPN", ExportAutoScout24),
        Plain("PVO", ExportPVO),
        Plain("NEOWEBCAR", ExportNeoWebCar),
        Plain("SITAUTOPRO", ExportSitAutoPro),
        Plain("LEBONCOIN", ExportSitAutoPro),
        Plain("TOPANNONCES", ExportTopAnnonces),
        Named("INFOPRESS", ExportInfoPress, "InfoPress"),
        Plain("ANNONCESJAUNES", ExportAnnoncesJaunes),
    };
    return routes;
}

}  // namespace

void PartnerRoute::Run(TForm1& form) const
{
    // Dispatches on the procedure type the variant holds; the named kind also receives Argument,
    // e.g. AUTOREFLEX calls ExportParuVendu(form, "AUTOREFLEX").
    if (const auto* plain = std::get_if<PlainPartnerProcedure>(&Procedure)) {
        (*plain)(form);
    } else {
        std::get<NamedPartnerProcedure>(Procedure)(form, Argument);
    }
}

const PartnerRoute* FindPartnerRoute(const std::string& upperCaseName)
{
    for (const auto& route : Routes()) {
        if (route.Name == upperCaseName) return &route;
    }
    return nullptr;
}

}  // namespace quorrin
