#pragma once

#include "platform/single_instance.h"

#include <QString>
#include <QStringList>

#include <map>
#include <span>
#include <stdexcept>

namespace tessellor {

/// One row of the table of settings (settings_table.cpp). The key "a/b" is written `b` under `[a]` in the file.
struct SettingDefinition {
    enum Kind {
        Text,
        Address, ///< A host with an optional scheme, port and path. The scheme is https unless it says http.
        Integer, ///< A whole number.
        List,    ///< Texts separated by commas.
        Choice,  ///< One of `choices`.
    };

    const char* key;
    Kind kind;
    const char* defaultValue;
    const char* choices = ""; ///< Separated by commas.
};

std::span<const SettingDefinition> settingDefinitions();

/// A settings file or value that cannot be used. The text names the key or the line.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

using SettingValues = std::map<QString, QString>;

/// Reads the text of an INI file. Throws `SettingsError`.
SettingValues parseSettings(const QString& text);
/// Reads the given file or, with an empty path, the one in the user's configuration folder if there is one.
/// Throws `SettingsError`.
SettingValues loadSettings(const QString& path);
/// The text of an INI file that `parseSettings` reads back.
QString formatSettings(const SettingValues& values);

/// What a deployment may choose: addresses, the season, the pacing. Asking for a key that the table lacks is a bug.
class Settings : public SingleInstance<Settings> {
public:
    /// The defaults, with `values` laid over them. Throws `SettingsError`.
    explicit Settings(const SettingValues& values = {});

    /// Throws `SettingsError`.
    void set(const QString& key, const QString& value);
    void set(const SettingValues& values);

    const QString& text(const QString& key) const;
    /// With its scheme and without a trailing slash: "https://example.org".
    const QString& address(const QString& key) const { return text(key); }
    int integer(const QString& key) const { return text(key).toInt(); }
    QStringList list(const QString& key) const;

private:
    SettingValues _values;
};

} // namespace tessellor
