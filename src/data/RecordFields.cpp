/*
 * Converts record fields between the XML's UTF-8 and the Windows-1252 text the rest of the program
 * uses.
 */
#include "data/RecordFields.h"

#include "platform/Ansi.h"

namespace quorrin {

std::string ReadField(const IXMLCursor& record, const std::string& name)
{
    return Utf8ToAnsi(record->GetValue(name));
}

void WriteField(const IXMLCursor& record, const std::string& name, const std::string& value)
{
    record->SetValue(name, AnsiToUtf8(value));
}

}  // namespace quorrin
