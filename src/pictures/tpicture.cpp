// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tpicture.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

TPicture::TPicture(const QString &drawing, bool mirrored)
    : drawing(drawing)
    , mirror(mirrored)
{
}

bool TPicture::isValid() const
{
    // A default-constructed picture has no drawing and is answered here, without an entry in the
    // table.
    if (drawing.isEmpty())
        return false;
    // Each drawing is read once, however many pictures show it (eighteen chickens): a
    // resource does not change.
    static QHash<QString, bool> readable;
    const auto known = readable.constFind(drawing);
    if (known != readable.constEnd())
        return *known;
    // A failure is remembered like a success, so a drawing that could not be read stays invalid
    // until the program ends.
    const bool valid = QSvgRenderer(drawing).isValid();
    readable.insert(drawing, valid);
    return valid;
}

QPixmap TPicture::pixmap(qreal devicePixelRatio) const
{
    const QString key = QStringLiteral("%1|%2|%3").arg(drawing).arg(mirror).arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    QSvgRenderer renderer(drawing);
    const QSize logical = renderer.defaultSize();
    // Rounded up so that no part of a pixel is lost: 33 wide at a ratio of 1.25 is 41.25, hence
    // 42.
    const QSize device(int(std::ceil(logical.width() * devicePixelRatio)),
                       int(std::ceil(logical.height() * devicePixelRatio)));
    QImage raster(device, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    {
        QPainter painter(&raster);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    if (mirror)
        raster = raster.mirrored(true, false);
    // Set only after painting: at a ratio of 2 the painter would double coordinates already in
    // device pixels.
    raster.setDevicePixelRatio(devicePixelRatio);

    QPixmap rendered = QPixmap::fromImage(raster);
    // The cache may drop the entry at any time, so the local pixmap is returned.
    QPixmapCache::insert(key, rendered);
    return rendered;
}
