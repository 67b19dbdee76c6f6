#pragma once

#include <string>

namespace quorrin {

// The advert title: brand, model and version, then " (ref:" + reference + ")". The model is put
// before the version unless the version already names it (letter case aside); an empty model
// never counts as named. Partners show at most 50 characters: a longer title keeps the whole
// suffix and cuts the text before it, ending it in "...". Windows-1252.
std::string AdvertTitle(const std::string& brand, const std::string& modelVersion,
                        const std::string& model, const std::string& reference);

}  // namespace quorrin
