// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <algorithm>

// The pictures, and how the window draws them in their frames.
class PicturesTest : public GameTest
{
    Q_OBJECT

private slots:
    void pictureIsOpaqueAtItsOwnSize_data();
    void pictureIsOpaqueAtItsOwnSize();
    void rightFlyingChickenIsTheExactMirror_data();
    void rightFlyingChickenIsTheExactMirror();
    void scaledScreenGetsAPictureOfItsOwnResolution_data();
    void scaledScreenGetsAPictureOfItsOwnResolution();
    void pictureIsCutByItsFrameAndTheBoxsEdge_data();
    void pictureIsCutByItsFrameAndTheBoxsEdge();
    void higherTargetCoversTheLowerCompletely();
    void hiddenTargetDrawsNothing();
    void glyphIsGreyedWhileItsButtonIsDisabled_data();
    void glyphIsGreyedWhileItsButtonIsDisabled();
    void programIconIsDrawnAtItsSizes_data();
    void programIconIsDrawnAtItsSizes();

private:
    // The window as drawn, and as drawn without the given pictures.
    QImage drawn() const { return game->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage drawnWithout(const QList<TImage *> &hidden);
    // Leaves only the given targets shown.
    void showOnly(const QList<TImage *> &shown);
    QPoint fieldOrigin() const { return game->GroupBox1->mapTo(game.get(), QPoint(0, 0)); }

};

static QImage imageOf(const TPicture &picture, qreal ratio = 1.0)
{
    return picture.pixmap(ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

static bool sameArea(const QImage &one, const QImage &other, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                return false;
        }
    }
    return true;
}

QImage PicturesTest::drawnWithout(const QList<TImage *> &hidden)
{
    for (TImage *picture : hidden)
        picture->setVisible(false);
    QImage image = drawn();
    for (TImage *picture : hidden)
        picture->setVisible(true);
    return image;
}

void PicturesTest::showOnly(const QList<TImage *> &shown)
{
    for (TImage *target : targetsOf(*game))
        target->setVisible(shown.contains(target));
}

void PicturesTest::pictureIsOpaqueAtItsOwnSize_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QSize>("size");
    QTest::newRow("left-flying chicken") << ":/assets/chicken.svg" << false << QSize(90, 68);
    QTest::newRow("right-flying chicken") << ":/assets/chicken.svg" << true << QSize(90, 68);
    QTest::newRow("finish flags") << ":/assets/flags.svg" << false << QSize(150, 119);
}

void PicturesTest::pictureIsOpaqueAtItsOwnSize()
{
    QFETCH(QString, source);
    QFETCH(bool, mirrored);
    QFETCH(QSize, size);
    const QImage image = TPicture(source, mirrored).pixmap(1.0).toImage();

    QCOMPARE(image.size(), size);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
    }
    const QColor background(240, 240, 240);
    for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                QPoint(size.width() - 1, size.height() - 1)})
        QCOMPARE(image.pixelColor(corner), background);
}

void PicturesTest::rightFlyingChickenIsTheExactMirror_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void PicturesTest::rightFlyingChickenIsTheExactMirror()
{
    QFETCH(qreal, ratio);
    const QImage left = imageOf(TPicture(QStringLiteral(":/assets/chicken.svg"), false), ratio);
    const QImage right = imageOf(TPicture(QStringLiteral(":/assets/chicken.svg"), true), ratio);
    QVERIFY(left != right);
    QCOMPARE(right, left.mirrored(true, false));
}

void PicturesTest::scaledScreenGetsAPictureOfItsOwnResolution_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("125 %") << 1.25 << QSize(113, 85);
    QTest::newRow("150 %") << 1.5 << QSize(135, 102);
    QTest::newRow("200 %") << 2.0 << QSize(180, 136);
}

void PicturesTest::scaledScreenGetsAPictureOfItsOwnResolution()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    TImage *target = game->Image1;

    // The target drawn on a surface of that ratio uses a picture rendered for it, not
    // the 100 % one enlarged.
    QImage surface(QSize(89, 73) * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::black);
    target->setLeft(0);
    target->setTop(0);
    QPainter painter(&surface);
    target->paint(painter);
    painter.end();

    const QImage rendered = imageOf(target->picture(), ratio);
    QCOMPARE(rendered.size(), pixels);
    const QImage enlarged = imageOf(target->picture()).scaled(pixels);
    QVERIFY(rendered != enlarged);
    QVERIFY(sameArea(surface, rendered, QRect(QPoint(0, 0), surface.size().boundedTo(pixels))));
}

void PicturesTest::pictureIsCutByItsFrameAndTheBoxsEdge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("shown");
    // A chicken of 90 x 68 in a frame of 89 x 73, the flags of 150 x 119 in one of
    // 161 x 105, and a chicken moved to where the field of 745 x 569 ends.
    QTest::newRow("a chicken by its frame") << "Image1" << QPoint() << QSize(89, 68);
    QTest::newRow("the flags by their frame") << "Image19" << QPoint() << QSize(150, 105);
    QTest::newRow("a chicken by the field's edge") << "Image1" << QPoint(689, 499) << QSize(56, 68);
}

void PicturesTest::pictureIsCutByItsFrameAndTheBoxsEdge()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QSize, shown);
    auto *target = game->findChild<TImage *>(name);
    QVERIFY(target);
    showOnly({});
    target->setVisible(true);
    if (!place.isNull()) {
        target->setLeft(place.x());
        target->setTop(place.y());
    }
    // The picture's background is the window's face; another face shows where it ends.
    game->setColor(QColor(0, 0, 255));
    const QImage with = drawn();
    const QImage without = drawnWithout({target});
    const QImage picture = imageOf(target->picture());
    const QPoint corner = pointOf(*game, target, QPoint(0, 0));

    // The picture shows from its top-left corner as far as its frame and its box allow,
    QVERIFY(sameArea(with.copy(QRect(corner, shown)), picture, QRect(QPoint(0, 0), shown)));
    // and nothing of it, nor anything else, is drawn in the rest of its frame or where
    // the rest of the picture would lie,
    const QRegion frameAndPicture = QRegion(QRect(corner, target->geometry().size())) + QRect(corner, picture.size());
    const QRegion rest = frameAndPicture - QRect(corner, shown);
    for (const QRect &part : rest)
        QVERIFY(sameArea(with, without, part));
    // though what is cut off holds something that would show there.
    QImage uncut = without;
    QPainter(&uncut).drawImage(corner, picture);
    QVERIFY(std::any_of(rest.begin(), rest.end(), [&](const QRect &part) { return !sameArea(uncut, without, part); }));
}

void PicturesTest::higherTargetCoversTheLowerCompletely()
{
    TImage *lower = game->Image1;
    TImage *higher = game->Image2;
    showOnly({lower, higher});
    lower->setLeft(100);
    lower->setTop(100);
    higher->setLeft(130);
    higher->setTop(120);
    const QImage with = drawn();
    const QImage picture = imageOf(higher->picture());
    const QPoint corner = fieldOrigin() + QPoint(130, 120);

    // Over the overlap the higher picture shows as it is, its background included.
    QVERIFY(sameArea(with.copy(QRect(corner, QSize(59, 53))), picture, QRect(0, 0, 59, 53)));
    // Where it does not reach, the lower one shows.
    const QImage lowerPicture = imageOf(lower->picture());
    QVERIFY(sameArea(with.copy(QRect(fieldOrigin() + QPoint(100, 100), QSize(89, 20))), lowerPicture,
                     QRect(0, 0, 89, 20)));
}

void PicturesTest::hiddenTargetDrawsNothing()
{
    TImage *target = game->Image5;
    const QRect frame(fieldOrigin() + target->geometry().topLeft(), QSize(89, 73));
    showOnly({});
    const QImage empty = drawn();
    showOnly({target});
    target->setVisible(false);
    QVERIFY(sameArea(drawn(), empty, frame));
}

// Whether the opaque pixels of glyph stand somewhere in drawn, unchanged.
static bool shows(const QImage &drawn, const QImage &glyph)
{
    const QImage canvas = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage sought = glyph.convertToFormat(QImage::Format_ARGB32);
    const auto matchesAt = [&](int left, int top) {
        for (int y = 0; y < sought.height(); ++y) {
            for (int x = 0; x < sought.width(); ++x) {
                const QRgb pixel = sought.pixel(x, y);
                if (qAlpha(pixel) == 255 && canvas.pixel(left + x, top + y) != pixel)
                    return false;
            }
        }
        return true;
    };
    for (int top = 0; top + sought.height() <= canvas.height(); ++top) {
        for (int left = 0; left + sought.width() <= canvas.width(); ++left) {
            if (matchesAt(left, top))
                return true;
        }
    }
    return false;
}

void PicturesTest::glyphIsGreyedWhileItsButtonIsDisabled_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("retry") << "BitBtn1";
    QTest::newRow("close") << "BitBtn2";
}

void PicturesTest::glyphIsGreyedWhileItsButtonIsDisabled()
{
    QFETCH(QString, button);
    auto *glyphed = game->findChild<TBitBtn *>(button);
    QCOMPARE(glyphed->iconSize(), QSize(18, 18));
    const QImage normal = glyphed->icon().pixmap(QSize(18, 18), QIcon::Normal).toImage();
    const QImage greyed = glyphed->icon().pixmap(QSize(18, 18), QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(18, 18));
    QVERIFY(normal != greyed);

    // On screen: the button shows the one form of its glyph that fits its state.
    glyphed->setEnabled(true);
    QVERIFY(shows(glyphed->grab().toImage(), normal));
    QVERIFY(!shows(glyphed->grab().toImage(), greyed));
    glyphed->setEnabled(false);
    QVERIFY(shows(glyphed->grab().toImage(), greyed));
    QVERIFY(!shows(glyphed->grab().toImage(), normal));
}

void PicturesTest::programIconIsDrawnAtItsSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64})
        QTest::addRow("%d", size) << size;
}

void PicturesTest::programIconIsDrawnAtItsSizes()
{
    QFETCH(int, size);
    const QImage icon = QIcon(QStringLiteral(":/assets/icon.svg")).pixmap(QSize(size, size)).toImage();
    QCOMPARE(icon.size(), QSize(size, size));
    // Opaque in the middle, where the chicken's head is, and clear in the corners.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
}

ZIELFELD_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
