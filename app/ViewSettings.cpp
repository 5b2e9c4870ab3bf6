#include "ViewSettings.h"
#include <QSettings>
#include <algorithm>

namespace vorlentia {

namespace {

// An ini file in the user's configuration folder ($XDG_CONFIG_HOME/Vorlentia).
const QString Organization = QStringLiteral("Vorlentia");
const QString Application = QStringLiteral("Vorlentia");

} // namespace

// A size outside the menu's range, written by hand, is brought back into it.
ViewSettings LoadViewSettings() {
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
    ViewSettings settings;
    settings.ShowSelection = store.value(QStringLiteral("view/showSelection"), false).toBool();
    settings.Grid.Snap = store.value(QStringLiteral("view/snapToGrid"), false).toBool();
    const int size = store.value(QStringLiteral("view/gridSize"), GridOptions::DefaultSize).toInt();
    settings.Grid.Size = Wrap16(std::clamp<int>(size, GridOptions::MinSize, GridOptions::MaxSize));
    return settings;
}

void SaveViewSettings(const ViewSettings& settings) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, Organization, Application);
    store.setValue(QStringLiteral("view/showSelection"), settings.ShowSelection);
    store.setValue(QStringLiteral("view/snapToGrid"), settings.Grid.Snap);
    store.setValue(QStringLiteral("view/gridSize"), int{settings.Grid.Size});
}

} // namespace vorlentia
