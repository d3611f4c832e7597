// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "fixtureform.h"
#include "layoutreader.h"
#include "testmain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// What a handler throws is shown in an error box, and the program goes on; a layout
// that cannot be read stops the start.
class HandlerErrorTest : public QObject
{
    Q_OBJECT

private slots:
    void thrownErrorIsShownAndTheLoopGoesOn_data();
    void thrownErrorIsShownAndTheLoopGoesOn();
    void unreadableLayoutEndsTheStart();

private:
    // Answers the next error box, remembering what it showed.
    void answerErrorBox();

    QString shownTitle;
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
};

void HandlerErrorTest::answerErrorBox()
{
    shownText.clear();
    QTimer::singleShot(0, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownTitle = box->windowTitle();
        shownText = box->text();
        shownIcon = box->icon();
        box->accept();
    });
}

void HandlerErrorTest::thrownErrorIsShownAndTheLoopGoesOn_data()
{
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("without a full stop") << "Kein Timer mehr frei" << "Kein Timer mehr frei.";
    QTest::newRow("with a full stop") << "Kein Timer mehr frei." << "Kein Timer mehr frei.";
}

void HandlerErrorTest::thrownErrorIsShownAndTheLoopGoesOn()
{
    QFETCH(QString, thrown);
    FixtureForm form;
    QBuffer layout;
    layout.setData(fixtureLayout());
    layout.open(QIODevice::ReadOnly);
    LayoutReader(&form).read(layout, QStringLiteral("fixture.xml"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    form.failure = thrown;
    answerErrorBox();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QTEST(shownText, "shown");
    QCOMPARE(shownTitle, QStringLiteral("Zielfeld"));
    QCOMPARE(shownIcon, QMessageBox::Critical);
    // The handler stopped where it threw; what it had set stays.
    QCOMPARE(form.Button1->text(), QStringLiteral("angefangen"));

    form.failure.clear();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.clicks, 2);
    QCOMPARE(form.Button1->text(), QStringLiteral("fertig"));
}

void HandlerErrorTest::unreadableLayoutEndsTheStart()
{
    // FixtureForm has no stored layout of its own among the resources.
    auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
    FixtureForm *form = nullptr;
    answerErrorBox();
    application->CreateForm(form);

    QVERIFY(!form);
    QVERIFY2(shownText.contains(QStringLiteral("FixtureForm")), qPrintable(shownText));
    QCOMPARE(application->Run(), 1);
}

ZIELFELD_TEST_MAIN(HandlerErrorTest)
#include "tst_handlererrors.moc"
