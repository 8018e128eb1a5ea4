#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tessellor {

/// An element of an XML document, which it keeps alive. A missing element is a null node that has no children,
/// attributes or text, so calls can be chained without checks in between. Names are compared without their
/// namespace prefix.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return !_node.empty(); }

    QString name() const;
    /// The text directly inside the element, trimmed, with entities resolved.
    QString text() const;
    /// The text at any depth inside the element, in document order, with entities resolved and the markup left out.
    QString wholeText() const;

    bool hasAttribute(const char* name) const { return !_node.attribute(name).empty(); }
    /// Empty when it is absent.
    QString attribute(const char* name) const;

    /// The first child of that name.
    XmlNode child(std::string_view name) const;
    /// The children of that name, or all children, in document order.
    std::vector<XmlNode> children(std::string_view name = {}) const;
    /// The elements of that name at any depth below this one, in document order.
    std::vector<XmlNode> descendants(std::string_view name) const;
    XmlNode parent() const;

private:
    friend std::optional<XmlNode> parseXml(const QByteArray& bytes, QString* error);

    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
        : _document(std::move(document)), _node(node) {}

    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node _node;
};

/// The root element; nothing when the bytes are not XML. The error quotes none of them. A web page does not count even
/// if it is well-formed: it comes from a proxy or a site under maintenance, and would read as an answer with nothing in
/// it.
std::optional<XmlNode> parseXml(const QByteArray& bytes, QString* error = nullptr);

} // namespace tessellor
