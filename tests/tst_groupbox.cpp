// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tgroupbox.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>
#include <qdrawutil.h>

#include <functional>

// A box keeps the picture of its caption between paints: whatever changes the caption's
// look draws it anew, as a box made with the change from the start draws it; and at
// every pixel ratio, whole or not, and after the ratio changes, the box shows what a
// drawing of its frame and caption made apart from it shows.
class GroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void captionShowsItsLatestLook_data();
    void captionShowsItsLatestLook();
    void boxShowsItsCaptionAtEveryRatio_data();
    void boxShowsItsCaptionAtEveryRatio();
};

using Change = std::function<void(TGroupBox &)>;
Q_DECLARE_METATYPE(Change)

namespace {

QImage drawnBox(const Change &change, bool changedAfterFirstPaint)
{
    QWidget form;
    form.resize(200, 120);
    auto *box = new TGroupBox(&form);
    box->setGeometry(10, 10, 180, 100);
    box->setTitle(QStringLiteral("Zielfeld"));
    if (changedAfterFirstPaint)
        box->grab();
    change(*box);
    return form.grab().toImage();
}

// The window with the box's frame and caption drawn on their own, at the box's pixel
// ratio, as the box is meant to show them: the etched frame, the caption's face over its
// line, the text.
QImage drawnApart(const TGroupBox &box)
{
    const QWidget &window = *box.window();
    const qreal ratio = box.devicePixelRatioF();
    QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(window.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.translate(box.pos());
    // As the box draws within itself alone.
    painter.setClipRect(QRect(QPoint(0, 0), box.size()));
    painter.setFont(box.font());
    const QFontMetrics metrics(box.font());
    const int lineTop = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, lineTop, box.width(), box.height() - lineTop), box.palette(), true, 1);
    const QRect caption(8, 0, metrics.horizontalAdvance(box.title()) + 4, metrics.height());
    painter.fillRect(caption, box.palette().brush(QPalette::Window));
    box.style()->drawItemText(&painter, caption, Qt::AlignCenter, box.palette(), true, box.title(), QPalette::WindowText);
    return image;
}

QImage shown(QWidget &window)
{
    QImage image(window.size() * window.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(window.devicePixelRatioF());
    window.render(&image);
    return image;
}

} // namespace

void GroupBoxTest::captionShowsItsLatestLook_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("a new caption") << Change([](TGroupBox &box) { box.setTitle(QStringLiteral("Trefferfeld")); });
    QTest::newRow("a larger font") << Change([](TGroupBox &box) {
        QFont larger = box.font();
        larger.setPointSize(larger.pointSize() + 6);
        box.setFont(larger);
    });
    QTest::newRow("another text colour") << Change([](TGroupBox &box) {
        QPalette red = box.palette();
        red.setColor(QPalette::WindowText, Qt::red);
        box.setPalette(red);
    });
    QTest::newRow("disabled") << Change([](TGroupBox &box) { box.setEnabled(false); });
    QTest::newRow("no caption") << Change([](TGroupBox &box) { box.setTitle(QString()); });
}

void GroupBoxTest::captionShowsItsLatestLook()
{
    QFETCH(Change, change);
    const QImage unchanged = drawnBox([](TGroupBox &) {}, true);
    const QImage fresh = drawnBox(change, false);
    QVERIFY2(fresh != unchanged, "the change shows nowhere: the row tests nothing");
    QCOMPARE(drawnBox(change, true), fresh);
}

void GroupBoxTest::boxShowsItsCaptionAtEveryRatio_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("shownFirstOn");
    QTest::addColumn<QString>("title");
    // Captions of several widths, as a copy of a caption at a ratio that is not whole
    // would fall short of the last pixel of some of them.
    for (const QString &title : {QStringLiteral("Zielfeld"), QStringLiteral("Steuerung"), QStringLiteral("Trefferfeld!")}) {
        QTest::addRow("%s at a whole ratio", qPrintable(title)) << 0 << 0 << title;
        QTest::addRow("%s at 1.25", qPrintable(title)) << 1 << 1 << title;
        QTest::addRow("%s moved to 1.25 after a paint", qPrintable(title)) << 1 << 0 << title;
        QTest::addRow("%s moved back to a whole ratio", qPrintable(title)) << 0 << 1 << title;
    }
}

void GroupBoxTest::boxShowsItsCaptionAtEveryRatio()
{
    QFETCH(int, screen);
    QFETCH(int, shownFirstOn);
    QFETCH(QString, title);
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("The offscreen platform gave one screen, not the two of the test's own: no other ratio to try");

    QWidget form;
    form.resize(220, 120);
    // A face of its own, which the application's default is not, so that a caption drawn
    // in the default face shows.
    QFont face(QStringLiteral("Monospace"), 13);
    face.setBold(true);
    auto *box = new TGroupBox(&form);
    box->setFont(face);
    // Where a ratio of 1.25 puts it between two pixels of the screen.
    box->setGeometry(9, 9, 200, 100);
    box->setTitle(title);
    form.setScreen(screens.at(shownFirstOn));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    shown(form);
    form.setScreen(screens.at(screen));
    QCOMPARE(box->devicePixelRatioF(), screens.at(screen)->devicePixelRatio());
    QCOMPARE(shown(form), drawnApart(*box));
}

// Two screens of the offscreen platform's, one at a pixel ratio of 1 and one at 1.25,
// which the platform reads from a file named when the application starts: in the
// working folder, by a relative name, as the colon of a drive's name would end the
// platform's options on Windows.
int main(int argc, char **argv)
{
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    if (!screens.open())
        qFatal("cannot write the screens' file");
    screens.write(R"({"screens": [
        {"name": "whole", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "fractional", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.25}
    ]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    QApplication application(argc, argv);
    GroupBoxTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_groupbox.moc"
