#pragma once

#include <string>

#include "delivery/SmtpClient.h"

namespace quorrin {

class IniFile;
class TForm1;

// What the notification mail takes from its settings file: the server from [StrInfoLog], the
// switch and fallback recipients from [MAIL], the time-outs from [Options] TimeoutSMTP. Every text is Windows-1252 as stored.
struct MailSettings {
    // Authentication is off only when [MAIL] AuthType is exactly "none".
    SmtpServerSettings Server;
    std::string SendTO;
    std::string SendCC;
    std::string Subject;
    std::string From;
    std::string MailTO;     // [MAIL] TO: the recipients when SendTO is empty
    std::string BlindCopy;  // [MAIL] BCC: the supervisor's copy; empty sends none
};

// The settings file named after the executable with ".ini", in the folder where the program
// looks for its configuration file: for "quorrin" it is "Quorrin.ini", found without regard to
// letter case.
std::string MailSettingsPath(const TForm1& form);

// Reads the settings in the order the mail is composed. A Port that is not a whole number
// raises quorrin::Error "'<value>' is not a valid integer value".
MailSettings ReadMailSettings(const IniFile& ini);

}  // namespace quorrin
