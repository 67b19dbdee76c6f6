#pragma once

#include <string>
#include <string_view>

namespace quorrin::topannonces {

// The serialised document (Windows-1252, photos already marked up) in the partner's shape:
// <listepa> with one <annonce> per vehicle, under a declaration naming ISO-8859-15. The site
// table, the document element and the fields the partner must not receive are cut out: idVO,
// TypeVO, InfoVille, RefSite, RefExpo, and in each vehicle the raw fields from MODELEVERSION
// through InfoComplement, which its options already carry.
//
// The site table goes in every form (with or without attributes, or empty), and an empty
// vehicle set becomes an empty <listepa/>, so that the result is always one document. The raw
// fields are cut vehicle by vehicle, so that a cut never reaches into the next vehicle; a vehicle
// whose MODELEVERSION or InfoComplement is empty (short form) keeps them.
std::string ShapeFeed(std::string_view documentText);

}  // namespace quorrin::topannonces
