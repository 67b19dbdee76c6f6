#pragma once

#include <string>
#include <vector>

#include "partners/topannonces/VehicleFields.h"

namespace quorrin::topannonces {

// One coded option of an advert: a complement element whose type attribute is the code.
struct Complement {
    std::string Code;
    std::string Value;

    bool operator==(const Complement&) const = default;
};

// The fifty options of a vehicle in the order the partner reads them (VS, S, O1 ... IM).
// equipmentLabels is the ", "-separated list of the vehicle's equipment labels (option S).
// Equipment answers are "true", "false", or "" when the list asked is empty; the options the
// dealer's documents carry no list for stay empty.
std::vector<Complement> ComplementsOf(const VehicleFields& vehicle, const std::string& equipmentLabels);

}  // namespace quorrin::topannonces
