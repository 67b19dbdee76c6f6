#include "photos/ComposeTags.h"

namespace quorrin {

// Placeholder until stamping lands: no photo is stamped.
std::string ComposeTags(TForm1&, const std::string& photoName, const std::string&,
                        const std::string&, const std::string&, const std::string&)
{
    return photoName;
}

}  // namespace quorrin
