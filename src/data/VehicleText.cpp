/*
 * Cleans the vehicle texts of export documents: trimming, brand naming, reading leading numbers,
 * and removing model names, months and door words without regard to case.
 */
#include "data/VehicleText.h"

#include <charconv>

#include "platform/Ansi.h"

namespace quorrin {

namespace {

std::string RemoveAllNoCase(std::string_view text, std::string_view word)
{
    return ReplaceAllNoCase(text, word, "");
}

}  // namespace

std::string Trim(std::string_view text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string NormaliseBrand(std::string_view brand)
{
    if (brand == "VW" || brand == "VU" || brand == "VUL") return "Volkswagen";
    return std::string(brand);
}

int32_t LeadingNumber(std::string_view text, int32_t fallback)
{
    std::string_view digits = text.substr(0, text.find_first_of(" p"));
    // A leading "+" is dropped because from_chars rejects it, so "+5p" gives 5; "+-5" keeps it and
    // so fails.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Empty text, trailing non-digits ("5x") or an overflowing number give the fallback.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return fallback;
    return number;
}

std::string CleanModelVersion(std::string_view version, std::string_view model)
{
    // The model is removed with its following space, then again in its unaccented spelling, so
    // "Megane 1.9" with "Mégane" gives "1.9".
    const std::string withoutModel = RemoveAllNoCase(version, std::string(model) + " ");
    const std::string unaccentedModel = ReplaceAllNoCase(model, Ansi("é"), "e");
    return Trim(RemoveAllNoCase(withoutModel, unaccentedModel + " "));
}

std::string StripMonths(std::string_view text)
{
    return Trim(RemoveAllNoCase(text, "MOIS"));
}

std::string StripDoorWords(std::string_view text)
{
    std::string stripped(text);
    // "p" goes last: removed first, it would cut "portes" to "ortes", which no later step removes.
    for (const std::string_view word : {"hayon", "avec", "portes", "p"})
        stripped = Trim(RemoveAllNoCase(stripped, word));
    return stripped;
}

}  // namespace quorrin
