/*
 * Turns a document into a flat list of fields, each with the bytes it covers, without building a
 * tree. One cursor, `_at`, moves forward through the text, and the first character that is not
 * blank decides between JSON, XML and plain lines. JSON and XML are read by recursion, and a
 * container is added only once its end is known, so it comes after its children in the list.
 */
#include "fields.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tessellor::fuzz {
namespace {

/// Only finds where things are. It checks nothing, because it reads only what the stand-ins write.
class Scanner {
public:
    explicit Scanner(const QByteArray& document) : _text(document) {}

    std::vector<Field> scan() && {
        skipBlanks();
        if (isAt("{["))
            scanJson("", "json", _at);
        else if (isAt("<"))
            scanXmlContent("xml");
        else
            scanLines();
        return std::move(_fields);
    }

private:
    bool atEnd() const { return _at >= _text.size(); }
    bool isAt(const char* any) const { return !atEnd() && std::strchr(any, _text[_at]); }

    void skipBlanks() {
        while (isAt(" \t\r\n"))
            ++_at;
    }

    Span readUpTo(const char* any) {
        const qsizetype begin = _at;
        while (!atEnd() && !isAt(any))
            ++_at;
        return {begin, std::min(_at, _text.size())};
    }

    Span readJsonText() {
        const qsizetype begin = ++_at;
        // A backslash and the character behind it are passed as a pair, so the quote in `a\"b`
        // does not end the text.
        for (readUpTo("\"\\"); isAt("\\"); readUpTo("\"\\"))
            _at += 2;
        return {begin, _at++};
    }

    QByteArray readJsonKey() {
        const QByteArray key = readJsonText().of(_text);
        readUpTo(":");
        ++_at;
        // An empty key becomes "#" as well, since `all_of` holds for no letters.
        return std::ranges::all_of(key, [](uchar letter) { return std::isdigit(letter); }) ? "#" : key;
    }

    void scanJson(const QByteArray& parent, const QByteArray& key, qsizetype begin) {
        skipBlanks();
        const qsizetype valueBegin = _at;
        const QByteArray name = parent + '.' + key;
        if (isAt("\"")) {
            readJsonText();
        } else if (isAt("{[")) {
            const bool isObject = isAt("{");
            do {
                ++_at;
                skipBlanks();
                // `item` is taken before `readJsonKey` moves on, so the whole of a member includes
                // its key. In `{"team":[{"id":1}]}` the names are "json.team", "team.#" and
                // "team.#.id": an item passes on its full name, because "#" alone would say
                // nothing.
                if (const qsizetype item = _at; !isAt("}]"))
                    scanJson(key == "#" ? name : key, isObject ? readJsonKey() : "#", item);
                skipBlanks();
            } while (isAt(","));
            ++_at;
        } else {
            readUpTo(",}] \t\r\n");
        }
        _fields.push_back({name, {begin, _at}, {valueBegin, _at}, ",", true});
    }

    /// Up to the parent's end tag.
    void scanXmlContent(const QByteArray& parent) {
        for (readUpTo("<"); !atEnd() && _text.mid(_at, 2) != "</"; readUpTo("<")) {
            const qsizetype begin = _at++;
            if (!isAt("?!"))
                scanXmlElement(parent, begin);
        }
    }

    void scanXmlElement(const QByteArray& parent, qsizetype begin) {
        const QByteArray tag = readUpTo(" \t\r\n/>").of(_text);
        for (skipBlanks(); !atEnd() && !isAt("/>"); skipBlanks()) {
            const Span key = readUpTo("=");
            _at += 2;
            // The value ends at the same kind of quote that opened it. For `id="7"` the value is
            // bytes 4 to 5 and the whole 0 to 6.
            const Span value = readUpTo(_text[_at - 1] == '"' ? "\"" : "'");
            _fields.push_back({tag + '.' + key.of(_text), {key.begin, ++_at}, value, " "});
        }
        Span content{_at, _at};
        if (isAt(">")) {
            content.begin = ++_at;
            scanXmlContent(tag);
            content.end = _at;
        }
        readUpTo(">");
        _fields.push_back({parent + '.' + tag, {begin, ++_at}, content, ""});
    }

    void scanLines() {
        for (; !atEnd(); ++_at) {
            const qsizetype begin = _at;
            for (int column = 0;; ++column, ++_at) {
                // `QB,4=6` gives "line.0", "line.1" and "line.2", then "line" for the three
                // together.
                const Span value = readUpTo(",=\n");
                _fields.push_back({"line." + QByteArray::number(column), value, value, ","});
                if (!isAt(",="))
                    break;
            }
            _fields.push_back({"line", {begin, _at}, {begin, _at}, "\n"});
        }
    }

    const QByteArray& _text;
    qsizetype _at = 0;
    std::vector<Field> _fields;
};

} // namespace

std::vector<Field> fieldsOf(const QByteArray& document) {
    return Scanner(document).scan();
}

} // namespace tessellor::fuzz
