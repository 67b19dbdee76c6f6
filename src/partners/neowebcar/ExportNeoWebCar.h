#pragma once

namespace quorrin {

class TForm1;

// NeoWebCar feed: a CSV file uploaded to the dealer's own server, announced by mail.
void ExportNeoWebCar(TForm1& form);

}  // namespace quorrin
