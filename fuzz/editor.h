#pragma once

#include "fields.h"

#include <QByteArrayList>

#include <functional>
#include <map>
#include <random>

namespace tessellor::fuzz {

using Documents = QByteArrayList;
using Dice = std::minstd_rand;
/// libFuzzer's own changes to a string of bytes.
using ByteMutator = std::function<QByteArray(QByteArray)>;

template <class List>
const auto& anyOf(const List& list, Dice& dice) {
    return *std::next(std::begin(list), dice() % std::size(list));
}

/// Changes well-formed documents field by field, since a flipped byte would seldom get past the syntax.
///
/// An edit is one line with tabs between its words: a field's name; which of the fields of that name ("3", or "3+" for
/// that one and all after it); and `drop`, `double`, or `set` and a value.
class Editor {
public:
    explicit Editor(Documents documents);

    /// Of two edits that overlap, one is left out, as is any that does not `fit`.
    Documents apply(const QByteArrayList& edits) const;
    /// Whether the edit is well-formed and names a field of these documents.
    bool fits(const QByteArray& edit) const { return !splicesOf(edit).empty(); }
    /// Every name is equally likely, so a league's few settings get as much attention as its many players.
    QByteArray inventEdit(Dice& dice, const ByteMutator& mutateBytes) const;

private:
    struct Place {
        qsizetype document;
        Field field;
    };
    struct Splice {
        qsizetype document;
        Span span;
        QByteArray text;
    };

    std::vector<Splice> splicesOf(const QByteArray& edit) const;
    Splice dropping(const Place& place) const;
    QByteArray valueAt(const Place& place) const;
    QByteArray inventValue(const Place& place, Dice& dice, const ByteMutator& mutateBytes) const;

    Documents _documents;
    std::map<QByteArray, std::vector<Place>> _places; ///< By name.
};

} // namespace tessellor::fuzz
