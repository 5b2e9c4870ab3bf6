#include "QtPreferences.h"
#include <QFile>
#include <QSettings>
#include <QStringList>

namespace vorlentia {

namespace {

// The ini file the View options are kept in too.
QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorlentia"),
                     QStringLiteral("Vorlentia"));
}

// Paths are local 8-bit, as the file dialogs give them.
QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Each write flushes the ini file to disk, which an open would wait for; a value
// already there is left as it is.
template <class Value> void Store(const QString& key, const Value& value) {
    QSettings settings = Settings();
    if (settings.value(key).value<Value>() != value)
        settings.setValue(key, value);
}

} // namespace

std::string QtPreferences::LastFolder() const {
    return ToPath(Settings().value(QStringLiteral("files/lastFolder")).toString());
}

void QtPreferences::SetLastFolder(const std::string& folder) {
    Store(QStringLiteral("files/lastFolder"), FromPath(folder));
}

std::vector<std::string> QtPreferences::RecentFiles() const {
    std::vector<std::string> files;
    for (const QString& file : Settings().value(QStringLiteral("files/recent")).toStringList())
        files.push_back(ToPath(file));
    return files;
}

void QtPreferences::SetRecentFiles(const std::vector<std::string>& files) {
    QStringList list;
    for (const std::string& file : files)
        list.append(FromPath(file));
    Store(QStringLiteral("files/recent"), list);
}

} // namespace vorlentia
