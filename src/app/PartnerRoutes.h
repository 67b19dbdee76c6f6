#pragma once

#include <string>
#include <variant>

namespace quorrin {

class TForm1;

using PlainPartnerProcedure = void (*)(TForm1& form);
using NamedPartnerProcedure = void (*)(TForm1& form, const std::string& argument);

// Where an accepted partner name leads: the partner procedure and, for the procedures that serve
// several partners by name, the argument it is called with.
struct PartnerRoute {
    std::string Name;  // the accepted name, upper case
    std::variant<PlainPartnerProcedure, NamedPartnerProcedure> Procedure;
    std::string Argument;  // used by a NamedPartnerProcedure only

    void Run(TForm1& form) const;
};

// The route of an upper-case partner name (exact comparison); nullptr for a name that is not
// one of the fourteen accepted names.
const PartnerRoute* FindPartnerRoute(const std::string& upperCaseName);

}  // namespace quorrin
