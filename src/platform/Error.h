#pragma once

#include <stdexcept>
#include <string>

namespace quorrin {

// An error that ends the current operation. Its message (UTF-8) is shown to the operator as it
// stands: the error box in the window, standard error in console mode.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorrin
