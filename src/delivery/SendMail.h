#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The notification mail telling a partner where to fetch a new feed file; the one place where
// a mail is composed, kept and sent. Settings come from the file named after the executable
// (MailSettings.h). A copy of the message is saved first, named after the moment
// ("yyyymmddhhnnss.eml"), in the folder VOMail of Windir's TEMP, beside "Mail.html"; the memo
// is cleared and left with "Fin de traitement : " + the third command-line parameter and, when
// [StrInfoLog] SendTO is set, "mail envoyé à : " + SendTO.
// A failure to reach the server or a refusal is journalled "ERROR: " + its message and the
// caller goes on; a Port that is not a whole number, or a copy that cannot be saved, raises
// quorrin::Error before anything is sent.
// link: the web address of the feed file; summary: appended to the subject after " - " unless
// empty. Windows-1252 texts.
void SendMail(TForm1& form, const std::string& link, const std::string& summary);

}  // namespace quorrin
