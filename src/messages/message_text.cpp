#include "messages/message_text.h"

#include "league/services/global.h"
#include "platform/coerce.h"

#include <QRegularExpression>
#include <QUrl>

namespace tessellor {
namespace {

/// Calls `onText` for what lies between the matches and `onMatch` for each match, in order.
template <class OnText, class OnMatch>
void forEachPiece(const QString& text, const QRegularExpression& expression, OnText onText, OnMatch onMatch) {
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        onText(text.sliced(done, match.capturedStart() - done));
        onMatch(match);
        done = match.capturedEnd();
    }
    onText(text.sliced(done));
}

QString shaped(const QString& value, const QString& shape) {
    if (shape == u"lower")
        return value.toLower();
    if (shape == u"not")
        return toBool(value) ? " " : " not ";
    if (shape == u"s")
        return value.toDouble() == 1 ? "" : "s";
    return value;
}

bool endsSentence(const QString& text) {
    return text.endsWith('.') || text.endsWith('!') || text.endsWith('?');
}

} // namespace

MessageText fillPattern(std::string_view pattern, const QStringList& first, const QStringList& second) {
    static const QRegularExpression piece(
        R"((?<tag></?(?:BR|B|A)>)|\{(?:support|(?<list>[AB])(?<n>\d)(?::(?<shape>\w+))?)\})");

    MessageText message;
    bool followsValue = false;
    const auto addText = [&](const QString& text) {
        message.raw += text;
        message.html += text.toHtmlEscaped();
        message.plain += text;
    };
    // A value that brings its own stop keeps it, and the pattern's is left out.
    const auto addPatternText = [&](const QString& text) {
        const bool isStopAgain = followsValue && text.startsWith('.') && endsSentence(message.plain);
        addText(isStopAgain ? text.sliced(1) : text);
        followsValue = false;
    };
    const auto addTag = [&](const QString& tag) {
        message.raw += tag;
        message.html += tag == u"<A>" ? "<a href=\"#\">" : tag.toLower();
        message.plain += tag == u"<BR>" ? "\n" : "";
    };
    forEachPiece(QString::fromUtf8(pattern.data(), std::ssize(pattern)), piece, addPatternText, [&](const auto& match) {
        if (match.hasCaptured("tag")) {
            addTag(match.captured("tag"));
            followsValue = false;
        } else if (match.hasCaptured("list")) {
            const QStringList& values = match.captured("list") == u"A" ? first : second;
            addText(shaped(values.value(match.captured("n").toInt() - 1), match.captured("shape")));
            followsValue = true;
        } else {
            addText(Global::CUSTOMER_ISSUE_RECEIVE_EMAILID());
            followsValue = false;
        }
    });
    return message;
}

QString noticeToHtml(const QString& notice) {
    static const QRegularExpression allowed(R"(<br ?/?>|</?b>|</a>|<a href=["']https?://[^"'<>\s]+["']>)",
                                            QRegularExpression::CaseInsensitiveOption);
    QString html;
    forEachPiece(
        notice, allowed, [&](const QString& text) { html += text.toHtmlEscaped(); },
        [&](const auto& match) { html += match.captured(); });
    return html;
}

bool isEmailAddress(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})"));
    return pattern.match(text).hasMatch();
}

bool isWebAddress(const QString& text) {
    const QUrl url(text);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

} // namespace tessellor
