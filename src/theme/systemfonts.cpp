// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "systemfonts.h"

#include "shippedfonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

struct Face
{
    const char *layoutName;
    const char *family;
    bool fixedPitch;
};

// The faces the game ships. Liberation Sans sets every caption of the layouts within the
// room its control gives it, as the caption measure shows; Liberation Mono is
// metric-compatible with Courier New.
const Face faces[] = {
    {"MS Sans Serif", "Liberation Sans", false},
    {"Courier New", "Liberation Mono", true},
};

// A family that fontconfig merely maps to another (Sans Serif, Monospace) is no face.
bool isFace(const QString &family)
{
    return QFontInfo(QFont(family)).family() == family;
}

// The letters and digits the layouts' captions are written in.
QString captionLetters()
{
    return QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ 0123456789");
}

// Whether family draws every letter of a caption itself, each taking room. A face of
// mathematical signs that claims the letters for signs of no width would otherwise be
// the narrowest of all.
bool hasCaptionLetters(const QString &family)
{
    const QFontMetrics metrics{QFont(family)};
    const QString letters = captionLetters();
    return std::all_of(letters.cbegin(), letters.cend(), [&metrics](QChar letter) {
        return metrics.inFont(letter) && metrics.horizontalAdvance(letter) > 0;
    });
}

// The height of the layouts' captions, in pixels.
constexpr int captionPixelSize = 11;

// How wide family sets the letters and digits of a caption, at the layouts' size.
int widthOf(const QString &family)
{
    QFont font(family);
    font.setPixelSize(captionPixelSize);
    return QFontMetrics(font).horizontalAdvance(captionLetters());
}

// Of the machine's faces for Latin script of the pitch wanted that have the captions'
// letters, the narrowest; among
// equals, the first by name, so that the choice does not depend on the database's order.
QString narrowest(bool fixedPitch)
{
    QString chosen;
    int chosenWidth = 0;
    QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    families.sort();
    for (const QString &family : std::as_const(families)) {
        if (QFontDatabase::isFixedPitch(family) != fixedPitch || QFontDatabase::isPrivateFamily(family) || !isFace(family)
            || !hasCaptionLetters(family))
            continue;
        const int width = widthOf(family);
        if (chosen.isEmpty() || width < chosenWidth) {
            chosen = family;
            chosenWidth = width;
        }
    }
    return chosen;
}

// Makes the faces that come with the program known to Qt, and where the platform has no
// desktop font, gives what Qt draws of its own the captions' face and size, as a
// desktop's sans-serif face would be.
void addShippedFaces()
{
    const QString folder = ShippedFonts::folder();
    if (!folder.isEmpty()) {
        // Picked by their ends rather than by a name filter, which compiles a regular
        // expression: in the page that took longer than adding the faces themselves.
        const QDir fonts(folder);
        for (const QString &file : fonts.entryList(QDir::Files, QDir::Name)) {
            if (file.endsWith(QLatin1String(".ttf")))
                QFontDatabase::addApplicationFont(fonts.filePath(file));
        }
    }
    if (ShippedFonts::lendsApplicationFont()) {
        QFont font(QLatin1String(faces[0].family));
        font.setPixelSize(captionPixelSize);
        QGuiApplication::setFont(font);
    }
}

struct Resolved
{
    const Face *face;
    QString family;
};

// Looked up once, at the first use, which comes when the first layout is read.
const QList<Resolved> &resolved()
{
    static const QList<Resolved> table = [] {
        QList<Resolved> all;
        addShippedFaces();
        const QStringList families = QFontDatabase::families();
        for (const Face &face : faces) {
            const QString family = QLatin1String(face.family);
            all.append({&face, families.contains(family) ? family : narrowest(face.fixedPitch)});
        }
        return all;
    }();
    return table;
}

} // namespace

namespace SystemFonts {

QString family(const QString &layoutName)
{
    const QList<Resolved> &table = resolved();
    const auto found = std::find_if(table.cbegin(), table.cend(),
                                    [&layoutName](const Resolved &entry) { return layoutName == QLatin1String(entry.face->layoutName); });
    return found == table.cend() ? QString() : found->family;
}

QString missingFaces()
{
    const QString source = ShippedFonts::source();
    QStringList missing;
    for (const Resolved &entry : resolved()) {
        if (entry.family != QLatin1String(entry.face->family))
            missing.append(QStringLiteral("%1 (%2), an ihrer Stelle steht %3")
                               .arg(QLatin1String(entry.face->family), source,
                                    entry.family.isEmpty() ? QStringLiteral("Qts Vorgabe") : entry.family));
    }
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("es fehlen Schriften, die Beschriftungen weichen vom Entwurf ab: %1")
        .arg(missing.join(QStringLiteral("; ")));
}

} // namespace SystemFonts
