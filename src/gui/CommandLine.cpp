/*
 * Splits argv into "--" options and parameters, converting parameters from UTF-8 to Windows-1252.
 * It also supplies the help text and the check for a display.
 */
#include "gui/CommandLine.h"

#include <string_view>

#include "platform/Ansi.h"
#include "platform/Environment.h"

namespace quorrin {

namespace {

constexpr std::string_view kReportOption = "--report=";

void TakeOption(CommandLine& line, std::string_view option)
{
    if (option == "--dry-run") {
        line.DryRun = true;
    } else if (option == "--help") {
        line.Help = true;
    } else if (option == "--version") {
        line.Version = true;
    } else if (option.substr(0, kReportOption.size()) == kReportOption &&
               option.size() > kReportOption.size()) {
        line.ReportPath = option.substr(kReportOption.size());
    } else if (line.UnknownOption.empty()) {
        line.UnknownOption = option;
    }
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv)
{
    CommandLine line;
    // argv[0], the program itself, is skipped.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A "--" argument counts as an option anywhere, even after parameters; a single dash such
        // as "-x" is a parameter.
        if (argument.substr(0, 2) == "--") {
            TakeOption(line, argument);
        } else {
            line.Parameters.push_back(Utf8ToAnsi(argument));
        }
    }
    return line;
}

std::string CommandLineHelp()
{
    return "Syntax : Quorrin \"option\"\n"
           "\n"
           "  option           the partner to export: ParuVendu, AutoScout24, SitAutoPro,\n"
           "                   TopAnnonces, LeBonCoin, InfoPress, AnnoncesJaunes, AutoReflex,\n"
           "                   LArgus, AxeCibles, NeoWebCar, Rad1, VPN or PVO (any letter case);\n"
           "                   without it the window waits for the operator's choice\n"
           "  --dry-run        build and write everything locally, send nothing (no upload,\n"
           "                   no photo transfer, no mail); the journal says what would have gone\n"
           "  --report=FILE    write a JSON report of the run to FILE, also when it fails\n"
           "  --help           this text\n"
           "  --version        the program's file version\n"
           "\n"
           "Without a display (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM) the program runs in\n"
           "console mode and exits with 0 when the export finished, 1 when it did not, 2 for a\n"
           "wrong command line.\n";
}

bool DisplayAvailable()
{
    // Any one of the three is enough; an empty value counts as not set.
    return !GetEnv("DISPLAY").empty() || !GetEnv("WAYLAND_DISPLAY").empty() ||
           !GetEnv("QT_QPA_PLATFORM").empty();
}

}  // namespace quorrin
