#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/FtpServer.h"
#include "support/SmtpServer.h"
#include "support/TempDir.h"

namespace quorrin::test {

// Files below a folder: path relative to it ("largus/CLI001.csv") -> bytes, in name order.
using FileTree = std::map<std::string, std::string>;
FileTree ReadFileTree(const std::filesystem::path& folder);

// What one run of the program left behind.
struct InstallationRun {
    int ExitCode = -1;
    std::string Memo;      // standard output: the memo lines, UTF-8
    std::string Errors;    // standard error: the error box and message boxes, UTF-8
    std::string Journal;   // bytes of Windir\TEMP\Tessilon<PARTNER>.log, "" when there is none
    FileTree Received;     // every file that lies on the FTP server after the run
};

// A temporary Quorrin installation, laid out as on the dealer's machine:
//   app/quorrin + app/Quorrin.ini     a copy of the built executable with its configuration
//   c/                                drive C (QUORRIN_DRIVE_C), holding
//   c/projects/krenna/data/Quorrin/   the export data documents
//   win/ and win/TEMP/                the Windows folder (Windir; TEMP points at win/TEMP)
//   home/                             HOME, so that other drives map into the tree as well
//   ftp/                              home folder of the local FTP server, started on first use
//   smtp/                             what the local SMTP server received, started on first use
// Run() starts `quorrin <partner>` in console mode with the clock frozen by faketime, TZ=UTC and
// LC_ALL=C, so that stamps, dated names and the long time format ("hh:mm:ss") never vary; the
// monotonic clock keeps running, so that network time-outs still expire.
class Installation {
public:
    static constexpr const char* DefaultClock = "2026-12-08 20:33:12";

    Installation();

    const std::filesystem::path& Root() const { return root_.Path(); }
    std::filesystem::path AppFolder() const { return Root() / "app"; }
    std::filesystem::path DriveC() const { return Root() / "c"; }
    std::filesystem::path Windir() const { return Root() / "win"; }
    std::filesystem::path DataFolder() const;

    // Writes Quorrin.ini beside the executable, with these placeholders filled in:
    //   ${FTP}           "127.0.0.1:<port>" of the local FTP server (started here when needed)
    //   ${FTP_USER}      its user that may write; ${FTP_PASSWORD} that user's password
    //   ${UNUSED_FTP}    a "127.0.0.1:<port>" where nothing listens
    //   ${SMTP_PORT}     the port of the local SMTP server (started here when needed), whose
    //                    host is 127.0.0.1
    void WriteIni(const std::string& text);
    // Puts an export data document into the data folder, under the given file name.
    void AddDocument(const std::string& fileName, const std::string& bytes);
    void CopyDocument(const std::filesystem::path& source, const std::string& fileName);
    // Any other file, relative to the root ("c/projects/krenna/images/101/01/a.jpg").
    void AddFile(const std::string& relativePath, const std::string& bytes);

    // The local FTP server; its home is Root()/ftp. Started on first use, with the options set
    // before that.
    FtpServer& Ftp();
    // The local SMTP server (SmtpServer::Mode::Login). Started on first use.
    SmtpServer& Smtp();
    void SetFtpOptions(const FtpServer::Options& options) { ftpOptions_ = options; }

    void SetClock(const std::string& fakeTime) { clock_ = fakeTime; }

    // Sets an environment variable of the runs (TEMP, for one) over the installation's own.
    void SetEnvironment(const std::string& name, const std::string& value);
    // Runs the program with a full filesystem mounted on this folder (which must exist), so that
    // every write below it fails with "No space left on device" as on a full disk. It needs
    // user and mount namespaces, which CanFillUp() tells.
    void FillUp(const std::filesystem::path& folder) { fullFolder_ = folder; }
    static bool CanFillUp();

    // Runs `quorrin <arguments...>` and collects what it left. The journal read is that of the
    // first argument that is no "--" option, in upper case (the partner name), or Tessilon.log
    // without one.
    InstallationRun Run(const std::vector<std::string>& arguments);
    InstallationRun Run(const std::string& partner) { return Run(std::vector{partner}); }

    // The bytes of a journal file (partner "" for the file without suffix); "" when missing.
    std::string Journal(const std::string& partnerUpperCase) const;

private:
    TempDir root_;
    std::unique_ptr<FtpServer> ftp_;
    std::unique_ptr<SmtpServer> smtp_;
    FtpServer::Options ftpOptions_;
    std::string clock_ = DefaultClock;
    std::map<std::string, std::string> environment_;
    std::filesystem::path fullFolder_;
};

}  // namespace quorrin::test
