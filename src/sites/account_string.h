#pragma once

#include <QString>
#include <QStringList>

namespace tessellor {

/// What a league slot remembers of its league, as `League::accountNum` holds it: fields joined by ":", whose meaning
/// depends on the site. It can hold sessions and credentials, so it goes into no log or message.
class AccountString {
public:
    explicit AccountString(const QString& text);

    /// Counts from 0. A missing field is empty.
    QString field(int index) const { return _fields.value(index); }
    /// The same, except that "null", which stored slots hold for a value they never had, is empty too.
    QString value(int index) const;
    /// This field and all later ones, for a last field that may itself contain ":".
    QString rest(int index) const;

    /// Adds empty fields as far as needed.
    void setField(int index, const QString& text);
    QString toString() const { return rest(0); }

private:
    QStringList _fields;
};

} // namespace tessellor
