#pragma once

#include "platform/single_instance.h"
#include "projections/stat_document.h"

#include <map>

namespace tessellor {

/// The providers' documents that have been fetched. They outlast a league: the next one uses them again.
class StatProjections : public SingleInstance<StatProjections> {
public:
    void clear() { _documents.clear(); }

    void setStatProjections(int provider, StatDocument document) { _documents[provider] = std::move(document); }
    /// Null when none is held. The index after the last provider's is that of the actual statistics.
    const StatDocument* getStatProjections(int provider) const {
        const auto found = _documents.find(provider);
        return found == _documents.end() ? nullptr : &found->second;
    }
    /// By provider index.
    const std::map<int, StatDocument>& statProjections() const { return _documents; }

private:
    std::map<int, StatDocument> _documents;
};

} // namespace tessellor
