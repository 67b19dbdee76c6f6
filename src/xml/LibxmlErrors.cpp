/*
 * Routes libxml2's structured error reports into the capture object for as long as it lives. The
 * constructor saves the current handler and installs Record; the destructor puts the saved one
 * back, so captures nest correctly only when destroyed in reverse order of creation. Record keeps
 * the first error and the first warning in separate slots, reading the offending input line from
 * the parser context when the report has one.
 */
#include "xml/LibxmlErrors.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

namespace quorrin {

namespace {

std::string TrimLineEnd(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// The input line around the parser's position, as the parse error report shows it.
std::string SourceLine(const xmlErrorPtr error)
{
    // Only reports from these domains are read as carrying a parser context in ctxt; any other
    // gets no source line.
    if (error->domain != XML_FROM_PARSER && error->domain != XML_FROM_NAMESPACE &&
        error->domain != XML_FROM_IO && error->domain != XML_FROM_I18N)
        return "";
    auto* parser = static_cast<xmlParserCtxtPtr>(error->ctxt);
    if (!parser || !parser->input || !parser->input->base || !parser->input->cur) return "";
    const xmlChar* base = parser->input->base;
    const xmlChar* end = parser->input->end ? parser->input->end : parser->input->cur;
    // cur is clamped to end; start then walks back and stop walks forward to the nearest line
    // break, giving the whole line without its terminator.
    const xmlChar* cur = parser->input->cur < end ? parser->input->cur : end;
    const xmlChar* start = cur;
    while (start > base && start[-1] != '\n' && start[-1] != '\r') --start;
    const xmlChar* stop = cur;
    while (stop < end && *stop != '\n' && *stop != '\r') ++stop;
    return std::string(reinterpret_cast<const char*>(start), stop - start);
}

}  // namespace

LibxmlErrorCapture::LibxmlErrorCapture()
    : previousHandler_(xmlStructuredError), previousContext_(xmlStructuredErrorContext)
{
    xmlSetStructuredErrorFunc(this, &LibxmlErrorCapture::Record);
}

LibxmlErrorCapture::~LibxmlErrorCapture()
{
    xmlSetStructuredErrorFunc(previousContext_, previousHandler_);
}

void LibxmlErrorCapture::Record(void* self, xmlErrorPtr error)
{
    auto* capture = static_cast<LibxmlErrorCapture*>(self);
    // XML_ERR_ERROR and XML_ERR_FATAL both land in the error slot; lower levels count as warnings.
    auto& slot = error->level >= XML_ERR_ERROR ? capture->firstError_ : capture->firstWarning_;
    if (slot) return;
    LibxmlError recorded;
    recorded.code = error->code;
    recorded.line = error->line;
    // libxml2 reports the column in int2.
    recorded.column = error->int2;
    recorded.url = error->file ? error->file : "";
    recorded.sourceText = SourceLine(error);
    recorded.reason = TrimLineEnd(error->message ? error->message : "");
    slot = std::move(recorded);
}

std::optional<LibxmlError> LibxmlErrorCapture::First() const
{
    return firstError_ ? firstError_ : firstWarning_;
}

std::string LibxmlErrorCapture::Reason(const std::string& otherwise) const
{
    const auto first = First();
    return first && !first->reason.empty() ? first->reason : otherwise;
}

}  // namespace quorrin
