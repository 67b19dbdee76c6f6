/*
 * Turns semicolon-delimited equipment codes into labels from the document's equipment table, and
 * tests keyword lists for a delimited keyword. Each code is gathered character by character and,
 * at its closing semicolon, replaced in a working copy of the list.
 */
#include "data/EquipmentCodes.h"

#include "data/ExportDataDocument.h"
#include "data/RecordFields.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

std::string EquipmentLabel(TXMLCursor& document, const std::string& code)
{
    // The code is upper-cased, then converted to UTF-8 to match the cursor's text.
    const IXMLCursor match =
        document.Select(exportdata::EquipmentByCodePath(AnsiToUtf8(AnsiUpperCase(code))));
    if (match->Eof()) return "";
    return ReadField(match, exportdata::field::LibelleEquipement);
}

}  // namespace

std::string ExpandEquipmentCodes(const IXMLCursor& document, std::string_view codes)
{
    std::string labels(codes);
    std::string code;
    for (const char c : codes) {
        if (c != ';') {
            code += c;
            continue;
        }
        if (code.empty()) continue;
        // Neighbouring codes share a ';': in ';ABS;CLIM;' the first replacement leaves ';CLIM;'
        // intact for the next.
        labels = ReplaceAllNoCase(labels, ";" + code + ";", ";" + EquipmentLabel(*document, code) + ";");
        code.clear();
    }
    if (!labels.empty() && labels.front() == ';') labels.erase(0, 1);
    if (!labels.empty() && labels.back() == ';') labels.pop_back();
    return ReplaceAll(labels, ";", ", ");
}

std::string EquipmentFlag(std::string_view keywords, std::string_view keyword)
{
    if (keywords.empty()) return "";
    const std::string delimited = ";" + std::string(keyword) + ";";
    return keywords.find(delimited) != std::string_view::npos ? "1" : "0";
}

}  // namespace quorrin
