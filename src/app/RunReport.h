#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace quorrin {

class TForm1;

// What a run did, for monitoring: gathered while the run goes, written as JSON at its end.
// Texts are Windows-1252 like the rest of the run state.
struct RunReport {
    struct Delivery {
        std::string File;
        std::string Server;  // host[:port] and folder; never the password
        std::string User;
        std::string Status;  // the status text that opens the closing journal line
    };
    struct Mail {
        std::string To;
        std::string Subject;
        std::string Result;  // "sent", "not sent (trial)" or the error
    };

    DateTime Start;
    std::vector<Delivery> Deliveries;
    std::vector<Mail> Mails;
    std::vector<std::string> Warnings;
    std::string Error;  // the error that ended the run, "" when none did
};

// Writes the report of the form's run to nativePath (UTF-8 JSON), atomically: a reader sees the
// old file or the whole new one. Throws Error when it cannot be written.
void WriteRunReport(const TForm1& form, const std::string& nativePath, int exitCode);

}  // namespace quorrin
