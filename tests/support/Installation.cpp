#include "support/Installation.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "support/ProgramRun.h"

namespace quorrin::test {

namespace {

constexpr const char* kFakeTime = "/usr/bin/faketime";
constexpr const char* kUnshare = "/usr/bin/unshare";

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

FileTree ReadFileTree(const std::filesystem::path& folder)
{
    FileTree files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = entry.path().lexically_relative(folder).generic_string();
        files[relative] = TempDir::Read(entry.path());
    }
    return files;
}

Installation::Installation()
{
    std::filesystem::create_directories(AppFolder());
    std::filesystem::create_directories(DataFolder());
    std::filesystem::create_directories(Windir() / "TEMP");
    std::filesystem::create_directories(Root() / "home");
    std::filesystem::copy_file(QUORRIN_EXE, AppFolder() / "quorrin");
}

std::filesystem::path Installation::DataFolder() const
{
    return DriveC() / "projects" / "krenna" / "data" / "Quorrin";
}

void Installation::WriteIni(const std::string& text)
{
    std::string ini = text;
    if (ini.find("${FTP}") != std::string::npos) ini = ReplaceEvery(ini, "${FTP}", Ftp().Host());
    ini = ReplaceEvery(ini, "${FTP_USER}", FtpServer::WriterUser);
    ini = ReplaceEvery(ini, "${FTP_PASSWORD}", FtpServer::Password);
    if (ini.find("${UNUSED_FTP}") != std::string::npos) {
        ini = ReplaceEvery(ini, "${UNUSED_FTP}", FtpServer::UnusedHost());
    }
    if (ini.find("${SMTP_PORT}") != std::string::npos)
        ini = ReplaceEvery(ini, "${SMTP_PORT}", std::to_string(Smtp().Port()));
    root_.Write("app/Quorrin.ini", ini);
}

void Installation::AddDocument(const std::string& fileName, const std::string& bytes)
{
    root_.Write((DataFolder() / fileName).lexically_relative(Root()).string(), bytes);
}

void Installation::CopyDocument(const std::filesystem::path& source, const std::string& fileName)
{
    AddDocument(fileName, TempDir::Read(source));
}

void Installation::AddFile(const std::string& relativePath, const std::string& bytes)
{
    root_.Write(relativePath, bytes);
}

FtpServer& Installation::Ftp()
{
    if (!ftp_) ftp_ = std::make_unique<FtpServer>(Root() / "ftp", ftpOptions_);
    return *ftp_;
}

SmtpServer& Installation::Smtp()
{
    if (!smtp_) smtp_ = std::make_unique<SmtpServer>(Root() / "smtp");
    return *smtp_;
}

std::string Installation::Journal(const std::string& partnerUpperCase) const
{
    // The program finds its folders without regard to case, so look the same way.
    const std::string wanted = UpperCase("Tessilon" + partnerUpperCase + ".log");
    for (const auto& entry : std::filesystem::directory_iterator(Windir() / "TEMP")) {
        if (UpperCase(entry.path().filename().string()) == wanted) {
            return TempDir::Read(entry.path());
        }
    }
    return "";
}

void Installation::SetEnvironment(const std::string& name, const std::string& value)
{
    environment_[name] = value;
}

bool Installation::CanFillUp()
{
    return RunProgram(kUnshare, {"-rm", "/bin/true"}).ExitCode == 0;
}

InstallationRun Installation::Run(const std::vector<std::string>& arguments)
{
    // "-f": the clock stands still at that time for the whole run, so every stamp is the same.
    // Time still passes on the monotonic clock, which network time-outs measure.
    std::vector<std::string> command = {"--exclude-monotonic", "-f", clock_,
                                        (AppFolder() / "quorrin").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string program = kFakeTime;
    if (!fullFolder_.empty()) {
        const std::string script = std::string(QUORRIN_SOURCE_DIR) + "/tests/support/full_disk.sh";
        command.insert(command.begin(), {"-rm", "/bin/sh", script, fullFolder_.string(), kFakeTime});
        program = kUnshare;
    }
    EnvironmentChanges environment = {
        {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"QT_QPA_PLATFORM", std::nullopt},
        {"QUORRIN_DRIVE_C", DriveC().string()},
        {"Windir", Windir().string()},
        {"TEMP", (Windir() / "TEMP").string()},
        {"HOME", (Root() / "home").string()},
        {"TZ", "UTC"},
        {"LC_ALL", "C"},
    };
    for (const auto& [name, value] : environment_) environment[name] = value;
    const ProgramResult result = RunProgram(program, command, environment);

    InstallationRun run;
    run.ExitCode = result.ExitCode;
    run.Memo = result.Out;
    run.Errors = result.Err;
    const auto partner = std::find_if(arguments.begin(), arguments.end(),
                                      [](const std::string& argument) { return !argument.starts_with("--"); });
    run.Journal = Journal(partner == arguments.end() ? "" : UpperCase(*partner));
    if (ftp_) run.Received = ReadFileTree(ftp_->Home());
    return run;
}

}  // namespace quorrin::test
