/*
 * Delivers a finished file to the partner's FTP server through the form's IdFTP2 and partner
 * edits. DeliverByFtp journals the connection parameters when debugging or without an ini. It then
 * either journals a trial, or connects if needed, uploads and disconnects unless told to keep the
 * connection. Each outcome becomes a status text, and every result is appended to the run report.
 */
#include "delivery/DeliverByFtp.h"

#include <exception>

#include "app/ConfigFlags.h"
#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"

namespace quorrin {

namespace {

// The journal is read by more people than the configuration file: the password never goes in.
void WriteConnectionParameters(TForm1& form)
{
    form.WriteJournal("param serveur pour :" + form.PartnerName + form.FtpDebugSuffix);
    form.WriteJournal("FTP  :" + form.paramServeur);
    form.WriteJournal("User :" + form.paramUser);
    form.WriteJournal("pwd  :********");
}

bool ConnectToPartner(TForm1& form)
{
    FtpClient& ftp = *form.IdFTP2;
    form.SetLabel1("Connexion " + form.PartnerName + " - on connection");
    try {
        ftp.Host = form.paramServeur;
        ftp.Username = form.paramUser;
        ftp.Password = form.paramPassword;
        ftp.Connect();
        if (!form.paramRepert.empty()) ftp.ChangeDir(form.paramRepert);
        return true;
    } catch (const std::exception&) {
        // A connection left in the login folder would take the next file to the wrong place.
        ftp.Disconnect();
        return false;
    }
}

bool Upload(TForm1& form, const std::string& filePath)
{
    form.SetLabel2(filePath + " - on transfer");
    try {
        // The local path is resolved to a native one, while the remote name is the bare file name,
        // so the file lands in the current server folder.
        form.IdFTP2->Put(ResolvePath(filePath), ExtractFileName(filePath));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Deliver(TForm1& form, const std::string& filePath, bool keepConnection)
{
    std::string status;
    // An open connection is reused, so with keepConnection several files share one login; each
    // later step runs only while status is still empty.
    if (!form.IdFTP2->Connected() && !ConnectToPartner(form)) status = FtpConnectionFailed;
    if (status.empty() && !Upload(form, filePath)) status = FtpTransferFailed;
    if (status.empty()) status = FtpTransferDone;
    // Runs whatever the status, so without keepConnection a failed upload also closes the
    // connection.
    if (!keepConnection) form.IdFTP2->Disconnect();
    return status;
}

std::string DeliverInTrial(TForm1& form, const std::string& filePath)
{
    form.WriteJournal("Essai : " + filePath + Ansi(" n'est pas envoyé à ") + form.paramServeur +
                      "/" + form.paramRepert);
    return FtpTransferTrial;
}

}  // namespace

bool DeliveryReached(const std::string& status)
{
    return status == FtpTransferDone || status == FtpTransferTrial;
}

std::string DeliverByFtp(TForm1& form, const std::string& filePath, bool keepConnection)
{
    // Without an ini the parameters are journaled as if the debug flag were on.
    if (!form.Ini || DebugFlagOn(*form.Ini)) WriteConnectionParameters(form);
    const std::string status =
        form.DryRun ? DeliverInTrial(form, filePath) : Deliver(form, filePath, keepConnection);
    form.Report.Deliveries.push_back(
        {filePath, form.paramServeur + "/" + form.paramRepert, form.paramUser, status});
    return status;
}

}  // namespace quorrin
