#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

// A field of the record the cursor stands on, as Windows-1252 text ("" when missing).
std::string ReadField(const IXMLCursor& record, const std::string& name);

// Sets a field of the record from Windows-1252 text, appending it when missing.
void WriteField(const IXMLCursor& record, const std::string& name, const std::string& value);

}  // namespace quorrin
