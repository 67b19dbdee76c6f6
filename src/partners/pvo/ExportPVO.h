#pragma once

namespace quorrin {

class TForm1;

// PVO feed: a tab-separated text file, archived and uploaded.
void ExportPVO(TForm1& form);

}  // namespace quorrin
