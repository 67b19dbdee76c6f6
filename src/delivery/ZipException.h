#pragma once

#include "platform/Error.h"

namespace quorrin {

// An archive that cannot be opened, created or read; the message is shown to the operator.
class ZipException : public Error {
public:
    using Error::Error;
};

}  // namespace quorrin
