#include "server/mode_descriptor.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace tessellor::ModeDescriptor {

namespace {

enum Field { PRODUCT, SPORT, SITE, KIND, EDITION, FORMAT, FIELD_COUNT };

constexpr QChar SEPARATOR = u':';

struct KindRow {
    SlotKind kind;
    const char* text;
    Product product;
    const char* productText;
};

constexpr std::array KINDS{
    KindRow{SlotKind::Ordinary, "Ordinary", Product::Assistant, "Tessellor"},
    KindRow{SlotKind::MockDraft, "MockDraft", Product::Assistant, "Tessellor"},
    KindRow{SlotKind::Dynasty, "Dynasty", Product::Assistant, "Tessellor"},
    KindRow{SlotKind::TeamRating, "TeamRating", Product::TeamRating, "Scorvin"},
    KindRow{SlotKind::TradeEvaluation, "TradeEvaluation", Product::TradeEvaluation, "Verdexa"},
};

QString field(const QString& descriptor, Field index) {
    return isValid(descriptor) ? descriptor.section(SEPARATOR, index, index) : QString();
}

const KindRow& rowOf(const QString& descriptor) {
    const QString text = field(descriptor, KIND);
    const auto* row = std::ranges::find_if(
        KINDS, [&](const KindRow& each) { return text.compare(each.text, Qt::CaseInsensitive) == 0; });
    return row != KINDS.end() ? *row : KINDS.front();
}

} // namespace

QString make(SlotKind kind, const QString& siteCode) {
    const KindRow& row = *std::ranges::find(KINDS, kind, &KindRow::kind);
    return QStringList{row.productText, "NFL", siteCode, row.text, "Mobile", "1"}.join(SEPARATOR);
}

QString withSite(const QString& descriptor, const QString& siteCode) {
    if (!isValid(descriptor))
        return make(SlotKind::TeamRating, siteCode);
    QStringList fields = descriptor.split(SEPARATOR);
    fields[SITE] = siteCode;
    return fields.join(SEPARATOR);
}

bool isValid(const QString& descriptor) {
    return descriptor.count(SEPARATOR) + 1 >= FIELD_COUNT;
}

QString siteCode(const QString& descriptor) {
    return field(descriptor, SITE).toUpper();
}

SlotKind kind(const QString& descriptor) {
    return rowOf(descriptor).kind;
}

Product product(const QString& descriptor) {
    return rowOf(descriptor).product;
}

} // namespace tessellor::ModeDescriptor
