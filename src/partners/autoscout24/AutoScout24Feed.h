#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// Walks every vehicle of the loaded export data document (none is filtered out) and returns
// the feed text, one line per vehicle, while copying each vehicle's photos into workFolder.
// Resets the run counters first; counts vehicles in VoCount. Windows-1252.
std::string BuildAutoScout24Feed(TForm1& form, const IXMLCursor& document,
                                 const std::string& workFolder, const std::string& idClient);

}  // namespace quorrin
