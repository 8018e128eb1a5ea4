#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace tessellor {

/// A catalogue's text with the reporter's values filled in, in the three forms that its readers need.
struct MessageText {
    QString raw;   ///< The catalogue's markup around the values as they came. For reports and support requests.
    QString html;  ///< Safe to show: only the catalogue's own markup is markup.
    QString plain; ///< Without the catalogue's markup.

    bool isEmpty() const { return raw.isEmpty(); }
};

/// Fills a catalogue's pattern.
///
/// `{A1}`, `{A2}`... stand for the values of `first` and `{B1}`... for those of `second`; a missing value is nothing.
/// `{A1:lower}` is the value in lower case, `{A1:not}` is " " when the value is true and " not " when it is not, and
/// `{A1:s}` is "s" unless the value is the number 1, for the noun that counts it: "{A1} team{A1:s}".
/// A value that ends in a stop of its own takes the place of the stop that follows it in the pattern.
/// `{support}` is the support mailbox. The markup is `<BR>`, `<B>` and `<A>`, a link without an address of its own.
MessageText fillPattern(std::string_view pattern, const QStringList& first, const QStringList& second = {});

/// Escapes a text from the maker, except for its line breaks, bold type and links to web pages.
QString noticeToHtml(const QString& notice);

bool isEmailAddress(const QString& text);

/// Whether a text is an http or https address, and so fit to be handed to the browser.
bool isWebAddress(const QString& text);

} // namespace tessellor
