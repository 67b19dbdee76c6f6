#include "partners/topannonces/FeedShape.h"

#include <array>
#include <utility>

#include "data/CutBetweenTags.h"
#include "platform/Ansi.h"

namespace quorrin::topannonces {

namespace {

using Markers = std::pair<std::string_view, std::string_view>;

std::string Cut(std::string_view text, const Markers& markers, std::string_view replacement = "")
{
    return CutBetweenTags(text, markers.first, markers.second, replacement);
}

std::string WithoutSiteTable(std::string_view text)
{
    std::string result = Cut(text, {"<InfosSRS ", "</InfosSRS>"});
    result = Cut(result, {"<InfosSRS ", "RecordName=\"InfosSR\"/>"});
    result = Cut(result, {"<InfosSRS>", "</InfosSRS>"});
    return ReplaceAll(result, "<InfosSRS/>", "");
}

// A vehicle whose MODELEVERSION or InfoComplement is empty (written "<InfoComplement/>") keeps
// its raw fields, as it would alone in a document; cut across the whole text, the search would
// run on into the next vehicle and merge the two adverts.
std::string WithoutRawFieldsOfEachVehicle(std::string_view text)
{
    constexpr std::string_view start = "<DataVO>";
    constexpr std::string_view end = "</DataVO>";
    std::string result;
    size_t done = 0;
    for (size_t from = text.find(start); from != std::string_view::npos; from = text.find(start, done)) {
        const size_t to = text.find(end, from);
        if (to == std::string_view::npos) break;
        result += text.substr(done, from - done);
        result += Cut(text.substr(from, to - from), {"<MODELEVERSION>", "</InfoComplement>"});
        done = to;
    }
    result += text.substr(done);
    return result;
}

std::string AsListOfAdverts(std::string_view text)
{
    std::string result = Cut(text, {"<DataVOS EOF=\"", "RecordName=\"DataVO\">"}, "<listepa>");
    result = Cut(result, {"<DataVOS EOF=\"", "RecordName=\"DataVO\"/>"}, "<listepa/>");
    result = ReplaceAllNoCase(result, "</DataVOS>", "</listepa>");
    result = ReplaceAllNoCase(result, "<DataVO>", "<annonce>");
    return ReplaceAllNoCase(result, "</DataVO>", "</annonce>");
}

constexpr std::array<Markers, 5> kInternalFields{{
    {"<idVO>", "</idVO>"},
    {"<TypeVO>", "</TypeVO>"},
    {"<InfoVille>", "</InfoVille>"},
    {"<RefSite>", "</RefSite>"},
    {"<RefExpo>", "</RefExpo>"},
}};

}  // namespace

std::string ShapeFeed(std::string_view documentText)
{
    std::string text = WithoutSiteTable(documentText);
    text = WithoutRawFieldsOfEachVehicle(text);
    text = AsListOfAdverts(text);
    text = ReplaceAllNoCase(text, "<document>", "");
    text = ReplaceAllNoCase(text, "</document>", "");
    text = ReplaceAllNoCase(text, "<?xml version=\"1.0\"?>",
                            "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>");
    for (const Markers& field : kInternalFields) text = Cut(text, field);
    return text;
}

}  // namespace quorrin::topannonces
