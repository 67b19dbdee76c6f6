#include "app/FolderGuard.h"

#include <filesystem>

#include "app/RunJournal.h"
#include "app/TForm1.h"
#include "app/WorkingFolder.h"
#include "platform/Ansi.h"
#include "platform/Environment.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

namespace fs = std::filesystem;

// Absolute, with "." and ".." and links folded, so that "\TEMP\.." or a link cannot hide a folder.
fs::path Canonical(const std::string& windowsOrNativePath)
{
    fs::path path = fs::absolute(ResolvePath(windowsOrNativePath));
    std::error_code ignored;
    const fs::path canonical = fs::weakly_canonical(path, ignored);
    return (canonical.empty() ? path : canonical).lexically_normal();
}

bool SameFolder(const fs::path& a, const fs::path& b)
{
    return a.lexically_relative(b) == "." || a == b;
}

// True when folder is inside, or is, ancestor.
bool Contains(const fs::path& ancestor, const fs::path& folder)
{
    const fs::path relative = folder.lexically_relative(ancestor);
    return !relative.empty() && *relative.begin() != "..";
}

bool IsRoot(const fs::path& folder)
{
    if (folder == folder.root_path()) return true;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        if (SameFolder(folder, Canonical(std::string(1, drive) + ":\\"))) return true;
    }
    return false;
}

}  // namespace

std::string FolderClearRefusal(const TForm1& form, const std::string& folder)
{
    if (folder.empty()) return "aucun dossier n'est indiqué";
    const fs::path target = Canonical(folder);
    if (IsRoot(target)) return "c'est une racine";
    const std::string home = GetEnv("HOME");
    if (!home.empty() && Contains(target, Canonical(home))) return "il contient le dossier personnel";
    const struct {
        std::string path;
        const char* reason;
    } kept[] = {
        {GetEnv("Windir"), "il contient le dossier Windows"},
        {ExtractFileDir(JournalFilePath(form.PartnerName)), "il contient les journaux"},
        {WorkingFolder(), "il contient le dossier de travail"},
        {form.ProgramFolder, "il contient le programme"},
    };
    for (const auto& folderKept : kept) {
        if (!folderKept.path.empty() && Contains(target, Canonical(folderKept.path)))
            return folderKept.reason;
    }
    return "";
}

void ClearPartnerFolder(TForm1& form, const std::string& settingName, const std::string& folder)
{
    const std::string refusal = FolderClearRefusal(form, folder);
    if (!refusal.empty()) {
        throw Error(AnsiToUtf8(Ansi("Dossier de travail refusé : ") + settingName + " = \"" +
                               folder + "\" (" + Ansi(refusal) + ")" +
                               Ansi(", rien n'a été supprimé")));
    }
    ClearFolder(folder);
}

}  // namespace quorrin
