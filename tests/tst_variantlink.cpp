// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "changes/programchanger.h"
#include "changes/variantlink.h"
#include "core/eventsession.h"
#include "gamefixture.h"
#include "testmain.h"

#include <QTest>

#include <memory>

// A variant carried by a link: what a link of the running game's changes holds, and a
// link opened taken whole through the same checks as a change by hand, or not at all.
class VariantLinkTest : public GameTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkCarriesTheChangesInForce();
    void goodLinkIsTakenWhole_data();
    void goodLinkIsTakenWhole();
    void badLinkIsRefusedWhole_data();
    void badLinkIsRefusedWhole();

private:
    // Every value that can be set and every binding, as they are now.
    QStringList everything() const;
    // A fresh game, its view and its changer, as a page opened by a link has them.
    void startAnew();

    std::unique_ptr<EventSession> session;
    std::unique_ptr<ProgramChanger> changer;
};

void VariantLinkTest::init()
{
    game = openGame();
    session = std::make_unique<EventSession>(*game);
    changer = std::make_unique<ProgramChanger>(*session);
}

void VariantLinkTest::cleanup()
{
    // The view goes before the game it watches.
    changer.reset();
    session.reset();
    game.reset();
    HitCount = 0;
}

void VariantLinkTest::startAnew()
{
    cleanup();
    init();
}

QStringList VariantLinkTest::everything() const
{
    QStringList values;
    for (int setting = 0; setting < changer->settings().size(); ++setting)
        values.append(changer->settings().at(setting).name + u'=' + changer->valueOf(setting));
    for (int binding = 0; binding < changer->outline().bindings().size(); ++binding)
        values.append(changer->handlerOf(binding));
    return values;
}

void VariantLinkTest::linkCarriesTheChangesInForce()
{
    QVERIFY(changer->set("Button2.Enabled", "true").made);
    QVERIFY(changer->set("Edit1.Text", "a&b=c ü#").made);
    QVERIFY(changer->bind(changer->bindingOf("Image7.OnClick"), "Button2Click").made);
    QVERIFY(changer->bind(changer->bindingOf("Image3.OnClick"), ProgramChanger::noHandler()).made);
    QVERIFY(changer->set("HitCount", "17").made);
    // Taken back, and a breakpoint: neither goes with the link.
    QVERIFY(changer->set("Timer1.Interval", "5").made);
    QVERIFY(changer->undo().made);
    QVERIFY(changer->setBreakpoint(changer->bindingOf("Image9.OnClick"), true).made);
    QVERIFY(changer->set("Button2.Enabled", "false").made);
    QVERIFY(changer->set("Button2.Enabled", "true").made);
    const QString link = VariantLink::write(*changer);
    QCOMPARE(link, QStringLiteral("Button2.Enabled=true&Edit1.Text=a%26b%3Dc%20%C3%BC%23&Image7.OnClick=Button2Click"
                                  "&Image3.OnClick=%28keiner%29&HitCount=17"));
    // What the game's own events change afterwards stays out of it.
    game->BitBtn1->click();
    QCOMPARE(VariantLink::write(*changer), link);
    game->Button2->click();
    const QStringList changed = everything();

    // A page opened by the link has the changes as changes by hand, to be taken back.
    startAnew();
    const ProgramChanger::Outcome opened = VariantLink::open(*changer, link);
    QVERIFY2(opened.made, qPrintable(opened.words));
    QCOMPARE(opened.words, QStringLiteral("Link geöffnet: 5 Änderungen von Hand."));
    game->BitBtn1->click();
    game->Button2->click();
    QCOMPARE(everything(), changed);
    QCOMPARE(VariantLink::write(*changer), link);
    QVERIFY(changer->undoAll().made);
    QCOMPARE(VariantLink::write(*changer), QString());
}

void VariantLinkTest::goodLinkIsTakenWhole_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("a flag") << "Timer19.Enabled=true" << "Timer19.Enabled" << "true";
    QTest::newRow("the largest count") << "HitCount=255" << "HitCount" << "255";
    QTest::newRow("a place at its edge") << "Image7.Left=-32767" << "Image7.Left" << "-32767";
    QTest::newRow("no handler") << "Image3.OnClick=%28keiner%29" << "Image3.OnClick" << "(keiner)";
    // Start is free before a game: kept all the same, to be saved and taken back.
    QTest::newRow("a value the game has already") << "Button1.Enabled=true" << "Button1.Enabled" << "true";
    QTest::newRow("unencoded umlauts") << "Edit1.Text=Hühner" << "Edit1.Text" << "Hühner";
    // 11 characters of the name, 680 umlauts of 6 each, 5 more: the longest link taken.
    QTest::newRow("the longest link") << "Edit1.Text=" + QString("%C3%BC").repeated(680) + "aaaaa"
                                      << "Edit1.Text" << QString(u'ü').repeated(680) + "aaaaa";
}

void VariantLinkTest::goodLinkIsTakenWhole()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QVERIFY(changer->set("Timer1.Interval", "5").made);
    const ProgramChanger::Outcome opened = VariantLink::open(*changer, link);
    QVERIFY2(opened.made, qPrintable(opened.words));
    QCOMPARE(opened.words, QStringLiteral("Link geöffnet: 1 Änderung von Hand."));
    QVERIFY(changer->canUndo());
    const int binding = changer->bindingOf(name);
    QCOMPARE(binding >= 0 ? changer->handlerOf(binding) : changer->valueOf(changer->settingOf(name)), value);
    // What was changed by hand before is taken back: the link is the variant.
    QCOMPARE(game->Timer1->interval(), 1000);
}

void VariantLinkTest::badLinkIsRefusedWhole_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("too long") << "Edit1.Text=" + QString("%C3%BC").repeated(680) + "aaaaaa"
                              << "Link: länger als 4096 Zeichen";
    QTest::newRow("empty") << "" << "Link, Teil 1: „“ ist keine Änderung der Form NAME=WERT";
    QTest::newRow("no value") << "Timer19.Enabled" << "Link, Teil 1: „Timer19.Enabled“ ist keine Änderung der Form NAME=WERT";
    QTest::newRow("no such value") << "Button1.Caption=Los" << "Link, Teil 1: „Button1.Caption“ lässt sich nicht von Hand ändern";
    QTest::newRow("no such handler") << "Image7.OnClick=Image77Click"
                                     << "Link, Teil 1: Image7.OnClick: TForm1 hat keinen Handler „Image77Click“";
    QTest::newRow("out of bounds") << "Image7.Left=-32768"
                                   << "Link, Teil 1: Image7.Left: -32768 ist zu klein; erlaubt ist eine ganze Zahl von -32767 bis 32767.";
    QTest::newRow("more than a count holds") << "HitCount=256"
                                             << "Link, Teil 1: HitCount: 256 ist zu groß; erlaubt ist eine ganze Zahl von 0 bis 255.";
    QTest::newRow("no flag") << "Timer19.Enabled=ja"
                             << "Link, Teil 1: Timer19.Enabled: „ja“ ist kein Wahrheitswert; erlaubt ist true oder false.";
    QTest::newRow("twice") << "HitCount=3&Timer19.Enabled=true&HitCount=4" << "Link, Teil 3: HitCount steht zweimal im Link";
    QTest::newRow("good, then bad") << "Timer19.Enabled=true&Image7.OnClick=Button2Click&Timer1.Interval=-1"
                                    << "Link, Teil 3: Timer1.Interval: -1 ist zu klein; erlaubt ist eine ganze Zahl von 0 bis 2147483647.";
    // Only ever read: its markup is words in the refusal, as it was written.
    QTest::newRow("markup") << "%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E=1"
                            << "Link, Teil 1: „<img src=x onerror=alert(1)>“ lässt sich nicht von Hand ändern";
}

void VariantLinkTest::badLinkIsRefusedWhole()
{
    QFETCH(QString, link);
    QFETCH(QString, refusal);
    QVERIFY(changer->set("Timer1.Interval", "5").made);
    const QStringList before = everything();
    const quint64 entries = session->recorder().written();
    const ProgramChanger::Outcome opened = VariantLink::open(*changer, link);
    QVERIFY(!opened.made);
    QCOMPARE(opened.words, refusal);
    // Nothing lost, nothing half made.
    QCOMPARE(everything(), before);
    QCOMPARE(session->recorder().written(), entries);
    QVERIFY(changer->canUndo());
}

ZIELFELD_TEST_MAIN(VariantLinkTest)
#include "tst_variantlink.moc"
