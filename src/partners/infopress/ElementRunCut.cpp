#include "partners/infopress/ElementRunCut.h"

#include <optional>
#include <vector>

#include "data/CutBetweenTags.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

bool IsNameCharacter(char c)
{
    return c != '<' && c != '>' && c != '/' && c != '"' && c != '\'' && c != '=' &&
           static_cast<unsigned char>(c) > ' ';
}

// "Name" of a marker "<Name>" or "</Name>"; nullopt for any other marker.
std::optional<std::string> WholeTagName(std::string_view marker)
{
    if (!marker.starts_with('<') || !marker.ends_with('>')) return std::nullopt;
    std::string_view name = marker.substr(1, marker.size() - 2);
    if (name.starts_with('/')) name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
    for (const char c : name)
        if (!IsNameCharacter(c)) return std::nullopt;
    return std::string(name);
}

std::string EmptyForm(const std::string& name)
{
    return "<" + name + "/>";
}

std::string LongEmptyForm(const std::string& name)
{
    return "<" + name + "></" + name + ">";
}

// Every from in the text replaced by to; the text stays as it is when it holds none.
void ReplaceWherePresent(std::string& text, const std::string& from, const std::string& to)
{
    if (text.find(from) != std::string::npos) text = ReplaceAll(text, from, to);
}

}  // namespace

std::string CutElementRun(std::string text, std::string_view opening, std::string_view closing)
{
    std::vector<std::string> names;
    for (const std::string_view marker : {opening, closing}) {
        const std::optional<std::string> name = WholeTagName(marker);
        if (name && (names.empty() || names.front() != *name)) names.push_back(*name);
    }
    // Serialised documents write no element as "<Name></Name>", so the long form of an empty
    // element that survives the cut can safely go back to its empty form.
    for (const std::string& name : names)
        ReplaceWherePresent(text, EmptyForm(name), LongEmptyForm(name));
    if (text.find(opening) != std::string::npos) text = CutBetweenTags(text, opening, closing, "");
    for (const std::string& name : names)
        ReplaceWherePresent(text, LongEmptyForm(name), EmptyForm(name));
    return text;
}

}  // namespace quorrin
