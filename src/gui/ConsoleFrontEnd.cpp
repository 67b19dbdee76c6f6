#include "gui/ConsoleFrontEnd.h"

#include <cstdio>

#include "app/FormView.h"
#include "app/TForm1.h"
#include "platform/Ansi.h"

namespace quorrin {

namespace {

void WriteLine(std::FILE* stream, const std::string& ansi)
{
    const std::string line = AnsiToUtf8(ansi);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// The memo and the boxes of the window, as lines of the standard streams.
class ConsoleView : public FormView {
public:
    void MemoLineAdded(const std::string& line) override { WriteLine(stdout, line); }
    bool KeepsMemoLines() const override { return false; }
    void ShowError(const std::string& message) override
    {
        errorShown_ = true;
        WriteLine(stderr, message);
    }
    void ShowMessage(const std::string& text) override { WriteLine(stderr, text); }

    bool ErrorShown() const { return errorShown_; }

private:
    bool errorShown_ = false;
};

}  // namespace

int RunConsole(const std::vector<std::string>& parameters)
{
    ConsoleView view;
    TForm1 form(&view);
    form.FormCreate(parameters);
    if (form.ExportDone) return kExportFinished;
    if (view.ErrorShown()) return kExportFailed;
    if (parameters.size() != 1 || form.PartnerName.empty()) return kWrongUsage;
    return kExportFailed;
}

}  // namespace quorrin
