#include "delivery/SendMail.h"

#include <exception>

#include "app/TForm1.h"
#include "app/WorkingFolder.h"
#include "data/TextFiles.h"
#include "delivery/MailBody.h"
#include "delivery/MailMessage.h"
#include "delivery/MailSettings.h"
#include "delivery/SmtpClient.h"
#include "platform/Ansi.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Formats.h"
#include "platform/IniFile.h"

namespace quorrin {

namespace {

MailContent NotificationContent(const MailSettings& settings, const std::string& link,
                                const std::string& summary)
{
    MailContent content;
    content.From = settings.From;
    content.To = settings.SendTO.empty() ? settings.MailTO : settings.SendTO;
    if (!settings.SendTO.empty()) content.Cc = settings.SendCC;
    content.BlindCopy = settings.BlindCopy;
    content.Subject = summary.empty() ? settings.Subject : settings.Subject + " - " + summary;
    content.HtmlBody = NotificationBody(link);
    return content;
}

// The memo's lines as a text file, each line ending with CR LF. The memo was cleared at the
// start, so the file holds what was added since: nothing in an ordinary run.
void SaveMemoLines(const TForm1& form, const std::string& path)
{
    std::string text;
    for (const std::string& line : form.MemoLines) text += line + "\r\n";
    WriteTextToFile(path, text);
}

std::string ThirdParameter(const TForm1& form)
{
    return form.Parameters.size() >= 3 ? form.Parameters[2] : "";
}

// Sends the mail, or journals why it did not go: a trial run, or the server's error. Returns the
// result the run report keeps.
std::string SendOrSayWhy(TForm1& form, const MailSettings& settings, const MailContent& content,
                         const ComposedMail& mail)
{
    if (form.DryRun) {
        form.WriteJournal(Ansi("Essai : mail non envoyé à ") + content.To + " (" +
                          settings.Server.Host + ")");
        return "not sent (trial)";
    }
    try {
        SendBySmtp(settings.Server, {mail.Sender, mail.Recipients}, mail.Bytes);
        return "sent";
    } catch (const std::exception& error) {
        const std::string message = Utf8ToAnsi(error.what());
        form.WriteJournal("ERROR: " + message);
        return message;
    }
}

}  // namespace

void SendMail(TForm1& form, const std::string& link, const std::string& summary)
{
    const IniFile settingsFile(MailSettingsPath(form));
    form.MemoClear();
    const MailSettings settings = ReadMailSettings(settingsFile);
    const MailContent content = NotificationContent(settings, link, summary);
    const ComposedMail mail = ComposeMail(content);

    const std::string folder = WindowsSubfolder("\\TEMP\\VOMail");
    if (!DirectoryExists(folder)) CreateDir(folder);
    WriteTextToFile(folder + "\\" + FormatDateTime("yyyymmddhhnnss", Now()) + ".eml", mail.Bytes);
    SaveMemoLines(form, folder + "\\Mail.html");
    form.MemoClear();

    form.MemoAdd(Ansi("Fin de traitement : ") + ThirdParameter(form));
    if (!settings.SendTO.empty()) form.MemoAdd(Ansi("mail envoyé à : ") + settings.SendTO);

    form.Report.Mails.push_back(
        {content.To, content.Subject, SendOrSayWhy(form, settings, content, mail)});
}

}  // namespace quorrin
