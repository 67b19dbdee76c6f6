#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// CutBetweenTags with an empty replacement, for cuts that remove a run of consecutive elements
// from every record (the text of a serialised document, Windows-1252). A marker that is a whole
// start tag ("<EqutInterieur>") or end tag ("</InfoComplement>") also stands for that element in
// its empty form ("<EqutInterieur/>"), so that a record whose first or last element of the run is
// empty loses exactly its run like every other record, where a cut would otherwise pass it by
// or reach into the next record.
// Other markers ("<LibelleSociete", "<InfosSRS ") are searched for as they are.
// A step with nothing to do leaves the text where it is instead of copying it.
std::string CutElementRun(std::string text, std::string_view opening, std::string_view closing);

}  // namespace quorrin
