/*
 * Reshapes the export document into the gateway's form. RewriteForGateway first cuts the NOMPHOTO
 * runs, then has GatherPhotos turn each vehicle's numbered IDPHOTO children into one PHOTOS list,
 * then cuts the equipment-list runs and finally the elements of kInternalElements.
 */
#include "partners/sitautopro/GatewayDocument.h"

#include <array>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "data/ExportDataDocument.h"
#include "partners/sitautopro/FeedElementCuts.h"

namespace quorrin::gateway {

namespace {

constexpr std::string_view kSlotPrefix = "IDPHOTO";

// The slot number of an IDPHOTO element; 0 for any other node.
int PhotoSlotOf(const std::string& nodeName)
{
    // IDPHOTO alone, without a number, gives 0.
    if (!nodeName.starts_with(kSlotPrefix) || nodeName.size() == kSlotPrefix.size()) return 0;
    const std::string digits = nodeName.substr(kSlotPrefix.size());
    for (const char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    // IDPHOTO007 gives 7; more than nine digits gives 0 so std::stoi cannot overflow, and that
    // element is kept.
    return digits.size() > 9 ? 0 : std::stoi(digits);
}

void GatherPhotos(const IXMLCursor& vehicle)
{
    // Ordered by number, so the PHOTO of IDPHOTO10 follows that of IDPHOTO2.
    std::map<int, std::string> urlsBySlot;
    for (const IXMLCursor child = vehicle->Select("*"); !child->Eof(); child->Next()) {
        const int slot = PhotoSlotOf(child->NodeName());
        if (slot == 0) continue;
        const std::string url = child->GetValue(".");
        // An empty slot is deleted without a URL; IDPHOTO3 and IDPHOTO03 share slot 3, and the
        // later URL is kept.
        if (!url.empty()) urlsBySlot[slot] = url;
        child->Delete();
    }
    // A vehicle without any URL gets no PHOTOS element.
    if (urlsBySlot.empty()) return;
    const IXMLCursor photos = vehicle->AppendChild("PHOTOS", "");
    for (const auto& [slot, url] : urlsBySlot) photos->AppendChild("PHOTO", url);
}

// The fields only the procedure needs, and the site table.
constexpr std::array<ElementCut, 13> kInternalElements{{
    {"TypeVO", StartTag::WithAttributes},
    {"xMarque", StartTag::Plain},
    {"vMarque", StartTag::Plain},
    {"InfosSRS", StartTag::WithAttributes},
    {"id_Track", StartTag::Plain},
    {"RefVille", StartTag::Plain},
    {"RefSite", StartTag::Plain},
    {"RefExpo", StartTag::Plain},
    {"MsgGarCons", StartTag::Plain},
    {"MsgAnnonce", StartTag::Plain},
    {"PrixCatalogue", StartTag::Plain},
    {"HorairesCommercial", StartTag::Plain},
    {"LibelleSociete", StartTag::Plain},
}};

}  // namespace

void RewriteForGateway(const IXMLCursor& document)
{
    CutElementRuns(document, "NOMPHOTO1", "NOMPHOTO6");
    for (const IXMLCursor vehicle = document->Select(exportdata::VehiclesPath); !vehicle->Eof();
         vehicle->Next())
        GatherPhotos(vehicle);
    CutElementRuns(document, "EQUTINTERIEUR", "INFOCOMPLEMENT");
    CutEachElement(document, kInternalElements);
}

}  // namespace quorrin::gateway
