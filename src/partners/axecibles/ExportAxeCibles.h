#pragma once

namespace quorrin {

class TForm1;

// AxeCibles feed: a quoted CSV file with stamped photos, archived and uploaded.
void ExportAxeCibles(TForm1& form);

}  // namespace quorrin
