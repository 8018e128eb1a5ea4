/*
 * Edits recorded documents by short text commands and invents such commands for the fuzzer. The
 * constructor files the fields of the documents by name, and an edit names a field, which of its
 * places is meant, an action and perhaps a value, parted by tabs. To apply edits, each becomes
 * splices of the recorded text, which are sorted and copied through in one pass. Invented edits
 * have the same form and draw their values from the documents and from lists of edge cases.
 */
#include "editor.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace tessellor::fuzz {
namespace {

constexpr qsizetype LONGEST_VALUE = 400;

constexpr std::array EDGE_NUMBERS{"0",    "1",     "2",      "3",         "-1",         "-2",          "0.5",
                                  "13",   "16",    "17",     "18",        "33",         "64",          "255",
                                  "299",  "65536", "1e-320", "999999999", "2147483647", "-2147483648", "4294967296",
                                  "9e18", "1e308", "-1e308", "-999999999"};
constexpr std::array ODD_TEXTS{"",  " ", "NaN", "Infinity",     "-Infinity",
                               "-", ",", "%1",  "1-2147483647", "\xf0\x9f\x8f\x88"};
constexpr std::array ODD_JSON{"null", "true", "false", "[]", "{}", "[null]", "[[]]", "[{}]"};

/// Replaces one of the numbers in a text such as "0-99" or "1 point for every 25 yards".
QByteArray withEdgeNumber(QByteArray text, Dice& dice) {
    static const QRegularExpression NUMBER(R"(-?\d+(\.\d+)?)");
    std::vector<QRegularExpressionMatch> numbers;
    // Latin-1 makes one character of each byte, so the positions matched are also byte offsets in
    // `text`. A hyphen counts as a sign: "0-99" holds 0 and -99, and 255 in place of the second
    // gives "0255".
    for (const QRegularExpressionMatch& number : NUMBER.globalMatch(QString::fromLatin1(text)))
        numbers.push_back(number);
    if (numbers.empty())
        return anyOf(EDGE_NUMBERS, dice);
    const QRegularExpressionMatch& number = anyOf(numbers, dice);
    return text.replace(number.capturedStart(), number.capturedLength(), anyOf(EDGE_NUMBERS, dice));
}

} // namespace

Editor::Editor(Documents documents) : _documents(std::move(documents)) {
    // Places of a name stand in document order, then in the order of fieldsOf. An edit's index
    // counts through that list across all documents, so another order would change what stored
    // edits mean.
    for (qsizetype document = 0; document < _documents.size(); ++document) {
        for (const Field& field : fieldsOf(_documents[document]))
            _places[field.name].push_back({document, field});
    }
}

Documents Editor::apply(const QByteArrayList& edits) const {
    std::vector<Splice> splices;
    for (const QByteArray& edit : edits)
        std::ranges::move(splicesOf(edit), std::back_inserter(splices));
    // Stable, so that of two splices that begin at the same place the earlier edit comes first.
    std::ranges::stable_sort(splices, {}, [](const Splice& splice) { return splice.span.begin; });

    Documents edited = _documents;
    for (qsizetype document = 0; document < edited.size(); ++document) {
        QByteArray text;
        qsizetype copied = 0;
        for (const Splice& splice : splices) {
            // A splice that begins inside text already replaced is skipped: after one over 5 to 8,
            // one from 7 is dropped, but one from 8 still holds. Two doublings of a field
            // therefore both count.
            if (splice.document != document || splice.span.begin < copied)
                continue;
            // Offsets refer to the recorded text, never to the edited one, so no splice shifts
            // another.
            text += Span{copied, splice.span.begin}.of(_documents[document]) + splice.text;
            copied = splice.span.end;
        }
        edited[document] = text + _documents[document].mid(copied);
    }
    return edited;
}

std::vector<Editor::Splice> Editor::splicesOf(const QByteArray& edit) const {
    const QByteArrayList words = edit.split('\t');
    const auto named = _places.find(words.value(0));
    if (named == _places.end())
        return {};
    const QByteArray which = words.value(1);
    const QByteArray action = words.value(2);
    const bool isOpenEnded = which.endsWith('+');
    // With five places, "2+" means indexes 2, 3 and 4, while "2" means index 2 alone. A missing or
    // unreadable number counts as 0, and an index past the end gives no splices.
    const std::size_t first = which.chopped(isOpenEnded ? 1 : 0).toUInt();

    std::vector<Splice> splices;
    for (std::size_t index = first; index < named->second.size() && (isOpenEnded || index == first); ++index) {
        const Place& place = named->second[index];
        const auto& [document, field] = place;
        if (action == "set")
            splices.push_back({document, field.value, words.value(3)});
        else if (action == "drop")
            splices.push_back(dropping(place));
        else if (action == "double")
            splices.push_back(
                {document, {field.whole.end, field.whole.end}, field.separator + field.whole.of(_documents[document])});
    }
    return splices;
}

/// A separator goes with it: the one before, or for the first of a list the one after.
Editor::Splice Editor::dropping(const Place& place) const {
    const QByteArray& text = _documents[place.document];
    const QByteArray& separator = place.field.separator;
    Span span = place.field.whole;
    // In "a,b,c", dropping b takes ",b" and leaves "a,c", while dropping a takes "a," and leaves
    // "b,c". An empty separator leaves the span as it is.
    if (QByteArrayView(text).first(span.begin).endsWith(separator))
        span.begin -= separator.size();
    else if (text.mid(span.end, separator.size()) == separator)
        span.end += separator.size();
    return {place.document, span, {}};
}

QByteArray Editor::valueAt(const Place& place) const {
    const QByteArray value = place.field.value.of(_documents[place.document]);
    // A longer value is replaced by "0", not cut, which keeps invented edits short.
    return value.size() <= LONGEST_VALUE ? value : "0";
}

QByteArray Editor::inventEdit(Dice& dice, const ByteMutator& mutateBytes) const {
    const auto& [name, places] = anyOf(_places, dice);
    const bool isOpenEnded = places.size() > 1 && dice() % 3 == 0;
    // Half the draws are among the first three places. Of 100 places, those three get just over
    // half of all draws.
    const std::size_t index = dice() % (dice() % 2 ? places.size() : std::min<std::size_t>(places.size(), 3));
    const QByteArray where = name + '\t' + QByteArray::number(index) + (isOpenEnded ? "+\t" : "\t");
    switch (dice() % 8) {
    case 0: return where + "drop";
    case 1: return where + "double";
    // An input holds one edit a line, so a newline in the value would split this edit in two.
    default: return where + "set\t" + inventValue(places[index], dice, mutateBytes).replace('\n', ' ');
    }
}

QByteArray Editor::inventValue(const Place& place, Dice& dice, const ByteMutator& mutateBytes) const {
    const bool isJson = place.field.isJson;
    // A value is put in as it stands, so in JSON an odd text must bring its own quotes.
    const QByteArray quote = isJson ? "\"" : "";
    switch (dice() % 10) {
    case 0: return quote + anyOf(ODD_TEXTS, dice) + quote;
    case 1: return isJson ? anyOf(ODD_JSON, dice) : "";
    case 2: return mutateBytes(valueAt(place));
    // Draws the name first, so a name with one place is as likely as one with many. The value may
    // come from a field of quite another kind.
    case 3: return valueAt(anyOf(anyOf(_places, dice).second, dice));
    case 4: return valueAt(anyOf(_places.at(place.field.name), dice));
    default: return withEdgeNumber(valueAt(place), dice);
    }
}

} // namespace tessellor::fuzz
