#pragma once

#include "target.h"

// The parsers that are quick enough, and stand enough alone, to be fuzzed without the app around them.

namespace tessellor::fuzz {

/// Whatever is read must also survive being written and read again.
class AmfTarget final : public Target {
public:
    QByteArrayList seeds() override;
    bool run(const QByteArray& input) override;
};

/// The reader of the projection documents, which is our own and not the JSON library's.
class StatDocumentTarget final : public Target {
public:
    QByteArrayList seeds() override;
    bool run(const QByteArray& input) override;
};

/// The input is a stat's code and, on the next line, CBS's sentence about it.
class ScoringTextTarget final : public Target {
public:
    QByteArrayList seeds() override;
    bool run(const QByteArray& input) override;
};

/// A set-up that the user opens from a file, or one that a developer opens from a support request.
class SetupFile final : public Scenario {
public:
    enum Kind { SavedByUser, SentToSupport };

    explicit SetupFile(Kind kind) : _kind(kind) {}

    Documents record() override;
    bool play(const Documents& documents) override;

private:
    Kind _kind;
};

} // namespace tessellor::fuzz
