/*
 * Builds an XML answer in memory by passing its calls on to a stream writer that appends to a byte
 * array. The constructor starts the document and opens the root, so what is added later lies below
 * it, and finish() ends the document and returns the bytes. Attributes have to be set before the
 * element gets text or a child.
 */
#pragma once

#include "platform/numbers.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <utility>

namespace tessellor::local {

/// Writes an XML answer whose data is mostly in attributes.
class XmlWriter {
public:
    struct Attribute {
        Attribute(const char* attributeName, QString text) : name(attributeName), value(std::move(text)) {}
        Attribute(const char* attributeName, const char* text) : Attribute(attributeName, QString(text)) {}
        Attribute(const char* attributeName, double number) : Attribute(attributeName, numberToText(number)) {}

        // Only the pointer is kept, so the text must outlive the attribute, as a string literal
        // does.
        const char* name;
        QString value;
    };

    using Attributes = std::initializer_list<Attribute>;

    explicit XmlWriter(const char* root, Attributes attributes = {}) {
        _writer.writeStartDocument();
        open(root, attributes);
    }

    void open(const char* name, Attributes attributes = {}) {
        _writer.writeStartElement(name);
        set(attributes);
    }
    /// For the element just opened.
    void set(Attributes attributes) {
        for (const Attribute& attribute : attributes)
            _writer.writeAttribute(attribute.name, attribute.value);
    }
    void close() { _writer.writeEndElement(); }
    void add(const char* name, Attributes attributes) {
        open(name, attributes);
        close();
    }
    void addText(const char* name, const QString& text) { _writer.writeTextElement(name, text); }
    void write(const QString& text) { _writer.writeCharacters(text); }

    /// Closes whatever is open.
    QByteArray finish() {
        _writer.writeEndDocument();
        return _bytes;
    }

private:
    // Declared before the writer, which holds its address and so has to be destroyed first.
    QByteArray _bytes;
    QXmlStreamWriter _writer{&_bytes};
};

} // namespace tessellor::local
