/*
 * Splits an account string at each colon and joins it again, so that an untouched string comes
 * back unchanged.
 */
#include "sites/account_string.h"

namespace tessellor {

namespace {
constexpr QChar SEPARATOR = u':';
}

AccountString::AccountString(const QString& text) : _fields(text.split(SEPARATOR)) {}

QString AccountString::value(int index) const {
    const QString text = field(index);
    return text == "null" ? QString() : text;
}

// Of "a:b:c", index 1 gives "b:c"; an index past the end gives an empty string.
QString AccountString::rest(int index) const {
    return _fields.mid(index).join(SEPARATOR);
}

void AccountString::setField(int index, const QString& text) {
    if (index >= _fields.size())
        _fields.resize(index + 1);
    _fields[index] = text;
}

} // namespace tessellor
