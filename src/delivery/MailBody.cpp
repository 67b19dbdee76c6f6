/*
 * Builds the notification body: the link goes as given into the anchor's href, between fixed texts
 * that each pass through Ansi.
 */
#include "delivery/MailBody.h"

#include "platform/Ansi.h"

namespace quorrin {

std::string NotificationBody(const std::string& link)
{
    return Ansi("<body>Bonjour,<br><br>ci-joint le lien vers le fichier de la ") + "<a href=\"" +
           link + "\"" + Ansi(">liste des véhicules au format CSV</a>") +
           Ansi(", <br><br>Merci d'avance<br><br>Sincères Salutations</body>");
}

}  // namespace quorrin
