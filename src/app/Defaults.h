#pragma once

// Built-in values of every Quorrin.ini key, used when the file or the key is missing.
// The dealer's real servers, accounts and addresses are not part of the program: the values
// that designate them are fictitious placeholders under the reserved ".invalid" domain, so that
// an installation without its configuration file can never reach anybody's machine.
// Every value is ASCII (Windows-1252 as it stands) except where a comment says otherwise.

namespace quorrin::defaults {

// [Options]
namespace options {
inline constexpr const char* PathImages = "c:\\projects\\krenna\\images";
inline constexpr const char* URLImages = "http://www.marnoth.invalid/marnoth";
inline constexpr const char* FiligraneListExport = ";leboncoin;autoscout24;axecibles;";
inline constexpr const char* SiteListExport = ";all;zerer;zidarav;";
inline constexpr const char* Debug = "1";
// Seconds a run waits for another run of the same installation to end.
inline constexpr const char* LockWait = "600";
}  // namespace options

// [Options] network time-out in seconds: how long a server may stay silent or a transfer stall
// (connecting gets half of it).
namespace options {
inline constexpr const char* TimeoutFTP = "60";
}  // namespace options

// [Options] the same limit for the notification mail's SMTP session.
namespace options {
inline constexpr const char* TimeoutSMTP = "60";
}  // namespace options

// [Marnoth]: the photo-hosting server.
namespace marnoth {
inline constexpr const char* ServeurFTP = "ftp.marnoth.invalid";
inline constexpr const char* User = "photos.marnoth@accounts.invalid";
inline constexpr const char* PassWord = "Q7rtwMbK";
inline constexpr const char* PathFTP = "www/marnoth";
// The NeoWebCar and AxeCibles procedures reach the same server by its host name and a short
// form of the account.
inline constexpr const char* ServeurFTPHostName = "www.marnoth.invalid";
inline constexpr const char* UserShort = "photos@accounts.invalid";
}  // namespace marnoth

// Keys every partner section shares.
namespace partner {
inline constexpr const char* PathFTP = "";
inline constexpr const char* TestFTPMarnoth = "0";
}  // namespace partner

// [PARUVENDU], [AUTOREFLEX] and [LARGUS]: the ParuVendu gateway.
namespace paruvendu {
inline constexpr const char* ServeurFTP = "ftp.paruvendu-gateway.invalid";
inline constexpr const char* User = "sorbane@paruvendu-gateway.invalid";
inline constexpr const char* PassWord = "wopprelTk3";
inline constexpr const char* FlgInfoEquip = "0";
}  // namespace paruvendu

namespace largus {
inline constexpr const char* PathTemp = "\\Temp\\Argus";
}  // namespace largus

// [AUTOSCOUT24] and [VPN]: delivered to the photo server's address by default.
namespace autoscout24 {
inline constexpr const char* ServeurFTP = marnoth::ServeurFTP;
inline constexpr const char* User = "upload.sorbane@autoscout24.invalid";
inline constexpr const char* PassWord = "8m27h4qq";
inline constexpr const char* PathTemp = "\\Temp\\AS24";
// The dealer's ten-digit customer number at AutoScout24.
inline constexpr const char* idClient = "0000000000";
}  // namespace autoscout24

// [TOPANNONCES]
namespace topannonces {
inline constexpr const char* ServeurFTP = "ftp.topannonces.invalid";
inline constexpr const char* User = "sorbane@topannonces.invalid";
inline constexpr const char* PassWord = "qelvark2007";
// The dealer's customer number at TopAnnonces.
inline constexpr const char* CodeClient = "000000";
}  // namespace topannonces

// [NEOWEBCAR] and [AXECIBLES]: by default the feed goes to the photo server itself.
namespace neowebcar {
inline constexpr const char* ServeurFTP = marnoth::ServeurFTPHostName;
inline constexpr const char* User = marnoth::UserShort;
inline constexpr const char* PassWord = "Q7rtwMbK";
inline constexpr const char* PathFTP = "www/sorbane/export";
inline constexpr const char* idClient = "TestExportNWC";
inline constexpr const char* TestSend = "1";
}  // namespace neowebcar

namespace axecibles {
inline constexpr const char* ServeurFTP = marnoth::ServeurFTPHostName;
inline constexpr const char* User = marnoth::UserShort;
inline constexpr const char* PassWord = "Q7rtwMbK";
inline constexpr const char* PathFTP = "www/sorbane/export";
}  // namespace axecibles

// [PVO]
namespace pvo {
inline constexpr const char* ServeurFTP = marnoth::ServeurFTP;
inline constexpr const char* User = marnoth::User;
inline constexpr const char* PassWord = "Q7rtwMbK";
inline constexpr const char* idClient = "Tarvelo";
}  // namespace pvo

// [RAD1] and [INFOPRESS]
namespace infopress {
inline constexpr const char* ServeurFTP = marnoth::ServeurFTP;
inline constexpr const char* User = "";
inline constexpr const char* PassWord = "";
}  // namespace infopress

// [RAD1]: the fixed parts of the Rad1 account password (one letter; four digits and three
// capitals), placeholders that an installation replaces with the ones Rad1 gave the dealer.
namespace rad1 {
inline constexpr const char* PasswordPrefix = "X";
inline constexpr const char* PasswordSuffix = "0000XXX";
}  // namespace rad1

// [ANNONCESJAUNES]
namespace annoncesjaunes {
inline constexpr const char* ServeurFTP = marnoth::ServeurFTP;
inline constexpr const char* User = "xxx";
inline constexpr const char* PassWord = "qzv";
// The dealer's six-digit customer number at AnnoncesJaunes.
inline constexpr const char* idClient = "000000";
}  // namespace annoncesjaunes

// [SITAUTOPRO-<CODECLIENT>] and [LEBONCOIN-<CODECLIENT>]: the Ubiflow gateway. FileResult and
// FileResultZip default to the client code + ".xml" / ".zip".
namespace clientfeeds {
inline constexpr const char* ServeurFTP = "ftp.ubiflow-gateway.invalid";
inline constexpr const char* User = "sorbane@ubiflow-gateway.invalid";
inline constexpr const char* PassWord = "374p9w2c";
inline constexpr const char* PathFTP = "";
inline constexpr const char* FileResultExtension = ".xml";
inline constexpr const char* FileResultZipExtension = ".zip";
inline constexpr const char* InfoVille = "";
}  // namespace clientfeeds

// [StrInfoLog] and [MAIL]: the NeoWebCar notification mail.
namespace mail {
inline constexpr const char* Host = "smtp.tessilon.invalid";
inline constexpr const char* Port = "25";
inline constexpr const char* Username = "export@tessilon.invalid";
inline constexpr const char* Password = "pKdWTRa3";
inline constexpr const char* SendTO = "contact@neowebcar.invalid";
inline constexpr const char* SendCC = "marketing@sorbane.invalid";
// UTF-8 like every French literal of the source: read sites pass it through Ansi().
inline constexpr const char* SubjectUtf8 = "NeoWebCar : fichier pour mise à jour";
inline constexpr const char* From = "marketing@sorbane.invalid";
inline constexpr const char* AuthType = "";
inline constexpr const char* TO = "supervision@sorbane.invalid";
// [MAIL] BCC: every notification is copied to the supervisor, in the envelope only; an
// installation names its own supervisor, and an empty value sends no copy.
inline constexpr const char* Bcc = "supervision-copie@sorbane.invalid";
// [NEOWEBCAR] URLExport: web address of the dealer's export folder; the mail links the feed's
// file name below it.
inline constexpr const char* ExportFolderUrl = "http://www.marnoth.invalid/sorbane/export/";
}  // namespace mail

}  // namespace quorrin::defaults
