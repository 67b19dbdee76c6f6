/*
 * Derives the per-client file that vehicle lines are appended to.
 */
#include "partners/largus/ArgusFileName.h"

#include "platform/FileNames.h"

namespace quorrin {

std::string ArgusCsvFileName(std::string_view idClient)
{
    return SafeFileName(idClient) + ".csv";
}

}  // namespace quorrin
