/*
 * Builds client keys from a city and a type, and tests whether a whole item is in a ";"-separated
 * list.
 */
#include "partners/client_feeds/ClientKeys.h"

#include "platform/Ansi.h"

namespace quorrin::gateway {

std::string ClientKey(const std::string& city, const std::string& clientType)
{
    std::string key = AnsiUpperCase(city);
    if (clientType == "1") key += "-VO";
    if (clientType == "2") key += "-VD";
    return key;
}

std::string ClientType(const std::string& typeVO)
{
    // An empty TypeVO means the client takes every type.
    return typeVO.empty() ? "0" : typeVO;
}

bool ItemList::Contains(const std::string& item) const
{
    // The trailing ";" lets the last item match as well: ";A;B" becomes ";A;B;", which holds
    // ";B;".
    return (text_ + ";").find(";" + item + ";") != std::string::npos;
}

}  // namespace quorrin::gateway
