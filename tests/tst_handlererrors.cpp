// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"
#include "fixtureform.h"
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
    void cleanup();

private:
    // Answers every error box as soon as it opens, counting them and remembering what
    // the first one showed: a handler that fails again and again fails the test in
    // seconds rather than leaving it waiting on a box nobody closes.
    void answerErrorBoxes();
    void raiseEvent(FixtureForm &form, const QString &event);

    QTimer boxWatch;
    int boxes = 0;
    QString shownTitle;
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
};

// A form with no stored layout among the resources.
class LayoutlessForm : public TForm
{
    Q_OBJECT

public:
    LayoutlessForm() = default;
};

void HandlerErrorTest::answerErrorBoxes()
{
    boxes = 0;
    shownText.clear();
    boxWatch.setInterval(5);
    boxWatch.callOnTimeout(this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (++boxes == 1) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
        }
        box->accept();
    });
    boxWatch.start();
}

void HandlerErrorTest::cleanup()
{
    boxWatch.stop();
    boxWatch.disconnect();
    FixtureForm::failingHandler.clear();
}

void HandlerErrorTest::raiseEvent(FixtureForm &form, const QString &event)
{
    if (event == u"button click")
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    else if (event == u"target click")
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, form.Image1->geometry().center());
    else if (event == u"scroll bar change")
        form.ScrollBar1->setPosition(form.ScrollBar1->position() + 1);
    else if (event == u"timer tick")
        form.Timer1->setEnabled(true);
}

void HandlerErrorTest::thrownErrorIsShownAndTheLoopGoesOn_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("shown");
    const QString text = QStringLiteral("Kein Timer mehr frei");
    const QString shown = text + QLatin1Char('.');
    QTest::newRow("button click") << "button click" << "Button1Click" << true << text << shown;
    QTest::newRow("button click, text with a full stop") << "button click" << "Button1Click" << true << shown << shown;
    QTest::newRow("target click") << "target click" << "Image1Click" << true << text << shown;
    QTest::newRow("scroll bar change") << "scroll bar change" << "ScrollBar1Change" << true << text << shown;
    QTest::newRow("timer tick") << "timer tick" << "Timer1Timer" << true << text << shown;
    QTest::newRow("window creation") << "window creation" << "FormCreate" << true << text << shown;
    QTest::newRow("not a standard exception") << "button click" << "Button1Click" << false << QString()
                                              << "Unbekannter Fehler.";
}

void HandlerErrorTest::thrownErrorIsShownAndTheLoopGoesOn()
{
    QFETCH(QString, event);
    QFETCH(QString, handler);
    QFETCH(bool, standard);
    QFETCH(QString, thrown);
    FixtureForm::failure = thrown;
    FixtureForm::standardFailure = standard;
    if (event == u"window creation")
        FixtureForm::failingHandler = handler;
    answerErrorBoxes();
    std::unique_ptr<FixtureForm> form = createForm<FixtureForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), eventWait));

    FixtureForm::failingHandler = handler;
    raiseEvent(*form, event);
    // The box opens while the handler's event is handled, and is answered there; only a
    // timer's tick comes later.
    QVERIFY(QTest::qWaitFor([&] { return form->calls.value(handler) == 1; }, eventWait));

    QTEST(shownText, "shown");
    QCOMPARE(shownTitle, QStringLiteral("Zielfeld"));
    QCOMPARE(shownIcon, QMessageBox::Critical);
    // The handler stopped where it threw; what it had set stays.
    QCOMPARE(form->reached, QStringLiteral("angefangen"));

    // The program goes on: the same event, and any other, are handled as ever.
    FixtureForm::failingHandler.clear();
    raiseEvent(*form, event);
    const int calls = event == u"window creation" ? 1 : 2;
    QVERIFY2(QTest::qWaitFor([&] { return form->calls.value(handler) == calls; }, eventWait),
             qPrintable(QStringLiteral("%1 calls").arg(form->calls.value(handler))));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->reached, QStringLiteral("fertig"));
    QCOMPARE(boxes, 1);
}

void HandlerErrorTest::unreadableLayoutEndsTheStart()
{
    auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
    LayoutlessForm *form = nullptr;
    answerErrorBoxes();
    application->CreateForm(form);

    QVERIFY(!form);
    QVERIFY(QTest::qWaitFor([this] { return !shownText.isEmpty(); }, eventWait));
    QVERIFY2(shownText.contains(QStringLiteral("LayoutlessForm")), qPrintable(shownText));
    QCOMPARE(application->Run(), 1);
}

ZIELFELD_TEST_MAIN(HandlerErrorTest)
#include "tst_handlererrors.moc"
