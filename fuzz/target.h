#pragma once

#include "editor.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace tessellor::fuzz {

/// One way for outside data to get into the app.
class Target {
public:
    virtual ~Target() = default;

    /// Inputs that the app accepts, made from what the stand-ins serve.
    virtual QByteArrayList seeds() = 0;
    /// True when the app accepted the input. It must come back whatever the input is: to crash, throw or hang is a
    /// finding.
    virtual bool run(const QByteArray& input) = 0;
    virtual QByteArray mutate(const QByteArray& input, Dice& /*dice*/, const ByteMutator& mutateBytes) {
        return mutateBytes(input);
    }
    /// False for an input that has lost its meaning because a stand-in has changed.
    virtual bool isCurrent(const QByteArray& /*input*/) { return true; }
};

/// Some documents, and what the app does with them.
class Scenario {
public:
    virtual ~Scenario() = default;

    /// Called once, before `play`.
    virtual Documents record() = 0;
    /// True when the app accepted them.
    virtual bool play(const Documents& documents) = 0;
};

/// Its input is a text: the name of a scenario, and then a line for each of `Editor`'s edits to its documents.
class EditingTarget final : public Target {
public:
    void add(const QByteArray& name, std::unique_ptr<Scenario> scenario);

    QByteArrayList seeds() override;
    bool run(const QByteArray& input) override;
    QByteArray mutate(const QByteArray& input, Dice& dice, const ByteMutator& mutateBytes) override;
    bool isCurrent(const QByteArray& input) override;

private:
    const Editor& editorOf(const QByteArray& scenario);

    std::map<QByteArray, std::unique_ptr<Scenario>> _scenarios;
    std::map<QByteArray, Editor> _editors; ///< Of the scenarios recorded so far.
};

std::vector<std::string> targetNames();
/// Null for an unknown name.
std::unique_ptr<Target> makeTarget(const std::string& name);

} // namespace tessellor::fuzz
