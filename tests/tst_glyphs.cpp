// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tbitbtn.h"

#include <QImage>
#include <QTest>
#include <QWidget>

// A button of a kind draws its glyph from the controls alone: this test links nothing
// of the game's, its pictures included.
class GlyphsTest : public QObject
{
    Q_OBJECT

private slots:
    void buttonOfAKindHasItsOwnGlyph_data();
    void buttonOfAKindHasItsOwnGlyph();
};

void GlyphsTest::buttonOfAKindHasItsOwnGlyph_data()
{
    QTest::addColumn<TBitBtn::TBitBtnKind>("kind");
    QTest::addColumn<bool>("glyph");
    QTest::newRow("retry") << TBitBtn::bkRetry << true;
    QTest::newRow("close") << TBitBtn::bkClose << true;
    QTest::newRow("custom") << TBitBtn::bkCustom << false;
}

void GlyphsTest::buttonOfAKindHasItsOwnGlyph()
{
    QFETCH(TBitBtn::TBitBtnKind, kind);
    QFETCH(bool, glyph);
    QWidget form;
    auto *button = new TBitBtn(&form);
    button->setKind(kind);

    QCOMPARE(!button->icon().isNull(), glyph);
    if (!glyph)
        return;
    const QImage drawn = button->icon().pixmap(QSize(18, 18)).toImage();
    QCOMPARE(drawn.size(), QSize(18, 18));
    QVERIFY2(qAlpha(drawn.pixel(9, 9)) > 0 || qAlpha(drawn.pixel(4, 9)) > 0 || qAlpha(drawn.pixel(13, 9)) > 0,
             "the glyph draws nothing across its middle");
}

QTEST_MAIN(GlyphsTest)
#include "tst_glyphs.moc"
