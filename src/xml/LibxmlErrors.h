#pragma once

#include <optional>
#include <string>

#include <libxml/xmlerror.h>

namespace quorrin {

// What libxml2 reported about a failure, in the terms of the parse error report.
struct LibxmlError {
    int code = 0;
    int line = 0;
    int column = 0;
    std::string url;
    std::string sourceText;  // the line of the input where the parser stopped
    std::string reason;
};

// Collects libxml2's reports while it lives (instead of letting libxml2 print them to standard
// error) and restores the previous handler at the end. The first error counts: later ones are
// mostly consequences of it.
class LibxmlErrorCapture {
public:
    LibxmlErrorCapture();
    ~LibxmlErrorCapture();
    LibxmlErrorCapture(const LibxmlErrorCapture&) = delete;
    LibxmlErrorCapture& operator=(const LibxmlErrorCapture&) = delete;

    // The first error, or the first warning when there was no error.
    std::optional<LibxmlError> First() const;
    // Its reason, or the given text when libxml2 reported nothing.
    std::string Reason(const std::string& otherwise) const;

private:
    static void Record(void* self, xmlErrorPtr error);

    xmlStructuredErrorFunc previousHandler_;
    void* previousContext_;
    std::optional<LibxmlError> firstError_;
    std::optional<LibxmlError> firstWarning_;
};

}  // namespace quorrin
