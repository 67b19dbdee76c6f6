#pragma once

#include <string>
#include <vector>

#include "xml/XMLCursor.h"

namespace quorrin::test {

// A small export data document: three vehicles, photos keyed by vehicle, a site look-up.
inline const char* const kVehiclesXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<document>\n"
    "  <DataVOS EOF=\"0\" RecordName=\"DataVO\">\n"
    "    <DataVO><idVO>101</idVO><Marque>PEUGEOT</Marque><InfoVille>LYON</InfoVille></DataVO>\n"
    "    <DataVO><idVO>102</idVO><Marque>RENAULT</Marque><InfoVille>PARIS</InfoVille></DataVO>\n"
    "    <DataVO><idVO>103</idVO><Marque>CITROËN</Marque><InfoVille>LYON</InfoVille></DataVO>\n"
    "  </DataVOS>\n"
    "  <LiensImagesS EOF=\"0\" RecordName=\"LiensImages\">\n"
    "    <LiensImages><idVO>101</idVO><NomImage>a</NomImage></LiensImages>\n"
    "    <LiensImages><idVO>102</idVO><NomImage>b</NomImage></LiensImages>\n"
    "    <LiensImages><idVO>101</idVO><NomImage>c</NomImage></LiensImages>\n"
    "  </LiensImagesS>\n"
    "  <InfosSRS EOF=\"0\" RecordName=\"InfosSR\">\n"
    "    <InfosSR><idSite>LY1</idSite><SRTel>0401</SRTel></InfosSR>\n"
    "  </InfosSRS>\n"
    "</document>\n";

inline IXMLCursor LoadedCursor(const std::string& xml = kVehiclesXml)
{
    IXMLCursor root = TXMLCursor::Create();
    root->LoadXML(xml);
    return root;
}

// One field of every record of a selection, walking it from its current position.
inline std::vector<std::string> Walk(const IXMLCursor& cursor, const std::string& field)
{
    std::vector<std::string> values;
    for (; !cursor->Eof(); cursor->Next()) values.push_back(cursor->GetValue(field));
    return values;
}

}  // namespace quorrin::test
