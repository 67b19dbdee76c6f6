#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// The edited export data document, serialised, becomes the partner's feed: the site table, the
// record list's own tags and the internal fields are cut out (for Rad1 also the run from
// LibelleSociete to Ref, which its account fields repeat), the elements take the partner's
// names (Rad1: TRAQUEANNONCES_XML holding one "annonces" per vehicle; InfoPress: "annonces"
// holding one "annonce" each), the declaration names ISO-8859-15 and every "Rad1_" goes.
// Windows-1252.
std::string EditFeedText(std::string documentText, bool rad1);

// The text with the content of every password element shown as "********", for the journal.
std::string MaskPasswords(std::string_view feedText);

}  // namespace quorrin
