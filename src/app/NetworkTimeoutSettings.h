#pragma once

namespace quorrin {

class TForm1;

// Gives the window's photo and partner FTP connections the limits of [Options] TimeoutFTP; they
// take them at their next connection.
void ApplyFtpTimeouts(TForm1& form);

}  // namespace quorrin
