// Parsing any text as an export data document, then the keyed look-ups of the partner walks,
// edits that keep the key index in step, and serialisation.
#include "FuzzInput.h"
#include "platform/Error.h"
#include "xml/XMLCursor.h"

using quorrin::IXMLCursor;

namespace {

void WalkKeyed(const IXMLCursor& root, const std::string& id)
{
    IXMLCursor vehicles = root->Select("/document/DataVOS/DataVO[idVO=" + id + "]");
    for (; !vehicles->Eof(); vehicles->Next()) {
        vehicles->GetValue("Marque");
        vehicles->SetValue("idVO", id + "0");
    }
    IXMLCursor photos = root->Select("/document/LiensImagesS/LiensImages[idVO=" + id + "]");
    for (; !photos->Eof(); photos->Next()) photos->Delete();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parts = quorrin::fuzz::Parts(data, size, 2);
    try {
        IXMLCursor root = quorrin::TXMLCursor::Create();
        root->LoadXML(std::string(parts[1]));
        for (const std::string& id : {std::string(parts[0]), std::string("1"), std::string("'1'")}) {
            WalkKeyed(root, id);
        }
        root->LoadXML(root->XML());
    } catch (const quorrin::Error&) {
    }
    return 0;
}
