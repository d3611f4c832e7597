// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "createform.h"
#include "eventhandler.h"
#include "eventsource.h"
#include "fixtureform.h"
#include "layouterror.h"
#include "testmain.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>

#ifdef __SANITIZE_ADDRESS__
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#endif

// Reads thousands of mutated layouts, the game's and the fixture's, and checks each
// outcome: either a LayoutError that names a line the layout has, in a message short
// enough to read, or a window whose fields are all set and whose bound events each call
// their handler once. A failure names the seed, the mutation and what it changed;
// ZIELFELD_FUZZ_SEED replays one seed.
class LayoutFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mutatedLayoutIsRefusedOrWhole_data();
    void mutatedLayoutIsRefusedOrWhole();

private:
    static inline QStringList reported;
    // The mutation being read, told should a sanitizer end the process over it.
    static inline QByteArray current;
};

namespace {

const int mutationsPerSeed = 750;

// Words a layout might hold, right or wrong in any place.
const char *const words[] = {
    "object", "Left", "Top", "Width", "Height", "ClientWidth", "Enabled", "Visible", "Font", "TabOrder",
    "Caption", "Kind", "Min", "Max", "Position", "PageSize", "Picture", "Interval", "FocusControl",
    "AccessibleName", "Text", "Color", "BevelOuter", "SizeGrip", "OnClick", "OnChange", "OnTimer",
    "OnCreate", "objectName", "styleSheet", "geometry", "destroyed", "TButton", "TBitBtn", "TImage",
    "TPanel", "TTimer", "TForm1", "FixtureForm", "QWidget", "Button1", "Image1", "ScrollBar1", "Edit1",
    "Form1", "Button1Click", "Image5Click", "FormCreate", "Timer1Timer", "true", "false", "sbVertical",
    "bkClose", "clRed", "clBtnFace", "fsBold", "ANSI_CHARSET", ":/assets/flags.svg",
    ":/assets/chicken.svg", ":/layouts/TForm1.xml", "/etc/passwd", "",
};
const char *const numbers[] = {
    "0", "-1", "1", "32767", "32768", "-32767", "-32768", "65535", "2147483647", "-2147483648",
    "2147483648", "99999999999999999999", "1e3", "0x10", " 7 ", "+5",
};
// What may be put between two elements, or into one.
const QList<QByteArray> &snippets()
{
    static const QList<QByteArray> all{
        "&amp;", "&#0;", "&#xD800;", "&nix;", "<![CDATA[Text]]>", "<?anweisung x?>", "<!-- Kommentar -->",
        " Text ", "<!DOCTYPE object [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>", "<x:Left xmlns:x=\"urn:x\">1</x:Left>",
        "\xff\xfe", "\xc3", "<object class=\"TButton\" name=\"Button3\"/>", "<Left>5</Left>", "<OnClick>Image1Click</OnClick>",
        "<Font name=\"Courier New\" height=\"19\" charset=\"ANSI_CHARSET\" color=\"clRed\" style=\"fsBold\"/>",
        QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300),
        "<Caption>" + QByteArray(3000, 'x') + "</Caption>", QByteArray(5000, ' '),
    };
    return all;
}

// One random change of a layout after another, each with a line that says what it was.
class Mutator
{
public:
    Mutator(const QByteArray &layout, quint32 seed)
        : random(seed)
        , original(layout)
    {
    }

    QByteArray next(QString &what)
    {
        QByteArray layout = original;
        switch (random.bounded(9)) {
        case 0:
            return setByte(layout, what);
        case 1:
            return cut(layout, what);
        case 2:
            return changeLines(layout, what);
        case 3:
            return replaceWithin(layout, QRegularExpression(QStringLiteral("(?<=<|</)[\\w:]+")), randomWord(), what);
        case 4:
            return replaceWithin(layout, QRegularExpression(QStringLiteral("-?\\d+")), randomNumber(), what);
        case 5:
            return replaceWithin(layout, QRegularExpression(QStringLiteral("(?<=>)[^<>\\n]+(?=</)")), randomWord(), what);
        case 6:
            return replaceWithin(layout, QRegularExpression(QStringLiteral("(?<==\")[^\"]*")), randomValue(), what);
        case 7:
            return insertSnippet(layout, what);
        default:
            return changeTwice(what);
        }
    }

private:
    QByteArray setByte(QByteArray layout, QString &what)
    {
        const int at = random.bounded(int(layout.size()));
        const char byte = char(random.bounded(256));
        layout[at] = byte;
        what = QStringLiteral("byte %1 set to 0x%2").arg(at).arg(quint8(byte), 2, 16, QLatin1Char('0'));
        return layout;
    }

    QByteArray cut(QByteArray layout, QString &what)
    {
        const int at = random.bounded(int(layout.size()));
        if (random.bounded(2) == 0) {
            what = QStringLiteral("cut off after byte %1").arg(at);
            return layout.left(at);
        }
        const int length = 1 + random.bounded(40);
        what = QStringLiteral("%1 bytes taken out at %2").arg(length).arg(at);
        return layout.remove(at, length);
    }

    QByteArray changeLines(const QByteArray &layout, QString &what)
    {
        QList<QByteArray> lines = layout.split('\n');
        const int one = random.bounded(int(lines.size()));
        const int other = random.bounded(int(lines.size()));
        switch (random.bounded(3)) {
        case 0:
            lines.removeAt(one);
            what = QStringLiteral("line %1 taken out").arg(one + 1);
            break;
        case 1:
            lines.insert(other, lines.at(one));
            what = QStringLiteral("line %1 repeated before line %2").arg(one + 1).arg(other + 1);
            break;
        default:
            lines.swapItemsAt(one, other);
            what = QStringLiteral("lines %1 and %2 swapped").arg(one + 1).arg(other + 1);
        }
        return lines.join('\n');
    }

    // Replaces one of the places that pattern finds with replacement.
    QByteArray replaceWithin(const QByteArray &layout, const QRegularExpression &pattern, const QByteArray &replacement,
                             QString &what)
    {
        const QString text = QString::fromUtf8(layout);
        QList<QRegularExpressionMatch> found;
        for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();)
            found.append(it.next());
        const QRegularExpressionMatch place = found.at(random.bounded(int(found.size())));
        what = QStringLiteral("\"%1\" at character %2 replaced by \"%3\"")
                   .arg(place.captured(), QString::number(place.capturedStart()), QString::fromUtf8(replacement.left(60)));
        return QString(text).replace(place.capturedStart(), place.capturedLength(), QString::fromUtf8(replacement)).toUtf8();
    }

    QByteArray insertSnippet(QByteArray layout, QString &what)
    {
        const QByteArray &snippet = snippets().at(random.bounded(int(snippets().size())));
        qsizetype at = layout.indexOf('>', random.bounded(int(layout.size())));
        at = at < 0 ? layout.size() : at + 1;
        what = QStringLiteral("\"%1\" put in after byte %2").arg(QString::fromUtf8(snippet.left(60))).arg(at);
        return layout.insert(at, snippet);
    }

    QByteArray changeTwice(QString &what)
    {
        QString first;
        QString second;
        const QByteArray saved = original;
        original = next(first);
        QByteArray layout = next(second);
        original = saved;
        what = first + QStringLiteral(", then ") + second;
        return layout;
    }

    QByteArray randomWord() { return words[random.bounded(int(std::size(words)))]; }
    QByteArray randomNumber() { return numbers[random.bounded(int(std::size(numbers)))]; }
    QByteArray randomValue()
    {
        const int pick = random.bounded(4);
        return pick == 0 ? QByteArray(100000, 'x') : pick == 1 ? randomNumber() : randomWord();
    }

    QRandomGenerator random;
    QByteArray original;
};

QByteArray resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is missing", qPrintable(path));
    return file.readAll();
}

// What is wrong with a refusal of layout, or nothing.
QString wrongWithRefusal(const QString &message, const QByteArray &layout)
{
    static const QRegularExpression located(QStringLiteral("^mutiert\\.xml, Zeile (\\d+): \\S"));
    const QRegularExpressionMatch match = located.match(message);
    const qint64 line = match.captured(1).toLongLong();
    if (!match.hasMatch() || line < 1 || line > layout.count('\n') + 1)
        return QStringLiteral("refused without a line it has: %1").arg(message.left(200));
    if (message.size() > 200)
        return QStringLiteral("refused at length, %1 characters: %2…").arg(message.size()).arg(message.left(200));
    return QString();
}

// Raises event of control through the way a player or the event loop raises it, and
// says whether it was raised: a close button closes its window instead, and a scroll
// bar whose range is one value cannot change.
bool raise(QObject *control, const QMetaMethod &event)
{
    if (auto *bitButton = qobject_cast<TBitBtn *>(control); bitButton && bitButton->kind() == TBitBtn::bkClose)
        return false;
    if (auto *button = qobject_cast<TButton *>(control)) {
        button->setEnabled(true);
        button->click();
    } else if (auto *image = qobject_cast<TImage *>(control)) {
        image->click();
    } else if (auto *bar = qobject_cast<TScrollBar *>(control)) {
        if (bar->minimum() == bar->maximum())
            return false;
        bar->setPosition(bar->position() == bar->maximum() ? bar->position() - 1 : bar->position() + 1);
    } else if (auto *timer = qobject_cast<TTimer *>(control)) {
        QSignalSpy ticks(timer, &TTimer::OnTimer);
        timer->setInterval(1);
        timer->setEnabled(true);
        const bool ticked = ticks.wait(eventWait);
        timer->setEnabled(false);
        return ticked;
    } else {
        // The form's OnCreate, raised once when its layout was read.
        return event.name() == "OnCreate";
    }
    return true;
}

// The layer's events of object: its signals that pass their sender.
QList<QMetaMethod> eventsOf(const QObject *object)
{
    QList<QMetaMethod> events;
    const QMetaObject *meta = object->metaObject();
    for (int index = QObject::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 1
            && method.parameterMetaType(0) == QMetaType::fromType<QObject *>() && method.name().startsWith("On"))
            events.append(method);
    }
    return events;
}

// The handler a layout the reader took binds each event to, by "control.event": read
// from the layout itself, so that the reader's bindings are checked against it.
QHash<QString, QString> bindingsIn(const QByteArray &layout)
{
    QHash<QString, QString> bound;
    QXmlStreamReader xml(layout);
    QStringList objects;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"object")
            objects.append(xml.attributes().value(QLatin1String("name")).toString());
        else if (xml.isEndElement() && xml.name() == u"object")
            objects.removeLast();
        else if (xml.isStartElement() && xml.name().startsWith(u"On") && !objects.isEmpty())
            bound.insert(objects.constLast() + u'.' + xml.name().toString(), xml.readElementText());
    }
    return bound;
}

// What is wrong with a window read from layout, or nothing. Where the form counts the
// calls of its handlers (the fixture does), each event the layout binds must call its
// handler once and nothing else: OnCreate when the layout has been read, every other
// event when it is raised here.
QString wrongWithWindow(TForm &form, const QByteArray &layout)
{
    const QMetaObject *meta = form.metaObject();
    for (int index = TForm::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        if (!meta->property(index).read(&form).value<QObject *>())
            return QStringLiteral("the field %1 is empty").arg(meta->property(index).name());
    }
    auto *fixture = qobject_cast<FixtureForm *>(&form);
    const QHash<QString, QString> bound = bindingsIn(layout);
    QHash<QString, int> expected;
    QList<QObject *> controls = form.findChildren<QObject *>();
    controls.prepend(&form);
    for (QObject *control : std::as_const(controls)) {
        auto *source = dynamic_cast<EventSource *>(control);
        for (const QMetaMethod &event : source ? eventsOf(control) : QList<QMetaMethod>()) {
            const QString handler = bound.value(control->objectName() + u'.' + QLatin1String(event.name()));
            const bool raised = control == &form || raise(control, event);
            if (raised && !handler.isEmpty())
                ++expected[handler];
            if (fixture && fixture->calls != expected)
                return QStringLiteral("%1.%2 did not call %3 once and nothing else")
                    .arg(control->objectName(), QLatin1String(event.name()),
                         handler.isEmpty() ? QStringLiteral("nothing") : handler);
        }
    }
    return QString();
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// A sanitizer that finds a fault ends the process at once; first it tells the mutation.
// Each sanitizer's runtime library keeps a death callback of its own.
static int tellMutationOnDeath(dl_phdr_info *library, size_t, void *callback)
{
    if (!std::strstr(library->dlpi_name, "san.so"))
        return 0;
    if (void *handle = dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
        using Setter = void (*)(void (*)());
        if (auto set = reinterpret_cast<Setter>(dlsym(handle, "__sanitizer_set_death_callback")))
            set(reinterpret_cast<void (*)()>(callback));
        dlclose(handle);
    }
    return 0;
}
#endif

void LayoutFuzzTest::initTestCase()
{
    EventSource::setErrorReport([](const QString &message) { reported.append(message); });
#ifdef __SANITIZE_ADDRESS__
    void (*tell)() = [] { std::fprintf(stderr, "while reading %s\n", current.constData()); };
    dl_iterate_phdr(tellMutationOnDeath, reinterpret_cast<void *>(tell));
#endif
}

void LayoutFuzzTest::mutatedLayoutIsRefusedOrWhole_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<quint32>("seed");
    const QByteArray chosen = qgetenv("ZIELFELD_FUZZ_SEED");
    const QList<quint32> seeds = chosen.isEmpty() ? QList<quint32>{1, 2} : QList<quint32>{chosen.toUInt()};
    for (const quint32 seed : seeds) {
        QTest::addRow("game's layout, seed %u", seed) << "TForm1" << seed;
        QTest::addRow("fixture's layout, seed %u", seed) << "FixtureForm" << seed;
    }
}

void LayoutFuzzTest::mutatedLayoutIsRefusedOrWhole()
{
    QFETCH(QString, layout);
    QFETCH(quint32, seed);
    Mutator mutator(resource(QStringLiteral(":/layouts/%1.xml").arg(layout)), seed);
    int refused = 0;
    for (int number = 1; number <= mutationsPerSeed; ++number) {
        QString what;
        const QByteArray mutated = mutator.next(what);
        current = QStringLiteral("seed %1, mutation %2 (%3)").arg(seed).arg(number).arg(what).toUtf8();
        HitCount = 0;
        reported.clear();
        std::unique_ptr<TForm> form;
        if (layout == u"TForm1")
            form = std::make_unique<TForm1>();
        else
            form = std::make_unique<FixtureForm>();
        QBuffer device;
        device.setData(mutated);
        device.open(QIODevice::ReadOnly);
        QString wrong;
        try {
            loadLayout(*form, device, QStringLiteral("mutiert.xml"));
            wrong = wrongWithWindow(*form, mutated);
        } catch (const LayoutError &error) {
            ++refused;
            wrong = wrongWithRefusal(QString::fromUtf8(error.what()), mutated);
        }
        if (wrong.isEmpty() && !reported.isEmpty())
            wrong = QStringLiteral("a handler failed: %1").arg(reported.constFirst());
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(current), wrong)));
    }
    qInfo("%s, seed %u: %d mutated layouts, %d refused, %d read into a whole window", qPrintable(layout), seed,
          mutationsPerSeed, refused, mutationsPerSeed - refused);
}

ZIELFELD_TEST_MAIN(LayoutFuzzTest)
#include "tst_layoutfuzz.moc"
