/*
 * Maps a body type to the gateway's category code through a fixed table built on first use.
 */
#include "partners/sitautopro/CategoryCode.h"

#include <map>

#include "platform/Ansi.h"

namespace quorrin::gateway {

namespace {

const std::map<std::string, std::string>& CodesByBodyType()
{
    static const std::map<std::string, std::string> codes{
        {"BERLINE", "11100"},   {"CITADINE", "11100"}, {"BREAK", "11200"},
        {"MONOSPACE", "11300"}, {"4X2", "11400"},      {"4X4", "11400"},
        {"PICK UP", "11400"},   {"CABRIOLET", "11500"}, {"COUPE", "11500"},
        {"FOURGON", "12000"},   {"SOCIETE", "11200"},
    };
    return codes;
}

}  // namespace

std::string CategoryCode(std::string_view bodyType)
{
    // Only é and è fold to e before upper-casing, so "Coupé" finds COUPE and 11500, while a body
    // type with any other accent misses the table and gives 11100.
    const std::string plain =
        ReplaceAllNoCase(ReplaceAllNoCase(bodyType, Ansi("é"), "e"), Ansi("è"), "e");
    const auto found = CodesByBodyType().find(AnsiUpperCase(plain));
    return found == CodesByBodyType().end() ? "11100" : found->second;
}

}  // namespace quorrin::gateway
