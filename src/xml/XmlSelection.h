#pragma once

#include <memory>
#include <vector>

#include <libxml/tree.h>

#include "xml/XmlTree.h"

namespace quorrin {

// The nodes a cursor walks: a snapshot taken when the selection was made, holding the tree so
// that every listed node, even one removed from the document since, stays valid.
struct XmlSelection {
    std::shared_ptr<XmlTree> tree;
    std::vector<xmlNodePtr> nodes;

    static std::shared_ptr<const XmlSelection> Of(XmlTree& tree, std::vector<xmlNodePtr> nodes)
    {
        tree.Expose(nodes);
        return std::make_shared<const XmlSelection>(XmlSelection{tree.shared_from_this(), std::move(nodes)});
    }
};

}  // namespace quorrin
