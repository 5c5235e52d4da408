#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace tamsel::ui {
namespace {

// The first installed family of a list, looked up once in the list of
// installed families: asking the font system for a family it lacks costs an
// alias search each time.
QStringList InstalledFamilies()
{
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        const qsizetype foundry = family.indexOf(" [");
        families << (foundry < 0 ? family : family.left(foundry)); // "Nimbus Sans [urw]"
    }
    return families;
}

QString InstalledFamily(const QStringList& families)
{
    static const QStringList installed = InstalledFamilies();
    static QHash<QString, QString> chosen;
    const QString key = families.join('\n');
    auto found = chosen.find(key);
    if (found == chosen.end()) {
        const auto first = std::find_if(families.begin(), families.end(), [](const QString& family) {
            return installed.contains(family, Qt::CaseInsensitive);
        });
        found = chosen.insert(key, first != families.end() ? *first : families.back());
    }
    return *found;
}

} // namespace

QFont FontOf(const QStringList& families, int pixelSize, bool bold, bool italic)
{
    QFont font(InstalledFamily(families));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace tamsel::ui
