#pragma once

#include <string>

namespace quorrin {

class TForm1;

// Rad1 and InfoPress feed: advert texts in an XML document, archived and uploaded. which is
// "Rad1" or "InfoPress".
void ExportInfoPress(TForm1& form, const std::string& which);

}  // namespace quorrin
