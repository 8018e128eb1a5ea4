#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <stdexcept>
#include <string_view>

// Small tools for the site's answers, most of whose values are English phrases such as "Week 14".
namespace tessellor::cbs {

/// An answer lacks something that the league cannot do without.
class IncompleteAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The member; throws `IncompleteAnswer` when it is missing or null.
const OrderedJson& required(const OrderedJson& object, std::string_view key);

/// The `index`th piece of `text` cut at every `separator`; empty when there are fewer.
QString piece(const QString& text, const QString& separator, int index);

QString replaceFirst(QString text, const QString& before, const QString& after = {});

/// A whole number kept between 0 and the most weeks, rounds or roster places that a league can have. Any other text
/// counts as 0.
int toCount(const QString& text);

} // namespace tessellor::cbs
