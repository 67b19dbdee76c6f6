/*
 * Turns the window's run state and its RunReport into an ordered JSON document and writes it.
 * Every text is converted from Windows-1252 to UTF-8, and the keys keep their insertion order. The
 * document is first written to a ".part" file beside the target, which is then renamed over it.
 */
#include "app/RunReport.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/TForm1.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

using nlohmann::ordered_json;

std::string Text(const std::string& ansi)
{
    return AnsiToUtf8(ansi);
}

std::string IsoTime(const DateTime& time)
{
    // Seconds precision with no time-zone suffix; the quotes around T make the formatter write it
    // literally.
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", time);
}

ordered_json Deliveries(const RunReport& report)
{
    ordered_json list = ordered_json::array();
    for (const auto& delivery : report.Deliveries)
        list.push_back({{"file", Text(delivery.File)},
                        {"server", Text(delivery.Server)},
                        {"user", Text(delivery.User)},
                        {"status", Text(delivery.Status)}});
    return list;
}

ordered_json Mails(const RunReport& report)
{
    ordered_json list = ordered_json::array();
    for (const auto& mail : report.Mails)
        list.push_back({{"to", Text(mail.To)},
                        {"subject", Text(mail.Subject)},
                        {"result", Text(mail.Result)}});
    return list;
}

ordered_json ReportDocument(const TForm1& form, int exitCode)
{
    const RunReport& report = form.Report;
    ordered_json warnings = ordered_json::array();
    for (const auto& warning : report.Warnings) warnings.push_back(Text(warning));
    // The partner falls back to PartnerKey, the lower-cased given name, when the name was not
    // accepted. "end" is taken at writing time, and an empty Error becomes JSON null.
    return {
        {"partner", Text(form.PartnerName.empty() ? form.PartnerKey : form.PartnerName)},
        {"dryRun", form.DryRun},
        {"start", IsoTime(report.Start)},
        {"end", IsoTime(Now())},
        {"exitCode", exitCode},
        {"exportDone", form.ExportDone},
        {"vehicles", form.Counters.VoCount},
        {"photos", {{"count", form.Counters.PhotoCount}, {"updates", form.Counters.PhotoUpdates}}},
        {"deliveries", Deliveries(report)},
        {"mails", Mails(report)},
        {"warnings", warnings},
        {"error", report.Error.empty() ? ordered_json(nullptr) : ordered_json(Text(report.Error))},
    };
}

}  // namespace

void WriteRunReport(const TForm1& form, const std::string& nativePath, int exitCode)
{
    const std::string partPath = nativePath + ".part";
    {
        std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
        // dump(2) indents by two spaces. The stream is flushed before it is checked, so a failed
        // write is caught here rather than lost in the destructor.
        out << ReportDocument(form, exitCode).dump(2) << '\n';
        out.flush();
        if (!out) throw Error("Cannot create file " + partPath + " " + std::strerror(errno));
    }
    // On failure, errno is saved before remove, which may change it, and the leftover .part file
    // is deleted.
    if (std::rename(partPath.c_str(), nativePath.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(partPath.c_str());
        throw Error("Cannot create file " + nativePath + " " + reason);
    }
}

}  // namespace quorrin
