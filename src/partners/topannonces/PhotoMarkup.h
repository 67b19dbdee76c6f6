#pragma once

#include <string>
#include <string_view>

namespace quorrin::topannonces {

// The partner's photo list in the serialised document (Windows-1252): the six photo slots of a
// vehicle become <liste_photos> with one <photo> per filled slot (empty slots leave nothing),
// and <Carrosserie> is spelt <carrosserie>. The slot names are matched without regard to case.
// An empty slot is written "<NOMPHOTO3/>" by the serialiser and "<NOMPHOTO3></NOMPHOTO3>" by
// other writers; both give the same list. Each vehicle must hold all six slots, in order.
std::string MarkUpPhotos(std::string_view documentText);

}  // namespace quorrin::topannonces
