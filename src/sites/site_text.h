#pragma once

#include <QString>
#include <QStringList>

// Small tools for the sites' answers, many of whose values are English phrases such as "Week 14".
namespace tessellor {

/// The `index`th piece of `text` cut at every `separator`; empty when there are fewer.
QString piece(const QString& text, const QString& separator, int index);

/// What stands between the first "(" and the next ")"; empty without a "(".
QString inParentheses(const QString& text);

QString replaceFirst(QString text, const QString& before, const QString& after = {});

/// A whole number kept between 0 and the most weeks, rounds or roster places that a league can have. Any other text
/// counts as 0.
int toCount(const QString& text);

/// What stands in a message where a secret stood.
inline constexpr auto SECRET_MASK = "XXXXX";
/// An answer may quote its request. This makes it fit to show, whichever way it writes the secrets.
QString masked(QString text, const QStringList& secrets);

} // namespace tessellor
