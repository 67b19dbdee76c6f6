/*
 * Reads [Options] TimeoutFTP, or its default, once and gives the same resulting timeouts to both
 * FTP clients of the window.
 */
#include "app/NetworkTimeoutSettings.h"

#include "app/Defaults.h"
#include "app/TForm1.h"
#include "delivery/FtpClient.h"
#include "delivery/NetworkTimeouts.h"
#include "platform/IniFile.h"

namespace quorrin {

void ApplyFtpTimeouts(TForm1& form)
{
    const NetworkTimeouts timeouts = TimeoutsFromSetting(
        form.Ini->ReadString("Options", "TimeoutFTP", defaults::options::TimeoutFTP));
    form.IdFTP1->Timeouts = timeouts;
    form.IdFTP2->Timeouts = timeouts;
}

}  // namespace quorrin
