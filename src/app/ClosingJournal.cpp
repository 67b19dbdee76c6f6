#include "app/ClosingJournal.h"

#include "app/TForm1.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

void RestartJournal(TForm1& form)
{
    form.WriteJournal("");
}

void JournalUpdatedPhotos(TForm1& form)
{
    if (form.Counters.PhotoUpdates == 0) return;
    form.WriteJournal(Ansi("Nb Photos Mises à jour : ") + IntToStr(form.Counters.PhotoUpdates) +
                      " photos --- ");
}

void JournalTransferStart(TForm1& form, const std::string& whatIsSent)
{
    form.WriteJournal(Ansi("Début Transfert : ") + whatIsSent);
}

}  // namespace quorrin
