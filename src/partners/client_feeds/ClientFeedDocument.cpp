#include "partners/client_feeds/ClientFeedDocument.h"

#include "data/DocumentReload.h"
#include "partners/sitautopro/FeedElementCuts.h"
#include "platform/Ansi.h"

namespace quorrin::gateway {

namespace {

constexpr const char* kFeedDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\" ?>";

// The site table, then the fields only the procedure needs.
constexpr ElementCut kInternalElements[] = {
    {"InfosSRS", StartTag::WithAttributes}, {"CODECLIENT", StartTag::Plain},
    {"TypeVO", StartTag::Plain},            {"FlagExclusion", StartTag::Plain},
    {"idVO", StartTag::Plain},              {"InfoVille", StartTag::Plain},
    {"RefSite", StartTag::Plain},           {"RefExpo", StartTag::Plain},
    {"remise", StartTag::Plain}};

// An ANNONCE holding the vehicle's fields, made in a document of its own: made as a child of
// the CLIENT root, each would come with a cursor listing every advert made before it.
IXMLCursor Advert(const IXMLCursor& vehicle)
{
    const IXMLCursor advert = TXMLCursor::Create()->AppendChild("ANNONCE", "");
    advert->AppendXMLCursor(vehicle->Select("*"));
    return advert;
}

// The record sets dissolve into the CLIENT root: first what the coordinates set holds, then
// any other group but the site table, then the vehicles as adverts.
void FillClient(const IXMLCursor& client, const IXMLCursor& clientDocument)
{
    client->AppendXMLCursor(clientDocument->Select("/document/COORDONNEESS/node()"));
    client->AppendXMLCursor(clientDocument->Select(
        "/document/*[not(self::COORDONNEESS or self::DataVOS or self::InfosSRS)]"));
    for (const IXMLCursor node = clientDocument->Select("/document/DataVOS/node()"); !node->Eof();
         node->Next()) {
        if (node->NodeName() == "DataVO")
            client->AppendXMLCursor(Advert(node));
        else
            client->AppendXMLCursor(node->Select("."));
    }
}

}  // namespace

IXMLCursor BuildClientFeed(IXMLCursor clientDocument, const std::string& clientCode)
{
    IXMLCursor feed = TXMLCursor::Create();
    feed->LoadXML("<?xml version=\"1.0\"?><CLIENT/>");
    feed->SetAttribute("CODE", AnsiToUtf8(clientCode));
    FillClient(feed, clientDocument);
    clientDocument.reset();
    CutEachElement(feed, kInternalElements);
    RenameElements(feed, "LIBELLEVILLE", "VILLE");

    const std::string text = Utf8ToAnsi(feed->XML());
    ReloadDocument(feed, AnsiToUtf8(ReplaceAllNoCase(text, "<?xml version=\"1.0\"?>",
                                                     kFeedDeclaration)));
    return feed;
}

}  // namespace quorrin::gateway
