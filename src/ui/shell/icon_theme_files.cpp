#include "icon_theme_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSet>
#include <QStringList>

namespace kelvor {

namespace {

// More than Qt reads: a file it would skip only costs a needless look-up.
constexpr const char* IconSuffixes[] = {".png", ".svg", ".svgz", ".xpm"};

struct ThemeIndex {
    QStringList folders;  // where the theme keeps its icons, below its own folder
    QStringList inherits; // the themes searched after it
};

// What Qt reads of an index.theme file: each group with a size names a
// folder of icons (whether or not "Directories" lists it), and the
// "[Icon Theme]" group names the themes inherited.
ThemeIndex readThemeIndex(const QString& path) {
    ThemeIndex index;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return index;
    }
    const QString themeGroup = QStringLiteral("Icon Theme");
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        if (group == themeGroup && key == QLatin1String("Inherits")) {
            for (const QString& theme : line.mid(equals + 1).split(QLatin1Char(','))) {
                index.inherits.append(theme.trimmed());
            }
        } else if (group != themeGroup && key == QLatin1String("Size")) {
            index.folders.append(group);
        }
    }
    return index;
}

bool folderHasIcon(const QString& folder, const QString& name) {
    for (const char* suffix : IconSuffixes) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + name + QLatin1String(suffix))) {
            return true;
        }
    }
    return false;
}

} // namespace

bool iconThemesHaveFile(const QString& name) {
    for (const QString& folder : QIcon::fallbackSearchPaths()) {
        if (folderHasIcon(folder, name)) {
            return true;
        }
    }
    QStringList themes = {QIcon::themeName(), QIcon::fallbackThemeName()};
    QSet<QString> seen;
    // The list grows by the themes each one inherits.
    for (qsizetype t = 0; t < themes.size(); ++t) {
        const QString theme = themes.at(t);
        if (theme.isEmpty() || seen.contains(theme)) {
            continue;
        }
        seen.insert(theme);
        // A theme's files may be spread over every search path; its index is
        // the first one found.
        QStringList roots;
        ThemeIndex index;
        bool indexRead = false;
        for (const QString& path : QIcon::themeSearchPaths()) {
            const QString root = path + QLatin1Char('/') + theme;
            if (!QFileInfo(root).isDir()) {
                continue;
            }
            roots.append(root);
            const QString indexFile = root + QStringLiteral("/index.theme");
            if (!indexRead && QFileInfo::exists(indexFile)) {
                index = readThemeIndex(indexFile);
                indexRead = true;
            }
        }
        for (const QString& root : roots) {
            // An index names hundreds of folders, few of which exist: one
            // listing of the theme's own folder rules most of them out.
            const QStringList present = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString& folder : index.folders) {
                if (present.contains(folder.section(QLatin1Char('/'), 0, 0)) &&
                    folderHasIcon(root + QLatin1Char('/') + folder, name)) {
                    return true;
                }
            }
        }
        themes += index.inherits;
    }
    return false;
}

} // namespace kelvor
