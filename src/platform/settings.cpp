#include "platform/settings.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace tessellor {
namespace {

QStringList splitList(const QString& text) {
    QStringList items;
    for (const QString& item : text.split(',')) {
        if (const QString trimmed = item.trimmed(); !trimmed.isEmpty())
            items.append(trimmed);
    }
    return items;
}

std::optional<QString> normalAddress(QString text) {
    if (!text.contains("://"))
        text.prepend("https://");
    while (text.endsWith('/'))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const bool isWeb = url.scheme() == u"https" || url.scheme() == u"http";
    if (!url.isValid() || !isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return text;
}

/// The value in the form in which it is kept.
QString checkedValue(const SettingDefinition& setting, const QString& value) {
    const auto refusal = [&](const QString& expected) {
        return SettingsError(QString("The setting \"%1\" must be %2.").arg(setting.key, expected));
    };
    switch (setting.kind) {
    case SettingDefinition::Text:
    case SettingDefinition::List: break;
    case SettingDefinition::Address:
        if (const auto address = normalAddress(value))
            return *address;
        throw refusal("a host name or an http or https address");
    case SettingDefinition::Integer:
        if (bool isWhole = false; value.toInt(&isWhole), !isWhole)
            throw refusal("a whole number");
        break;
    case SettingDefinition::Choice:
        if (const QStringList choices = splitList(setting.choices); !choices.contains(value))
            throw refusal("one of " + choices.join(", "));
        break;
    }
    return value;
}

} // namespace

SettingValues parseSettings(const QString& text) {
    SettingValues values;
    QString section;
    int lineNumber = 0;
    for (const QString& rawLine : text.split('\n')) {
        ++lineNumber;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1, line.size() - 2).trimmed() + '/';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 1)
            throw SettingsError(QString("Line %1 of the settings is neither [section] nor key=value.").arg(lineNumber));
        const QString key = section + line.first(equals).trimmed();
        if (!values.emplace(key, line.sliced(equals + 1).trimmed()).second)
            throw SettingsError(QString("The setting \"%1\" is given twice.").arg(key));
    }
    return values;
}

SettingValues loadSettings(const QString& path) {
    if (path.isEmpty()) {
        const QString usual =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tessellor/tessellor.ini";
        return QFileInfo::exists(usual) ? loadSettings(usual) : SettingValues();
    }
    const auto bytes = readFile(path);
    if (!bytes)
        throw SettingsError(QString("The settings file %1 cannot be read.").arg(path));
    return parseSettings(QString::fromUtf8(*bytes));
}

QString formatSettings(const SettingValues& values) {
    std::map<QString, QString> sections;
    for (const auto& [key, value] : values) {
        const qsizetype slash = key.indexOf('/');
        sections[slash < 0 ? QString() : key.first(slash)] += key.sliced(slash + 1) + '=' + value + '\n';
    }
    QString text;
    for (const auto& [section, lines] : sections)
        text += (section.isEmpty() ? QString() : "\n[" + section + "]\n") + lines;
    return text;
}

Settings::Settings(const SettingValues& values) {
    for (const SettingDefinition& setting : settingDefinitions())
        set(setting.key, setting.defaultValue);
    set(values);
}

void Settings::set(const QString& key, const QString& value) {
    const auto table = settingDefinitions();
    const auto setting = std::ranges::find_if(table, [&](const auto& row) { return key == QLatin1String(row.key); });
    if (setting == table.end())
        throw SettingsError(QString("There is no setting \"%1\".").arg(key));
    _values[key] = checkedValue(*setting, value);
}

void Settings::set(const SettingValues& values) {
    for (const auto& [key, value] : values)
        set(key, value);
}

const QString& Settings::text(const QString& key) const {
    const auto found = _values.find(key);
    if (found == _values.end())
        throw std::logic_error("unknown setting " + key.toStdString());
    return found->second;
}

QStringList Settings::list(const QString& key) const {
    return splitList(text(key));
}

} // namespace tessellor
