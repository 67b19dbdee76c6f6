#pragma once

#include <string>

namespace quorrin {

class TForm1;

// The journal lines that close a partner export. From the restart on, the journal file holds
// only the run's outcome; the memo keeps every line.

// An empty journal line: the journal file starts afresh.
void RestartJournal(TForm1& form);

// "Nb Photos Mises à jour : " + PhotoUpdates + " photos --- ", only when a photo was updated.
void JournalUpdatedPhotos(TForm1& form);

// "Début Transfert : " + what is about to be sent (Windows-1252; some partners add counts).
void JournalTransferStart(TForm1& form, const std::string& whatIsSent);

}  // namespace quorrin
