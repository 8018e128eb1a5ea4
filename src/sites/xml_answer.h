#pragma once

#include "platform/xml.h"

#include <QByteArray>

#include <optional>
#include <type_traits>
#include <vector>

// What the parsers of the sites that answer in XML are made of. Each `read` turns one element into plain data.
namespace tessellor {

/// What `read` makes of the root; nothing for bytes that are not XML.
template <class Read>
auto readXml(const QByteArray& answer, Read read) -> std::optional<std::invoke_result_t<Read, const XmlNode&>> {
    const std::optional<XmlNode> root = parseXml(answer);
    return root ? std::optional(read(*root)) : std::nullopt;
}

template <class Read>
auto readAll(const std::vector<XmlNode>& elements, Read read) {
    std::vector<std::invoke_result_t<Read, const XmlNode&>> records;
    records.reserve(elements.size());
    for (const XmlNode& element : elements)
        records.push_back(read(element));
    return records;
}

} // namespace tessellor
