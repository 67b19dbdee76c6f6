#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The ParuVendu gateway reads the edited export data document under its own element names:
// NomPhoto1..6 become Photo elements numbered by a Num attribute, idNVO becomes id-VO, and the
// site look-up table and the internal fields (idVO, TypeVO, InfoVille, RefSite, RefExpo,
// id_Track, RefVille) are cut out. Works on the serialised text (Windows-1252), so elements in
// their empty form ("<RefExpo/>") and an InfosSRS start tag without attributes stay.
std::string RewriteFeedText(std::string_view documentText);

}  // namespace quorrin
