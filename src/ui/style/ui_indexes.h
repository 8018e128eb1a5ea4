#pragma once

#include "league/services/themes.h"
#include "platform/single_instance.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>

class QJSEngine;
class QQmlEngine;

namespace tessellor {

/// The density, in dots per inch, for which the theme gives its sizes.
inline constexpr int APPLICATION_DPI = 320;
/// The density at which a pixel is a point, the unit of all layouts.
inline constexpr int POINT_DPI = 160;

/// The style values of the theme in force, by property name (see theme_table.cpp).
///
/// Nothing here notifies: a control reads its values once, when it is made, so a theme applied later reaches only the
/// controls made after it.
class UIIndexes : public QObject, public SingleInstance<UIIndexes> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UIIndexes(int applicationDpi);
    static UIIndexes* create(QQmlEngine*, QJSEngine*);

    /// Applies one of `Themes`. Any other number changes nothing.
    void init(int theme);

    Q_INVOKABLE QColor color(const QString& name) const;
    Q_INVOKABLE bool flag(const QString& name) const;
    Q_INVOKABLE QString text(const QString& name) const;
    /// A size in pixels at the application's density.
    int size(const QString& name) const;
    Q_INVOKABLE int points(const QString& name) const;
    /// The font that `prefix` + "FontSize" and "FontWeight" describe. Roboto stands in for every family.
    Q_INVOKABLE QFont font(const QString& prefix) const;

private:
    QVariant value(const QString& name) const;

    int _applicationDpi;
    QHash<QString, QVariant> _values;
};

} // namespace tessellor
