#include "messages/catalogue.h"

#include "messages/catalogue_rows.h"

#include <algorithm>

namespace tessellor {
namespace {

using catalogue::Row;

/// `entry` is one ID or a range of them.
bool covers(QStringView entry, QStringView id) {
    const qsizetype dots = entry.indexOf(u"..");
    if (dots < 0)
        return entry == id;
    // The numbers have the same length, so the IDs of a range compare as texts.
    const QStringView first = entry.first(dots);
    const QStringView lastNumber = entry.sliced(dots + 2);
    const QString last = first.chopped(lastNumber.size()).toString().append(lastNumber);
    return id.size() == first.size() && first <= id && id <= last;
}

const Row* findRow(std::span<const Row> table, const QString& id) {
    const auto found = std::ranges::find_if(table, [&](const Row& row) {
        const QStringList entries = QString::fromUtf8(row.ids.data(), std::ssize(row.ids)).split(' ');
        return std::ranges::any_of(entries, [&](const QString& entry) { return covers(entry, id); });
    });
    return found == table.end() ? nullptr : &*found;
}

Message lookUp(std::initializer_list<std::span<const Row>> tables, const QString& id, const QStringList& first,
               const QStringList& second) {
    for (const auto table : tables) {
        if (const Row* row = findRow(table, id))
            return {fillPattern(row->description, first, second), fillPattern(row->action, first, second)};
    }
    return {};
}

/// "A", "A and B", "A, B and C".
QString namesInWords(const QStringList& names) {
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(", ") + " and " + names.last();
}

} // namespace

Message ErrorMessages::getMsg(const QString& id, const QStringList& params, const QStringList& actionParams) {
    using namespace catalogue;
    return lookUp({setupErrors(), calculationErrors(), serverErrors(), siteErrors()}, id, params, actionParams);
}

Message WarningMessages::getMsg(const QString& id, const QStringList& params, const QStringList& actionParams) {
    return lookUp({catalogue::warnings()}, id, params, actionParams);
}

MessageText InfoMessages::getMsg(const QString& id, const QStringList& params) {
    // The release notice gets one value for each provider, and its verb has to agree with them.
    const QStringList values =
        id == u"PU-001" ? QStringList{namesInWords(params), params.size() > 1 ? "have" : "has"} : params;
    MessageText text = lookUp({catalogue::information()}, id, values, {}).description;
    if (id == u"AP-003")
        text.html = noticeToHtml(text.raw);
    return text;
}

} // namespace tessellor
