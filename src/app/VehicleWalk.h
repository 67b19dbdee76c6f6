#pragma once

#include <string>

#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// Opening a partner's export data document and starting the walk over its vehicles.

// A cursor on the loaded document (Windows or native path). A document that cannot be loaded
// ends the export with the cursor's error.
IXMLCursor OpenExportDocument(const std::string& path);

// Every run counter back to 0, right after the document is loaded.
void ResetRunCounters(TForm1& form);

// The vehicle records ("/document/DataVOS/DataVO"), at the first one, and the journal line
// that says so (Windows-1252; the partners word it differently).
IXMLCursor SelectVehicles(TForm1& form, const IXMLCursor& document, const std::string& journalLine);

// The walk's step to the next record, after which the walk's progress is reported and pending
// window messages are processed, so that the window stays alive through long documents.
void NextRecord(const IXMLCursor& records);

// The journal line of most partners after that selection.
std::string FirstSelectJournalLine();  // "Après premier Select DataVO"

}  // namespace quorrin
