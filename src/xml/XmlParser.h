#pragma once

#include <memory>
#include <string>

namespace quorrin {

class XmlTree;

// Parsing for the cursor: no validation, no network, whitespace-only text dropped (the
// partner procedures edit the serialised text and rely on adjacent tags), the declaration kept
// as a node. A parse failure throws Error with the parse error report:
// "Error <code> on line <line>, char <column> in "<url>"\r\n<source line>\r\n<reason>".

// A file, read in the encoding its declaration names; nativePath is a path of this machine.
std::shared_ptr<XmlTree> ParseXmlFile(const std::string& nativePath);

// A UTF-8 text. An encoding named in its declaration does not change how it is read but stays
// in the declaration, where Save finds it.
std::shared_ptr<XmlTree> ParseXmlText(const std::string& utf8Text);

}  // namespace quorrin
