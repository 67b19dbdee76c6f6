#pragma once

#include <string>
#include <string_view>

namespace quorrin {

// Cuts every element out of an XML text: as long as the text holds the opening marker and a
// closing marker after it, the stretch from the first opening marker through the first closing
// marker that ends after it is replaced by `replacement`, and the text is searched again from
// its start. a[X]1[/X]b[X]2[/X]c with [X], [/X] and "" gives abc.
//
// Two cases would make the passes go on for ever, and the call ends in them as follows:
// - a closing marker that lies wholly before the first opening marker (an element written in its
//   empty form <Name/> before one written in full) cannot end a cut: it stays in the text, and
//   the cut ends at the first closing marker that ends after the opening one starts;
// - a cut that would remove nothing but text put in by earlier cuts (a replacement that holds
//   the element it replaces) is not made, and the cuts end there.
// Linear in the length of the text. An empty marker never occurs.
std::string CutBetweenTags(std::string_view text, std::string_view opening,
                           std::string_view closing, std::string_view replacement);

}  // namespace quorrin
