/*
 * Resolves the theme table into one value per property name and answers typed lookups from the
 * result. The constructor enters each name with an empty value, `init` fills them in the order of
 * the table, and `value` ends the program when asked for a name that the table lacks.
 */
#include "ui/style/ui_indexes.h"

#include "ui/style/theme_table.h"

#include <QJSEngine>

#include <algorithm>

namespace tessellor {

namespace {

/// Gives the value of a cell of the theme table.
struct CellReader {
    const QHash<QString, QVariant>& values;
    const char* name;
    int dpi;

    QVariant operator()(Palette::Color color) const { return static_cast<uint>(color); }
    QVariant operator()(int size) const { return size; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(const char* text) const { return QString(text); }
    // A base in an earlier row already has the new theme's value; one in a later row still has
    // that of the theme before.
    QVariant operator()(ThemeTable::Base base) const { return values.value(base.name); }
    QVariant operator()(ThemeTable::Keep) const { return values.value(name); }
    QVariant operator()(ThemeTable::ByDensity size) const {
        if (dpi == 160)
            return size.at160;
        return dpi == 240 ? size.at240 : size.otherwise;
    }
};

ThemeTable::Cell cellFor(const ThemeTable::Row& row, int theme) {
    if (theme == Themes::MOBILE_DEFAULT)
        return row.mobile.value_or(row.desktop);
    const bool isPartnerTheme = theme != Themes::DEFAULT;
    // The colour then stays as the theme applied before has left it, so the result depends on the
    // order of the `init` calls.
    if (isPartnerTheme && qstrcmp(row.name, "defaultPopupBackgroundColor") == 0)
        return ThemeTable::Keep{};
    return row.desktop;
}

} // namespace

UIIndexes::UIIndexes(int applicationDpi) : _applicationDpi(applicationDpi) {
    for (const ThemeTable::Row& row : ThemeTable::rows())
        _values.insert(row.name, {});
}

UIIndexes* UIIndexes::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take the singleton for its own and delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void UIIndexes::init(int theme) {
    if (std::ranges::count(Themes::LEGAL_VALUES, theme) == 0)
        return;
    for (const ThemeTable::Row& row : ThemeTable::rows())
        _values.insert(row.name, std::visit(CellReader{_values, row.name, _applicationDpi}, cellFor(row, theme)));
}

QColor UIIndexes::color(const QString& name) const {
    return toColor(value(name).toUInt());
}

bool UIIndexes::flag(const QString& name) const {
    return value(name).toBool();
}

QString UIIndexes::text(const QString& name) const {
    return value(name).toString();
}

int UIIndexes::size(const QString& name) const {
    return value(name).toInt();
}

int UIIndexes::points(const QString& name) const {
    // A size of 30 at 320 dpi gives 30 * 160 / 320 = 15 points.
    return qRound(static_cast<double>(size(name)) * POINT_DPI / _applicationDpi);
}

// The size must be in the table, or `value` ends the program; a missing weight just gives Normal.
QFont UIIndexes::font(const QString& prefix) const {
    QFont font("Roboto");
    // `QFont` does not accept a pixel size of 0.
    font.setPixelSize(std::max(1, points(prefix + "FontSize")));
    // Light letters on a dark ground look heavier than they are: Medium reads as bold there.
    font.setWeight(_values.value(prefix + "FontWeight").toString() == "bold" ? QFont::Medium : QFont::Normal);
    return font;
}

QVariant UIIndexes::value(const QString& name) const {
    if (!_values.contains(name))
        qFatal("The theme has no property %s", qPrintable(name));
    return _values.value(name);
}

} // namespace tessellor
