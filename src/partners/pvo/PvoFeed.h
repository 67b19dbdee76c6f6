#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "xml/XMLCursor.h"

namespace quorrin {

class TForm1;

// The PVO feed of a whole export data document, built in memory (Windows-1252).
struct PvoFeed {
    std::string Text;                   // the version line, then one line per vehicle
    std::vector<std::string> Warnings;  // journal lines on amounts that were read as 0
};

// "??" TAB "1.0" TAB the run's time as "yyyymmddhhnnss", CR LF.
std::string PvoVersionLine(const DateTime& runTime);

// Walks every vehicle of the loaded document, counting them (VoCount, after resetting the run
// counters), and keeps the window alive between records. Photo addresses begin with the run's
// URLImages.
PvoFeed BuildPvoFeed(TForm1& form, const IXMLCursor& document, const DateTime& runTime);

}  // namespace quorrin
