#include "partners/infopress/FeedTextEdits.h"

#include <array>
#include <utility>

#include "partners/infopress/ElementRunCut.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

enum class EditKind { Cut, Replace };

// A cut takes out First through Second; a replacement, letter case aside, puts Second for First.
struct FeedTextEdit {
    bool Rad1Only;
    EditKind Kind;
    std::string_view First;
    std::string_view Second;
};

constexpr EditKind Cut = EditKind::Cut;
constexpr EditKind Replace = EditKind::Replace;

// In the order they are made: later edits find the names earlier ones left.
constexpr std::array<FeedTextEdit, 23> kEdits{{
    {false, Cut, "<InfosSRS ", "</InfosSRS>"},
    {false, Cut, "<idVO>", "</idVO>"},
    {false, Cut, "<TypeVO>", "</TypeVO>"},
    {false, Cut, "<InfoVille>", "</InfoVille>"},
    {false, Cut, "<RefVille>", "</RefVille>"},
    {false, Cut, "<id_Track>", "</id_Track>"},
    {true, Cut, "<LibelleSociete", "</Ref>"},
    {true, Replace, "<document>", "<TRAQUEANNONCES_XML>"},
    {true, Replace, "</document>", "</TRAQUEANNONCES_XML>"},
    {true, Replace, "<DataVO>", "<annonces>"},
    {true, Replace, "</DataVO>", "</annonces>"},
    {false, Cut, "<RefSite>", "</RefSite>"},
    {false, Cut, "<RefExpo>", "</RefExpo>"},
    {false, Cut, "<EqutInterieur>", "</InfoComplement>"},
    {false, Cut, "<DataVOS EOF=\"", "RecordName=\"DataVO\">"},
    {false, Cut, "<DataVOS EOF=\"", "RecordName=\"DataVO\"/>"},
    {false, Cut, "<HorairesCommercial>", "</MsgGarCons>"},
    {false, Replace, "</DataVOS>", ""},
    {false, Replace, "<DataVO>", "<annonce>"},
    {false, Replace, "</DataVO>", "</annonce>"},
    {false, Replace, "<document>", "<annonces>"},
    {false, Replace, "</document>", "</annonces>"},
    {false, Replace, "<?xml version=\"1.0\"?>",
     "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>"},
}};

constexpr std::string_view kPrefixRemoved = "Rad1_";
constexpr std::string_view kPasswordStart = "<password>";
constexpr std::string_view kPasswordEnd = "</password>";

}  // namespace

std::string EditFeedText(std::string text, bool rad1)
{
    for (const FeedTextEdit& edit : kEdits) {
        if (edit.Rad1Only && !rad1) continue;
        text = edit.Kind == Cut ? CutElementRun(std::move(text), edit.First, edit.Second)
                                : ReplaceAllNoCase(text, edit.First, edit.Second);
    }
    return ReplaceAllNoCase(text, kPrefixRemoved, "");
}

std::string MaskPasswords(std::string_view feedText)
{
    std::string masked;
    size_t from = 0;
    for (size_t start; (start = feedText.find(kPasswordStart, from)) != std::string_view::npos;) {
        const size_t content = start + kPasswordStart.size();
        const size_t end = feedText.find(kPasswordEnd, content);
        if (end == std::string_view::npos) break;
        masked += feedText.substr(from, content - from);
        masked += "********";
        from = end;
    }
    masked += feedText.substr(from);
    return masked;
}

}  // namespace quorrin
