#pragma once

#include <memory>

#include "xml/XPathQueries.h"
#include "xml/XmlTree.h"

namespace quorrin {

// The document that cursors derived from one another share. Loading replaces its tree for all
// of them; selections made earlier keep the tree they were made on.
class XmlDocument {
public:
    explicit XmlDocument(std::shared_ptr<XmlTree> tree) : tree_(std::move(tree)) {}

    const std::shared_ptr<XmlTree>& Tree() const { return tree_; }
    void ReplaceTree(std::shared_ptr<XmlTree> tree) { tree_ = std::move(tree); }
    XPathQueries& Queries() { return queries_; }

private:
    std::shared_ptr<XmlTree> tree_;
    XPathQueries queries_;
};

}  // namespace quorrin
