#pragma once

#include <QByteArray>

#include <vector>

namespace tessellor::fuzz {

/// The bytes of a document from `begin` up to `end`.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;

    QByteArray of(const QByteArray& document) const { return document.mid(begin, end - begin); }
};

/// A JSON member or element, an XML element or attribute, or a line or column of plain text.
struct Field {
    /// Its own name behind its parent's, as in "franchise.id". A list's items and keys that are numbers are "#".
    QByteArray name;
    Span whole;
    Span value;
    QByteArray separator; ///< What stands between it and a neighbour.
    bool isJson = false;  ///< A text needs quotes here.
};

/// The fields of a well-formed document, whichever of the three formats it has.
std::vector<Field> fieldsOf(const QByteArray& document);

} // namespace tessellor::fuzz
