/*
 * Cuts values out of the sites' texts and masks secrets in them.
 */
#include "sites/site_text.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/encoding.h"

#include <QUrl>
#include <algorithm>

namespace tessellor {

QString piece(const QString& text, const QString& separator, int index) {
    return text.section(separator, index, index);
}

QString inParentheses(const QString& text) {
    // "Smith (QB) (IR)" gives "QB". Without a ")" the whole rest is returned.
    return text.section('(', 1).section(')', 0, 0);
}

QString replaceFirst(QString text, const QString& before, const QString& after) {
    if (const qsizetype at = text.indexOf(before); at >= 0)
        text.replace(at, before.size(), after);
    return text;
}

int toCount(const QString& text) {
    return std::clamp(toInt(text), 0, LeagueConfiguration::MAX_COUNT);
}

QString masked(QString text, const QStringList& secrets) {
    for (const QString& secret : secrets) {
        // The escaped forms come before the plain one: a secret "k&" also matches the start of
        // "k&amp;", and replacing it first would leave "amp;" behind.
        for (const QString& form : {percentEncoded(secret), lightlyPercentEncoded(secret), secret.toHtmlEscaped(),
                                    secret, QUrl::fromPercentEncoding(secret.toUtf8())}) {
            // An empty secret, such as a guest's session, would otherwise put the mask between all
            // characters.
            if (!form.isEmpty())
                text.replace(form, SECRET_MASK);
        }
    }
    return text;
}

} // namespace tessellor
