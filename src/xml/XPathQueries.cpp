#include "xml/XPathQueries.h"

#include <cstring>

#include "platform/Error.h"
#include "xml/KeyedQuery.h"
#include "xml/LibxmlErrors.h"
#include "xml/XmlTree.h"

namespace quorrin {

namespace {

// Enough for every path a run writes by hand; keyed paths built from values (one per record)
// are answered from the index and never compiled, unless their shape is unusual.
constexpr size_t kMaxCompiled = 512;

struct ObjectDeleter {
    void operator()(xmlXPathObjectPtr object) const { xmlXPathFreeObject(object); }
};

bool HasChildren(xmlNodePtr node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE;
}

xmlNodePtr FirstChildNamed(xmlNodePtr parent, const std::string& name)
{
    // A record has dozens of fields: most are told apart by their first letter.
    for (xmlNodePtr child = parent->children; child; child = child->next) {
        const auto* childName = reinterpret_cast<const char*>(child->name);
        if (child->type == XML_ELEMENT_NODE && child->ns == nullptr && childName[0] == name[0] &&
            std::strcmp(childName, name.c_str()) == 0)
            return child;
    }
    return nullptr;
}

}  // namespace

xmlXPathCompExprPtr XPathQueries::Compile(const std::string& xpath)
{
    const auto found = compiled_.find(xpath);
    if (found != compiled_.end()) return found->second.get();
    LibxmlErrorCapture errors;
    Compiled expression(xmlXPathCompile(reinterpret_cast<const xmlChar*>(xpath.c_str())));
    if (!expression) throw Error(errors.Reason("Invalid expression") + " in XPath \"" + xpath + "\"");
    if (compiled_.size() >= kMaxCompiled) compiled_.clear();
    return compiled_.emplace(xpath, std::move(expression)).first->second.get();
}

std::vector<xmlNodePtr> XPathQueries::Evaluate(xmlNodePtr context, const std::string& xpath)
{
    xmlXPathCompExprPtr expression = Compile(xpath);
    xmlXPathContextPtr evaluation = XmlTree::Of(context).XPathContext();
    evaluation->doc = context->doc;
    evaluation->node = context;
    LibxmlErrorCapture errors;
    std::unique_ptr<xmlXPathObject, ObjectDeleter> result(xmlXPathCompiledEval(expression, evaluation));
    if (!result) throw Error(errors.Reason("XPath evaluation failed") + " in XPath \"" + xpath + "\"");
    if (result->type != XPATH_NODESET)
        throw Error("Expression does not return a DOM node: \"" + xpath + "\"");
    std::vector<xmlNodePtr> nodes;
    if (const xmlNodeSetPtr set = result->nodesetval) {
        nodes.reserve(set->nodeNr);
        for (int i = 0; i < set->nodeNr; ++i)
            // Namespace nodes are copies that die with the result: never hand them out.
            if (set->nodeTab[i]->type != XML_NAMESPACE_DECL) nodes.push_back(set->nodeTab[i]);
    }
    return nodes;
}

std::vector<xmlNodePtr> XPathQueries::SelectNodes(xmlNodePtr context, const std::string& xpath)
{
    if (const auto keyed = ParseKeyedQuery(xpath))
        return XmlTree::Of(context).Keys().Find(context->doc, *keyed);
    return Evaluate(context, xpath);
}

xmlNodePtr XPathQueries::SelectFirst(xmlNodePtr context, const std::string& xpath)
{
    if (IsPlainName(xpath)) return HasChildren(context) ? FirstChildNamed(context, xpath) : nullptr;
    const auto nodes = SelectNodes(context, xpath);
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace quorrin
