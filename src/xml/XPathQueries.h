#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <libxml/tree.h>
#include <libxml/xpath.h>

namespace quorrin {

// Evaluates the cursor's XPaths with a node as context. Compiled expressions are kept for
// reuse; keyed look-ups ("/a/b/record[field=value]") are answered from the tree's key index and
// a plain child name from the children, the two forms the partner loops use by the thousand.
// An invalid expression, or one that gives no node-set, throws Error with libxml2's report.
class XPathQueries {
public:
    XPathQueries() = default;
    XPathQueries(const XPathQueries&) = delete;
    XPathQueries& operator=(const XPathQueries&) = delete;

    // Every node selected, in document order.
    std::vector<xmlNodePtr> SelectNodes(xmlNodePtr context, const std::string& xpath);
    // The first node selected; nullptr when none.
    xmlNodePtr SelectFirst(xmlNodePtr context, const std::string& xpath);

private:
    struct CompiledDeleter {
        void operator()(xmlXPathCompExprPtr expression) const { xmlXPathFreeCompExpr(expression); }
    };
    using Compiled = std::unique_ptr<xmlXPathCompExpr, CompiledDeleter>;

    xmlXPathCompExprPtr Compile(const std::string& xpath);
    std::vector<xmlNodePtr> Evaluate(xmlNodePtr context, const std::string& xpath);

    std::unordered_map<std::string, Compiled> compiled_;
};

}  // namespace quorrin
