// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tgroupbox.h"

#include <QFont>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <functional>

// A box keeps the picture of its caption between paints: whatever changes the caption's
// look draws it anew, as a box made with the change from the start draws it.
class GroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void captionShowsItsLatestLook_data();
    void captionShowsItsLatestLook();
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

QTEST_MAIN(GroupBoxTest)
#include "tst_groupbox.moc"
