#pragma once

#include <QString>

namespace tessellor {

/// What a league slot is for.
enum class SlotKind { Ordinary, MockDraft, Dynasty, TeamRating, TradeEvaluation };

/// The product that a slot's kind belongs to.
enum class Product { Assistant, TeamRating, TradeEvaluation };

/// The site codes of a descriptor, as its readers give them.
namespace SiteCode {
inline constexpr auto NOT_CHOSEN = "X";
inline constexpr auto MANUAL = "MANUAL";
inline constexpr auto MFL = "MFL";
inline constexpr auto CBS = "CBS";
inline constexpr auto RTFS = "RTFS";
inline constexpr auto YAHOO = "YAHOO";
inline constexpr auto ESPN = "ESPN";
} // namespace SiteCode

/// The text that the server keeps with every account and slot to say what it is for and which site it points at:
/// "Tessellor:NFL:MFL:Ordinary:Mobile:1". This is the one place that knows its fields.
namespace ModeDescriptor {

QString make(SlotKind kind, const QString& siteCode = SiteCode::NOT_CHOSEN);
/// The site code goes in exactly as given. A text that is no descriptor gives that of a new slot of the site.
QString withSite(const QString& descriptor, const QString& siteCode);

/// It has all its fields.
bool isValid(const QString& descriptor);
/// In upper case; empty for a text that is no descriptor.
QString siteCode(const QString& descriptor);
/// `Ordinary` for a kind that we do not know.
SlotKind kind(const QString& descriptor);
Product product(const QString& descriptor);

} // namespace ModeDescriptor

} // namespace tessellor
