#pragma once

#include "xml/XMLCursor.h"

namespace quorrin {
class TForm1;
}  // namespace quorrin

namespace quorrin::gateway {

// Walks every photo link of the document in order. Every photo is brought in step with the
// photo server, whether or not its vehicle exists; the photo URL then goes into the vehicle's
// first empty IDPHOTO slot. The first photo of a VD that carries the Z mark (vMarque is its
// brand with a "Z") or a discount is stamped, and the stamped photo is the one published.
void TakeUpGatewayPhotoLinks(TForm1& form, const IXMLCursor& document);

}  // namespace quorrin::gateway
