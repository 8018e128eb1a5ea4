#include "league/calendar/timezones.h"
#include "league/services/global.h"

#include <QByteArray>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessellor {

namespace {

constexpr std::array<char16_t, 24> SPECIAL_CHARACTERS{0x0084, 0x0098, 0x00A2, 0x00A9, 0x00AE, 0x00BA, 0x00C2, 0x00E2,
                                                      0x2122, 0x263A, 0xE010, 0xD83C, 0xDFC8, 0xDFC6, 0xD83D, 0xDCA6,
                                                      0xDFE0, 0xDD25, 0xDCAA, 0x2764, 0xFE0F, 0xDF4C, 0xD83E, 0xDD83};

constexpr QStringView CREDENTIALS_SEPARATOR = u"::";

/// Some 30,000 years: what lies beyond is no date.
constexpr double LATEST_EPOCH_SECONDS = 1e12;

bool isSpecial(QChar unit) {
    return std::ranges::find(SPECIAL_CHARACTERS, unit.unicode()) != SPECIAL_CHARACTERS.end();
}

/// A run of `width` equal pattern letters, written out.
QString dateField(const QDateTime& date, QChar letter, qsizetype width) {
    const auto padded = [&](int number) { return QString::number(number).rightJustified(width, '0'); };
    const int hour = date.time().hour();
    switch (letter.unicode()) {
    case 'Y': return padded(width <= 2 ? date.date().year() % 100 : date.date().year());
    case 'M': return padded(date.date().month());
    case 'D': return padded(date.date().day());
    case 'H': return padded(hour == 0 ? 24 : hour);
    case 'L': return padded(hour % 12 == 0 ? 12 : hour % 12);
    case 'N': return padded(date.time().minute());
    case 'A': return hour < 12 ? "AM" : "PM";
    default: return {width, letter};
    }
}

} // namespace

QString Global::encodeEscapeCharacter(QString text) {
    return text.replace("'", "''");
}

QString Global::decodeEscapeCharacter(QString text) {
    return text.replace("''", "'");
}

QString Global::encodeJSONEscapeCharacter(const QString& text) {
    QString escaped;
    for (const QChar unit : text) {
        if (unit < ' ')
            escaped += "\\u" + QString::number(unit.unicode(), 16).rightJustified(4, '0');
        else if (unit == '"' || unit == '\\')
            escaped.append('\\').append(unit);
        else
            escaped += unit;
    }
    return escaped;
}

QString Global::removeSpcialCharacters(const QString& text) {
    QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty())
        return {};
    QString kept;
    while (!rest.isEmpty()) {
        // Half an emoji is not valid text, so a surrogate pair goes or stays as one.
        const bool isPair = rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate();
        const QStringView character = rest.first(isPair ? 2 : 1);
        if (std::ranges::none_of(character, isSpecial))
            kept += character;
        rest = rest.sliced(character.size());
    }
    return kept.isEmpty() ? "_" : kept;
}

QDateTime Global::parseEPOCHTime(double seconds) {
    if (std::isnan(seconds) || std::abs(seconds) > LATEST_EPOCH_SECONDS)
        return {};
    return Timezones::instance().timezone().getCurrentDateTime(static_cast<qint64>(seconds * 1000));
}

QString Global::formatDate(const QDateTime& date, const QString& pattern) {
    if (!date.isValid())
        return {};
    QString text;
    for (auto run = pattern.begin(); run != pattern.end();) {
        const auto end = std::find_if(run, pattern.end(), [&](QChar letter) { return letter != *run; });
        text += dateField(date, *run, end - run);
        run = end;
    }
    return text;
}

QString Global::encodeCredentials(const QString& user, const QString& password) {
    return QString::fromLatin1((user + CREDENTIALS_SEPARATOR.toString() + password).toUtf8().toBase64());
}

Credentials Global::decodeCredentials(const QString& encoded) {
    const QString text = QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
    const qsizetype separator = text.indexOf(CREDENTIALS_SEPARATOR);
    if (separator < 0)
        return {text, {}};
    return {text.first(separator), text.sliced(separator + CREDENTIALS_SEPARATOR.size())};
}

} // namespace tessellor
