/*
 * Turns a fuzzer's input into a run of a scenario on edited documents. The first line of an input
 * names the scenario and each further line is one edit, which the scenario's Editor applies to the
 * documents it recorded. Mutation works on whole lines, so that a new input still names a scenario
 * and holds edits that fit it.
 */
#include "target.h"

#include <algorithm>

namespace tessellor::fuzz {
namespace {

/// A run is dear, so it tries several edits at once; with too many, one of them would end nearly every run early.
constexpr int MOST_NEW_EDITS = 4;
constexpr qsizetype MOST_EDITS = 10;

QByteArrayList linesOf(const QByteArray& input) {
    QByteArrayList lines = input.split('\n');
    // "name\n" gives one line, not two. An empty input keeps its one empty line, so callers can
    // take the first.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void EditingTarget::add(const QByteArray& name, std::unique_ptr<Scenario> scenario) {
    _scenarios[name] = std::move(scenario);
}

const Editor& EditingTarget::editorOf(const QByteArray& scenario) {
    // Records a scenario once, at its first use. The name must be a known one, which callers check
    // first.
    if (!_editors.contains(scenario))
        _editors.emplace(scenario, _scenarios.at(scenario)->record());
    return _editors.at(scenario);
}

QByteArrayList EditingTarget::seeds() {
    QByteArrayList names;
    for (const auto& entry : _scenarios)
        names.append(entry.first + '\n');
    return names;
}

bool EditingTarget::run(const QByteArray& input) {
    QByteArrayList edits = linesOf(input);
    const QByteArray name = edits.takeFirst();
    return _scenarios.contains(name) && _scenarios.at(name)->play(editorOf(name).apply(edits));
}

QByteArray EditingTarget::mutate(const QByteArray& input, Dice& dice, const ByteMutator& mutateBytes) {
    QByteArrayList edits = linesOf(input);
    QByteArray name = edits.takeFirst();
    if (!_scenarios.contains(name) || dice() % 8 == 0)
        name = anyOf(_scenarios, dice).first;

    const Editor& editor = editorOf(name);
    // Keeps 0 to 6 old edits, and 0 to 4 new ones follow, so at most 10 remain. The shuffle makes
    // the kept ones a random choice.
    const auto keep = static_cast<qsizetype>(dice() % (MOST_EDITS - MOST_NEW_EDITS + 1));
    edits.removeIf([&](const QByteArray& edit) { return !editor.fits(edit); });
    std::ranges::shuffle(edits, dice);
    edits = edits.mid(0, keep);
    for (auto count = dice() % (MOST_NEW_EDITS + 1); count > 0; --count)
        edits.append(editor.inventEdit(dice, mutateBytes));
    edits.prepend(name);
    return edits.join('\n') + '\n';
}

bool EditingTarget::isCurrent(const QByteArray& input) {
    QByteArrayList edits = linesOf(input);
    const QByteArray name = edits.takeFirst();
    return _scenarios.contains(name) &&
           std::ranges::all_of(edits, [&](const QByteArray& edit) { return editorOf(name).fits(edit); });
}

} // namespace tessellor::fuzz
