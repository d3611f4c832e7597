// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTest>

// Plays the real window with thousands of random clicks, keys and timer ticks, and
// checks after every one that the game is in a state its rules allow. A failure names
// the seed and the event; ZIELFELD_MODEL_SEED replays one seed alone.
class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStateIsOneTheRulesAllow_data();
    void everyStateIsOneTheRulesAllow();

private:
    QString randomEvent();
    QString clickSomewhere();
    QString pressAKey();
    QString violatedRule() const;
    void openWindow();

    QRandomGenerator random;
    std::unique_ptr<TForm1> game;
    bool jumped = false;
};

namespace {

const int eventsPerSeed = 4000;

// Keys that end the game at once (C, and Enter or Space on the Close button) or reset it
// (W) come up less often than the others, so that games last long enough to be won.
struct Key
{
    Qt::Key key;
    int weight;
    const char *name;
};

const Key keys[] = {
    {Qt::Key_Tab, 6, "Tab"},       {Qt::Key_Backtab, 4, "Backtab"}, {Qt::Key_Return, 1, "Enter"},
    {Qt::Key_Space, 1, "Space"},   {Qt::Key_Up, 3, "Up"},           {Qt::Key_Down, 3, "Down"},
    {Qt::Key_PageUp, 2, "PageUp"}, {Qt::Key_PageDown, 2, "PageDown"}, {Qt::Key_Home, 2, "Home"},
    {Qt::Key_End, 2, "End"},       {Qt::Key_W, 1, "W"},             {Qt::Key_C, 1, "C"},
    {Qt::Key_Escape, 2, "Escape"},
};

} // namespace

void ModelTest::everyStateIsOneTheRulesAllow_data()
{
    QTest::addColumn<quint32>("seed");
    const QByteArray chosen = qgetenv("ZIELFELD_MODEL_SEED");
    if (!chosen.isEmpty()) {
        QTest::newRow(chosen.constData()) << chosen.toUInt();
        return;
    }
    for (quint32 seed : {1u, 2024u, 4711u})
        QTest::addRow("seed %u", seed) << seed;
}

void ModelTest::everyStateIsOneTheRulesAllow()
{
    QFETCH(quint32, seed);
    random.seed(seed);
    openWindow();
    int episodes = 1;
    int wins = 0;
    for (int number = 1; number <= eventsPerSeed; ++number) {
        const bool won = HitCount == 18;
        const QString event = randomEvent();
        wins += !won && HitCount == 18;
        if (!game->isVisible()) {
            // A close request ends the episode; the next one plays a new window.
            openWindow();
            ++episodes;
            continue;
        }
        const QString broken = violatedRule();
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(number).arg(event, broken)));
    }
    qInfo("seed %u: %d events in %d windows, %d games won", seed, eventsPerSeed, episodes, wins);
    // Were clicks to stop reaching the targets, every rule would hold at no hits at all.
    QVERIFY2(wins >= 3, qPrintable(QStringLiteral("seed %1: only %2 games won").arg(seed).arg(wins)));
    game.reset();
}

void ModelTest::openWindow()
{
    game = openGame();
    jumped = false;
    connect(game->Timer1, &TTimer::OnTimer, this, [this] { jumped = true; });
}

QString ModelTest::randomEvent()
{
    const int kind = random.bounded(10);
    if (kind < 6)
        return clickSomewhere();
    if (kind < 9)
        return pressAKey();
    // Time passes, and the timers tick as the event loop delivers them.
    const int milliseconds = random.bounded(25);
    QTest::qWait(milliseconds);
    return QStringLiteral("wait %1 ms").arg(milliseconds);
}

QString ModelTest::clickSomewhere()
{
    // Most clicks aim at a target or a control, so that games are played and won; Retry
    // and Close, which end a game, are aimed at less often.
    QPoint point(random.bounded(game->width()), random.bounded(game->height()));
    const int aim = random.bounded(10);
    if (aim < 6) {
        // As a player does, at a target still shown, where there is one.
        QList<TImage *> shown = targetsOf(*game);
        shown.removeIf([](const TImage *target) { return !target->isVisible(); });
        const TImage *target = shown.isEmpty() ? targetsOf(*game).at(random.bounded(18)) : shown.at(random.bounded(int(shown.size())));
        point = pointOf(*game, target, QPoint(random.bounded(89), random.bounded(73)));
    } else if (aim < 8) {
        QWidget *controls[] = {game->Button1, game->Button2, game->ScrollBar1, game->Edit1};
        const int rare = random.bounded(40);
        QWidget *control = rare == 0 ? game->BitBtn2 : rare < 4 ? game->BitBtn1 : controls[random.bounded(4)];
        point = control->mapTo(game.get(), QPoint(random.bounded(control->width()), random.bounded(control->height())));
    }
    clickAt(*game, point);
    return QStringLiteral("click at %1, %2").arg(point.x()).arg(point.y());
}

QString ModelTest::pressAKey()
{
    int total = 0;
    for (const Key &key : keys)
        total += key.weight;
    const Key *key = keys;
    for (int pick = random.bounded(total); pick >= key->weight; ++key)
        pick -= key->weight;
    const bool alt = random.bounded(6) == 0;
    QTest::keyClick(game->windowHandle(), key->key, alt ? Qt::AltModifier : Qt::NoModifier);
    return QStringLiteral("%1%2").arg(alt ? "Alt+" : "", key->name);
}

QString ModelTest::violatedRule() const
{
    const bool start = game->Button1->isEnabled(), stop = game->Button2->isEnabled(), retry = game->BitBtn1->isEnabled();
    const bool ready = start && !stop && !retry;
    const bool running = !start && stop && !retry;
    const bool stopped = !start && stop && retry;
    if (!ready && !running && !stopped)
        return QStringLiteral("the buttons form no phase");
    if (game->Timer1->isEnabled() != running)
        return QStringLiteral("the movement timer runs outside Running, or not in it");
    if (game->Edit1->text() != QString::number(HitCount))
        return QStringLiteral("the display shows %1 for %2 hits").arg(game->Edit1->text()).arg(HitCount);
    if (HitCount > 18 || (ready && HitCount != 0))
        return QStringLiteral("%1 hits in this phase").arg(HitCount);
    const QList<TImage *> all = targetsOf(*game);
    const auto hidden = std::count_if(all.cbegin(), all.cend(), [](const TImage *target) { return !target->isVisible(); });
    if (hidden != (ready ? 0 : HitCount))
        return QStringLiteral("%1 targets hidden for %2 hits").arg(hidden).arg(HitCount);
    if (game->Timer19->isEnabled() != (HitCount == 18))
        return QStringLiteral("the blink timer runs without a win, or not after one");
    for (const TImage *target : all) {
        const QPoint place = target->geometry().topLeft();
        if (jumped && (place.x() < 10 || place.x() > 689 || place.y() < 10 || place.y() > 499))
            return QStringLiteral("%1 stands at %2, %3").arg(target->objectName()).arg(place.x()).arg(place.y());
    }
    return QString();
}

ZIELFELD_TEST_MAIN(ModelTest)
#include "tst_model.moc"
