#include "platform/xml.h"

#include <sstream>

namespace tessellor {
namespace {

std::string_view localName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isElementNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || localName(node) == name);
}

} // namespace

QString XmlNode::name() const {
    const std::string_view name = localName(_node);
    return QString::fromUtf8(name.data(), std::ssize(name));
}

QString XmlNode::text() const {
    QString text;
    for (const pugi::xml_node piece : _node.children()) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            text += QString::fromUtf8(piece.value());
    }
    return text.trimmed();
}

QString XmlNode::wholeText() const {
    // The walk keeps its own stack, so that no nesting is too deep for it.
    struct Collector : pugi::xml_tree_walker {
        QByteArray text;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
                text += node.value();
            return true;
        }
    } collector;
    pugi::xml_node node = _node;
    node.traverse(collector);
    return QString::fromUtf8(collector.text);
}

QString XmlNode::attribute(const char* name) const {
    return QString::fromUtf8(_node.attribute(name).value());
}

XmlNode XmlNode::child(std::string_view name) const {
    return {_document, _node.find_child([&](pugi::xml_node node) { return isElementNamed(node, name); })};
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> found;
    for (const pugi::xml_node node : _node.children()) {
        if (isElementNamed(node, name))
            found.push_back({_document, node});
    }
    return found;
}

std::vector<XmlNode> XmlNode::descendants(std::string_view name) const {
    std::vector<XmlNode> found;
    // A search that never succeeds visits every node, and without recursion.
    _node.find_node([&](pugi::xml_node node) {
        if (isElementNamed(node, name))
            found.push_back({_document, node});
        return false;
    });
    return found;
}

XmlNode XmlNode::parent() const {
    const pugi::xml_node parent = _node.parent();
    return parent.type() == pugi::node_element ? XmlNode(_document, parent) : XmlNode();
}

std::optional<XmlNode> parseXml(const QByteArray& bytes, QString* error) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(bytes.constData(), bytes.size());
    if (!result) {
        if (error)
            *error = QString("%1 at position %2").arg(result.description(), QString::number(result.offset));
        return std::nullopt;
    }
    const pugi::xml_node root = document->document_element();
    if (qstricmp(root.name(), "html") == 0) {
        if (error)
            *error = "A web page in place of data";
        return std::nullopt;
    }
    return XmlNode(std::move(document), root);
}

} // namespace tessellor
