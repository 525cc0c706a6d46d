// What a screen reader finds and does, window by window. In each state of the windows a user reaches,
// every control a user acts on has the role it should and the name a sighted user gives it, read from
// what the screen shows (its own caption, the label beside it, the words a box holds as it opens); the
// few names no caption on screen gives are listed as such. What the reader does to a control through the
// accessibility bus (press, toggle) does what a click does.
#include "FindControl.h"
#include "ScreenCheck.h"
#include "Roads.h"
#include "TestMain.h"
#include "UserInput.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/RichTextBox.h"
#include "runes/frmRunesReadingEntry.h"
#include "runes/frmRunesReadingResult.h"
#include "runes/frmRunesReadingSelect.h"
#include "runes/frmRunesReadingSpread.h"
#include "runictarot/frmRunicTarotDisplay.h"
#include "runictarot/frmRunicTarotMain.h"
#include "runictarot/frmRunicTarotSave.h"
#include "shell/frmAbout.h"
#include "shell/frmMDI.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotManual.h"
#include "tarot/frmTarotOpen.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

using testing::openMain;
using testing::seams;

namespace {

// Where a sighted user reads a control's name.
enum class From {
    Caption, // its own caption as the screen shows it (a button's, a box's, a link's, the tab in front)
    Label, // the label named beside the row, as the screen shows it
    Text, // the words the box holds as the window opens (a box with no label)
    Said, // no caption on screen gives it: the name is the one written in the row
};

struct Row {
    QString control; // window/control, by design names
    QAccessible::Role role;
    From from;
    QString source = {}; // the label's design name (Label) or the name itself (Said)
    bool notActed = false; // acting on it ends the process, or opens the desktop's printer dialog, which
        // no test answers, or another window covers it in this state (it is acted on where it is in front):
        // not acted on here
};

using Road = std::function<bool()>;

struct WindowState {
    const char* name;
    Road road;
    QList<Row> rows;
};

// A control's place in the tree: the design name of the window it belongs to and its own.
QString keyOf(const QObject* o)
{
    QString window;
    for (const QObject* up = o->parent(); up; up = up->parent())
        if (qobject_cast<const platform::Form*>(up)) {
            window = up->objectName();
            break;
        }
    return window + QLatin1Char('/') + o->objectName();
}

QWidget* findByKey(const QString& key)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (QWidget* w : top->findChildren<QWidget*>())
                if (keyOf(w) == key && w->isVisible())
                    return w;
    return nullptr;
}

// A caption as a sighted user reads it: an ampersand that marks an access key is not shown.
QString shownCaption(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1); // "&&" shows one
    return text.simplified();
}

QString captionOnScreen(const QWidget* w)
{
    if (auto* c = qobject_cast<const platform::Clickable*>(w))
        return c->text().simplified(); // shown as written
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return shownCaption(b->text());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return shownCaption(l->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return shownCaption(g->title());
    if (auto* bar = qobject_cast<const QTabBar*>(w)) // a tab bar is read by the tab in front
        return shownCaption(bar->tabText(bar->currentIndex()));
    return {};
}

struct Found {
    QAccessible::Role role;
    QString name;
    QStringList labels; // what the reader finds as its labels
};

const QList<QAccessible::Role> kActed = {QAccessible::Button,     QAccessible::CheckBox,     QAccessible::RadioButton,
                                         QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::Link,
                                         QAccessible::List,       QAccessible::SpinBox,      QAccessible::Slider,
                                         QAccessible::ButtonMenu, QAccessible::PageTabList};

// The controls a user acts on, under the accessible object, by key; the entries of lists and tabs are
// checked against the texts their view shows, each mismatch into wrong.
void walk(QAccessibleInterface* face, QMap<QString, Found>& out, QStringList& wrong, QSet<QObject*>& seen,
          int depth = 0)
{
    if (!face || !face->isValid() || depth > 60)
        return;
    QObject* o = face->object();
    if (!o || seen.contains(o))
        return;
    seen.insert(o);
    if (face->state().invisible || face->state().offscreen)
        return;
    // A pane the user tabs to (a scroll area) is a control too.
    if (kActed.contains(face->role()) ||
        (face->role() == QAccessible::Client && face->state().focusable && qobject_cast<QAbstractScrollArea*>(o))) {
        Found f {face->role(), face->text(QAccessible::Name), {}};
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            f.labels << label->text(QAccessible::Name);
        const QString key = keyOf(o);
        if (out.contains(key))
            wrong << QStringLiteral("%1 read twice").arg(key);
        out.insert(key, f);
        // A list's entries and a tab bar's tabs are read by the texts they show.
        QStringList shown, read;
        if (auto* list = qobject_cast<QListWidget*>(o))
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
        if (auto* bar = qobject_cast<QTabBar*>(o))
            for (int i = 0; i < bar->count(); ++i)
                shown << shownCaption(bar->tabText(i));
        if (!shown.isEmpty()) {
            for (int i = 0; i < face->childCount(); ++i)
                if (QAccessibleInterface* item = face->child(i);
                    item && (item->role() == QAccessible::ListItem || item->role() == QAccessible::PageTab))
                    read << item->text(QAccessible::Name);
            if (read != shown)
                wrong << QStringLiteral("%1 reads its entries as %2, shows %3")
                             .arg(key, read.join(QLatin1Char('|')), shown.join(QLatin1Char('|')));
        }
    }
    for (int i = 0; i < face->childCount(); ++i)
        walk(face->child(i), out, wrong, seen, depth + 1);
}

// Everything the reader finds in the windows on view.
QMap<QString, Found> readWindows(QStringList& wrong)
{
    QAccessible::setActive(true);
    QMap<QString, Found> out;
    QSet<QObject*> seen;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            walk(QAccessible::queryAccessibleInterface(top), out, wrong, seen);
    return out;
}

// What the reader should find for each row, against what it found; the mismatches.
QStringList compare(const QList<Row>& rows, const QMap<QString, Found>& found, QStringList wrong)
{
    QSet<QString> expected;
    for (const Row& row : rows) {
        const QString key = row.control;
        expected.insert(key);
        if (!found.contains(key)) {
            wrong << QStringLiteral("%1 not read").arg(key);
            continue;
        }
        const Found& f = found[key];
        QWidget* w = findByKey(key);
        if (f.role != row.role)
            wrong << QStringLiteral("%1 is read as role %2, not %3").arg(key).arg(int(f.role)).arg(int(row.role));
        QString name; // the name a sighted user reads
        switch (row.from) {
        case From::Caption: name = captionOnScreen(w); break;
        case From::Text:
            if (auto* line = qobject_cast<QLineEdit*>(w))
                name = line->text().simplified();
            else if (auto* box = qobject_cast<QPlainTextEdit*>(w))
                name = box->toPlainText().simplified();
            break;
        case From::Label: {
            const QString labelKey = key.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/') + row.source;
            QWidget* label = findByKey(labelKey);
            if (!label)
                wrong << QStringLiteral("%1: no label %2 on view").arg(key, labelKey);
            else
                name = captionOnScreen(label);
            break;
        }
        case From::Said: name = row.source; break;
        }
        if (name.isEmpty())
            wrong << QStringLiteral("%1: the name it should have is empty").arg(key);
        // A drop-down list is read by its value, and its label is given apart (the toolkit's way on this
        // desktop); every other control by its name.
        const bool list = row.role == QAccessible::ComboBox;
        if (list ? !f.labels.contains(name) : f.name != name)
            wrong << QStringLiteral("%1 is read as \"%2\" (labels %3), not \"%4\"")
                         .arg(key, f.name, f.labels.join(QLatin1Char('|')), name);
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (!expected.contains(it.key()))
            wrong << QStringLiteral("%1 (role %2, \"%3\") is in no row").arg(it.key()).arg(int(it->role)).arg(it->name);
    return wrong;
}

// What the program has done, as far as the user can see it: pages opened, messages, windows on view,
// file dialogs asked for, print jobs, ticks, list values and an open popup.
QStringList outcome()
{
    QStringList out;
    out << QStringLiteral("pages: ") + seams().shell->opened.join(QLatin1Char(' '));
    QStringList messages;
    for (const testing::ShownMessage& m : seams().messages->shown)
        messages << m.text;
    out << QStringLiteral("messages: ") + messages.join(QLatin1Char('|'));
    QStringList windows;
    for (platform::Form* form : platform::Forms::Loaded())
        windows << form->formName() + (form->frame()->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    out << QStringLiteral("windows: ") + windows.join(QLatin1Char(' '));
    out << QStringLiteral("file dialogs: %1, print jobs: %2")
               .arg(seams().files->requests.size())
               .arg(seams().print->jobs.size());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
            if (b->isCheckable() && b->isVisible())
                out << keyOf(b) + (b->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" empty"));
        for (QComboBox* c : top->findChildren<QComboBox*>())
            if (c->isVisible())
                out << keyOf(c) + QStringLiteral(" = ") + c->currentText();
    }
    out << QStringLiteral("popup: ") +
               (QApplication::activePopupWidget() ? QStringLiteral("open") : QStringLiteral("none"));
    return out;
}

void closePopups()
{
    for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
        QApplication::activePopupWidget()->close();
        QApplication::processEvents();
    }
}

// The action the reader offers for what a click does on a control of the role.
QString actionFor(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton: return QAccessibleActionInterface::toggleAction();
    case QAccessible::Button:
    case QAccessible::Link:
    case QAccessible::ComboBox: return QAccessibleActionInterface::pressAction();
    default: return {};
    }
}

runes::frmRunesReadingEntry* runesEntryWithChoices(int set, int spread)
{
    runes::frmRunesReadingEntry* entry = testing::runesEntry();
    if (!entry)
        return nullptr;
    testing::click(testing::control<QRadioButton>(entry, "optRune", set));
    if (spread >= 0)
        testing::click(testing::control<QRadioButton>(entry, "optSpread", spread));
    return entry;
}

// Rows every state with a tool window on view shares: the main window's tool buttons, its Exit and links.
QList<Row> mainOwn()
{
    return {{"frmMDI/cmdSelectOption(1)", QAccessible::Button, From::Caption},
            {"frmMDI/cmdSelectOption(0)", QAccessible::Button, From::Caption},
            {"frmMDI/cmdSelectOption(2)", QAccessible::Button, From::Caption},
            {"frmMDI/cmdMdiExit", QAccessible::Button, From::Caption},
            {"frmMDI/lblQuendravaleBanner", QAccessible::Link, From::Caption},
            {"frmMDI/Label7", QAccessible::Link, From::Caption}};
}

// The runes entry's options, each read by its own caption.
QList<Row> options()
{
    QList<Row> out;
    for (int i = 0; i < 6; ++i)
        out << Row {QStringLiteral("frmRunesReadingEntry/optRune(%1)").arg(i), QAccessible::RadioButton, From::Caption}
            << Row {QStringLiteral("frmRunesReadingEntry/optSpread(%1)").arg(i), QAccessible::RadioButton,
                    From::Caption};
    return out;
}

// The tarot set-up screen: the querent's details it shows, read by their labels, and its choices.
QList<Row> setUp()
{
    return {{"frmTarot/Label6", QAccessible::Link, From::Caption},
            {"frmTarot/txtName", QAccessible::EditableText, From::Label, "lblName"},
            {"frmTarot/txtDOB", QAccessible::EditableText, From::Label, "lblDOB"},
            {"frmTarot/txtCountry", QAccessible::EditableText, From::Label, "lblCountry"},
            {"frmTarot/txtQ", QAccessible::EditableText, From::Label, "lblQ"},
            {"frmTarot/cboCards", QAccessible::ComboBox, From::Label, "Label4(0)"},
            {"frmTarot/lstOption", QAccessible::List, From::Label, "Label4(1)"},
            {"frmTarot/chkLA", QAccessible::CheckBox, From::Caption},
            {"frmTarot/chkHA", QAccessible::CheckBox, From::Caption},
            {"frmTarot/chkRev", QAccessible::CheckBox, From::Label, "Label3"},
            {"frmTarot/txtDisp", QAccessible::EditableText, From::Said, "About the spread"},
            {"frmTarot/cmdAuto", QAccessible::Button, From::Caption},
            {"frmTarot/cmdManual", QAccessible::Button, From::Caption},
            {"frmTarot/cmdBack", QAccessible::Button, From::Caption},
            {"frmTarot/cmdCancel", QAccessible::Button, From::Caption}};
}

// The manual reading: the face-down backs, which show no caption, and the prompt above them.
QList<Row> manual()
{
    QList<Row> out {{"frmTarotManual/Label6", QAccessible::Link, From::Caption},
                    {"frmTarotManual/txtDisp", QAccessible::EditableText, From::Said, "Position to pick"},
                    {"frmTarotManual/cmdCancel", QAccessible::Button, From::Caption},
                    {"frmTarotManual/cmdBack", QAccessible::Button, From::Caption}};
    // The backs are alike: the first and the last are acted on.
    for (int i = 0; i < 78; ++i)
        out << Row {QStringLiteral("frmTarotManual/p(%1)").arg(i), QAccessible::Button, From::Said,
                    QStringLiteral("Face-down card %1").arg(i + 1), i != 0 && i != 77};
    return out;
}

// The main window's querent bar and reading pane, on view with a tarot reading.
QList<Row> querentBar()
{
    return {{"frmMDI/txtName", QAccessible::EditableText, From::Label, "lblName"},
            {"frmMDI/txtDOB", QAccessible::EditableText, From::Label, "lblDOB"},
            {"frmMDI/txtCountry", QAccessible::EditableText, From::Label, "lblCountry"},
            {"frmMDI/txtQ", QAccessible::EditableText, From::Label, "lblQ"},
            {"frmMDI/cmdSave", QAccessible::Button, From::Caption},
            {"frmMDI/cmdPrint", QAccessible::Button, From::Caption},
            {"frmMDI/RTB", QAccessible::EditableText, From::Said, "Tarot reading"}};
}

// The runic tarot reading window's controls on both pages; the report, in front, covers its link.
QList<Row> runicReading(bool underTheReport = false)
{
    return {{"frmRunicTarotDisplay/Label61", QAccessible::Link, From::Caption, {}, underTheReport},
            {"frmRunicTarotDisplay/qt_tabwidget_tabbar", QAccessible::PageTabList, From::Caption},
            {"frmRunicTarotDisplay/cmdPrint", QAccessible::Button, From::Caption},
            {"frmRunicTarotDisplay/cmdBack", QAccessible::Button, From::Caption},
            {"frmRunicTarotDisplay/lblCobrand", QAccessible::Link, From::Caption}};
}

// The runes side panel's Donate, beside the runes tool's first three steps.
QList<Row> runesPanel() { return {{"frmMDI/Check1", QAccessible::CheckBox, From::Caption}}; }

QList<Row> runesChoice(const QString& window)
{
    QList<Row> out {{window + QStringLiteral("/Label1"), QAccessible::Link, From::Caption}};
    for (int i = 0; i < 5; ++i) {
        // The picture is named by its frame's caption; its description is a second place to click it.
        out << Row {window + QStringLiteral("/picCatagory(%1)").arg(i), QAccessible::Button, From::Label,
                    QStringLiteral("fraChoice(%1)").arg(i)}
            << Row {window + QStringLiteral("/lblInfo(%1)").arg(i), QAccessible::Button, From::Caption};
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(QList<Row>)

class TestReader : public QObject {
    Q_OBJECT

    QList<WindowState> states();

private slots:
    void init()
    {
        testing::freshProgramAndTools();
        testing::UseScreen(QSize(1608, 1432));
    }

    // Each control is read with its role and the name a sighted user reads on screen.
    void everyControlIsReadAsItIsSeen_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QList<Row>>("rows");
        for (const WindowState& s : states())
            QTest::newRow(s.name) << s.road << s.rows;
    }
    void everyControlIsReadAsItIsSeen()
    {
        QFETCH(Road, road);
        QFETCH(QList<Row>, rows);
        QVERIFY(road());
        QStringList wrong;
        const QMap<QString, Found> found = readWindows(wrong);
        if (qEnvironmentVariableIsSet("DUMPREAD"))
            for (auto it = found.cbegin(); it != found.cend(); ++it)
                qDebug() << "READ" << it.key() << int(it->role) << it->name << it->labels;
        wrong = compare(rows, found, wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(";\n"))));
    }

    // The about box, modal, read from inside its own loop; it is a dialog that says it is modal.
    void aboutBoxIsReadAsItIsSeen()
    {
        shell::frmMDI* mdi = openMain();
        QStringList wrong;
        bool read = false;
        testing::once([] { return platform::Forms::IsLoaded(QStringLiteral("frmAbout")); },
                      [&] {
                          auto* about = platform::Forms::Peek<shell::frmAbout>();
                          QAccessibleInterface* face = QAccessible::queryAccessibleInterface(about);
                          if (face->role() != QAccessible::Dialog || !face->state().modal)
                              wrong << QStringLiteral("the about box is not read as a modal dialog");
                          QSet<QObject*> seen;
                          QMap<QString, Found> found;
                          walk(face, found, wrong, seen);
                          wrong = compare({{"frmAbout/lblHomePage", QAccessible::Link, From::Caption},
                                           {"frmAbout/lblCobrand", QAccessible::Link, From::Caption},
                                           {"frmAbout/cmdOK", QAccessible::Button, From::Caption}},
                                          found, wrong);
                          read = true;
                          testing::click(testing::control<QPushButton>(about, "cmdOK"));
                      });
        QVERIFY(testing::chooseMenu(mdi->findChild<QAction*>(QStringLiteral("mnuAbout"))));
        QVERIFY(read);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(";\n"))));
    }

    // The main window is the desktop's frame; the exit screen a dialog the user answers, not modal; the
    // banner strip and the banner on it are one link, and the welcome panel's links are read in the order
    // they stand, from the top.
    void windowsAndLinksAreReadOnce()
    {
        QAccessible::setActive(true);
        shell::frmMDI* mdi = openMain();
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(mdi);
        QCOMPARE(main->role(), QAccessible::Window);
        QVERIFY(!main->state().modal);
        QStringList read;
        std::function<void(QAccessibleInterface*)> links = [&](QAccessibleInterface* face) {
            if (face->state().invisible)
                return;
            if (face->role() == QAccessible::Link && face->object())
                read << face->object()->objectName();
            for (int i = 0; i < face->childCount(); ++i)
                links(face->child(i));
        };
        links(main);
        QList<QWidget*> seen;
        for (const QString& name : read)
            seen << testing::control<QWidget>(mdi, qPrintable(name));
        std::stable_sort(seen.begin(), seen.end(), [mdi](QWidget* a, QWidget* b) {
            return a->mapTo(mdi, QPoint(0, 0)).y() < b->mapTo(mdi, QPoint(0, 0)).y();
        });
        QStringList onScreen;
        for (QWidget* w : seen)
            onScreen << w->objectName();
        QCOMPARE(read, onScreen);
        QCOMPARE(read.count(QStringLiteral("lblQuendravaleBanner")), 1);
        QCOMPARE(read.size(), 5); // the banner, three welcome links, the co-brand offer

        testing::click(testing::control<QPushButton>(mdi, "cmdMdiExit"));
        platform::Form* exitScreen = platform::Forms::Peek(QStringLiteral("frmExitScreen"));
        QVERIFY(exitScreen);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(exitScreen);
        QCOMPARE(box->role(), QAccessible::Dialog);
        QVERIFY(!box->state().modal);
    }

    // Each card place of the card-layout window is read as the reading pane names the card lying there:
    // the position's heading, then the card's title with its facing, in the pane's order.
    void cardPlacesAreReadAsThePaneNamesThem()
    {
        QAccessible::setActive(true);
        tarot::frmTarot* setUp = testing::tarotSetUp();
        QVERIFY(setUp);
        QVERIFY(testing::control<QCheckBox>(setUp, "chkRev")->isChecked()); // reversed cards allowed
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), 0)); // Celtic Cross
        seams().random->script(7);
        QVERIFY(testing::click(testing::control<QPushButton>(setUp, "cmdAuto")));
        auto* layout = platform::Forms::Peek(QStringLiteral("frmAuto"));
        QVERIFY(layout);
        const QString pane = testing::readingPane()->toPlainText();
        const QStringList lines = pane.split(QLatin1Char('\n'));
        qsizetype at = 0;
        int reversed = 0;
        const QList<platform::PictureBox*> places = testing::controls<platform::PictureBox>(layout, "p");
        int shown = 0;
        for (platform::PictureBox* place : places) {
            if (!place->isVisible())
                continue;
            ++shown;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(place);
            QCOMPARE(face->role(), QAccessible::Graphic);
            const QString name = face->text(QAccessible::Name);
            const qsizetype comma = name.indexOf(QStringLiteral(", "));
            QVERIFY2(comma > 0, qPrintable(name));
            const QString heading = name.left(comma), title = name.mid(comma + 2);
            // The heading starts a line of the pane; the card's title is a line of its own after it.
            while (at < lines.size() && !lines[at].startsWith(heading))
                ++at;
            QVERIFY2(at < lines.size(), qPrintable(name + QStringLiteral(" has no heading in the pane")));
            while (at < lines.size() && lines[at].trimmed() != title)
                ++at;
            QVERIFY2(at < lines.size(), qPrintable(name + QStringLiteral(" has no title in the pane")));
            reversed += title.endsWith(QStringLiteral(" - Reversed"));
        }
        QCOMPARE(shown, 10);
        QVERIFY(reversed > 0); // the facing is read where the pane reads it
    }

    // The manual reading's "Please Wait" panel is a notification, read as it says, which a reader speaks as
    // it comes and goes; each back tells the position to pick as the prompt box shows it, so a reader speaks
    // it with the back the focus is on, and again as the focus moves on after a pick.
    void manualPickIsAnnounced()
    {
        QAccessible::setActive(true);
        tarot::frmTarotManual* w = testing::tarotManual();
        QVERIFY(w);
        auto* prompt = testing::control<QPlainTextEdit>(w, "txtDisp");
        const auto backSays = [w] {
            QWidget* back = QApplication::focusWidget();
            return back && w->isAncestorOf(back) ? back->accessibleDescription() : QStringLiteral("<no back>");
        };
        QCOMPARE(backSays(), prompt->toPlainText().simplified());
        seams().scheduler->immediate = false;
        const QString before = prompt->toPlainText();
        QVERIFY(testing::key(Qt::Key_Space));
        QVERIFY(prompt->toPlainText() != before);
        QCOMPARE(backSays(), prompt->toPlainText().simplified());
        for (int i = 0; i < 20 && w->phase() == tarot::frmTarotManual::Phase::Picking; ++i)
            QVERIFY(testing::key(Qt::Key_Space));
        auto* panel = testing::control<QFrame>(w, "picMessage");
        QVERIFY(panel->isVisible());
        QStringList says;
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->isVisible())
                says << label->text().simplified();
        // The toolkit tells a reader of every widget that comes on view or goes; what it reads is the panel's.
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), says.join(QLatin1Char(' ')));
        QVERIFY(!notice->state().invisible);
        seams().scheduler->runPending();
        QApplication::processEvents();
        QVERIFY(notice->state().invisible);
    }

    // What the reader does to each control it can act on (press, toggle) does what a click does: the
    // same pages, messages, windows, dialogs, ticks and values, in a program just started each time.
    void readerActsAsAClickDoes_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        for (const WindowState& s : states())
            for (const Row& row : s.rows)
                if (!row.notActed && !actionFor(row.role).isEmpty())
                    QTest::newRow(qPrintable(QString::fromLatin1(s.name) + QStringLiteral(": ") + row.control))
                        << s.road << row.control << actionFor(row.role);
    }
    void readerActsAsAClickDoes()
    {
        QFETCH(Road, road);
        QFETCH(QString, control);
        QFETCH(QString, action);
        QStringList results[2];
        for (int reader = 0; reader < 2; ++reader) {
            init();
            QVERIFY(road());
            QPointer<QWidget> w = findByKey(control);
            QVERIFY2(w, qPrintable(control));
            if (testing::toolWindowOver(w))
                QSKIP("another window covers it: no click reaches it");
            seams().random->script(5);
            if (reader)
                QVERIFY2(testing::actAsReader(w, action), qPrintable(action));
            else
                QVERIFY(testing::click(w));
            // A press through the bus shows the button down a moment before it acts, as a click's does not.
            QTest::qWaitFor([&w] {
                auto* b = qobject_cast<QAbstractButton*>(w.data());
                return !b || !b->isDown();
            });
            QApplication::processEvents();
            results[reader] = outcome();
            closePopups();
        }
        QCOMPARE(results[1], results[0]);
    }
};

QList<WindowState> TestReader::states()
{
    const auto toolWindow = [](QWidget* w) { return w != nullptr; };
    return {
        {"main window", [] { return openMain() != nullptr; },
         mainOwn() + QList<Row> {{"frmMDI/lblCaption(4)", QAccessible::Link, From::Caption},
                                 {"frmMDI/lblCaption(3)", QAccessible::Link, From::Caption},
                                 {"frmMDI/lblCaption(5)", QAccessible::Link, From::Caption}}},
        {"runes entry", [toolWindow] { return toolWindow(testing::runesEntry()); },
         mainOwn() + runesPanel() +
             QList<Row> {{"frmRunesReadingEntry/Label1", QAccessible::Link, From::Caption},
                         {"frmRunesReadingEntry/txtName", QAccessible::EditableText, From::Said, "Name"},
                         {"frmRunesReadingEntry/cboDate", QAccessible::ComboBox, From::Said, "Date of Birth"},
                         {"frmRunesReadingEntry/cboMonth", QAccessible::ComboBox, From::Said, "Month of Birth"},
                         {"frmRunesReadingEntry/cboYear", QAccessible::ComboBox, From::Said, "Year of Birth"},
                         {"frmRunesReadingEntry/txtQuestion", QAccessible::EditableText, From::Label, "Frame2"},
                         {"frmRunesReadingEntry/Command2", QAccessible::Button, From::Caption},
                         {"frmRunesReadingEntry/Command1", QAccessible::Button, From::Caption},
                         {"frmRunesReadingEntry/cmdNext", QAccessible::Button, From::Caption}} +
             options()},
        {"rune set screen",
         [] {
             runes::frmRunesReadingEntry* entry = testing::runesEntry();
             return entry && testing::click(testing::control<QPushButton>(entry, "cmdNext")) &&
                    platform::Forms::Peek<runes::frmRunesReadingSelect>();
         },
         mainOwn() + runesPanel() + runesChoice(QStringLiteral("frmRunesReadingSelect"))},
        {"rune spread screen",
         [] {
             runes::frmRunesReadingEntry* entry = runesEntryWithChoices(2, -1);
             return entry && testing::click(testing::control<QPushButton>(entry, "cmdNext")) &&
                    platform::Forms::Peek<runes::frmRunesReadingSpread>();
         },
         mainOwn() + runesPanel() + runesChoice(QStringLiteral("frmRunesReadingSpread"))},
        {"runes result",
         [] {
             runes::frmRunesReadingEntry* entry = runesEntryWithChoices(2, 4);
             seams().random->script(5);
             return entry && testing::click(testing::control<QPushButton>(entry, "cmdNext")) &&
                    platform::Forms::Peek<runes::frmRunesReadingResult>();
         },
         mainOwn() +
             QList<Row> {{"frmRunesReadingResult/Label1", QAccessible::Link, From::Caption},
                         {"frmRunesReadingResult/RichTextBox1", QAccessible::EditableText, From::Said, "Runes reading"},
                         {"frmRunesReadingResult/Check1", QAccessible::CheckBox, From::Caption},
                         {"frmRunesReadingResult/Command3", QAccessible::Button, From::Caption},
                         {"frmRunesReadingResult/Command1", QAccessible::Button, From::Caption}}},
        {"tarot entry",
         [] {
             tarot::frmTarotOpen* open = testing::tarotEntry();
             if (open)
                 open->Timer1_Timer();
             return open != nullptr;
         },
         mainOwn() + QList<Row> {{"frmTarotOpen/cmdContd", QAccessible::Button, From::Caption}}},
        {"tarot querent", [toolWindow] { return toolWindow(testing::tarotQuerent()); },
         mainOwn() + QList<Row> {{"frmTarotFront/Label6", QAccessible::Link, From::Caption},
                                 {"frmTarotFront/txtName", QAccessible::EditableText, From::Label, "lblName"},
                                 {"frmTarotFront/txtCountry", QAccessible::EditableText, From::Label, "lblCountry"},
                                 {"frmTarotFront/cmbDate", QAccessible::ComboBox, From::Label, "lblAge"},
                                 {"frmTarotFront/cmbMonth", QAccessible::ComboBox, From::Said, "Month of Birth"},
                                 {"frmTarotFront/cmbYear", QAccessible::ComboBox, From::Said, "Year of Birth"},
                                 {"frmTarotFront/txtQuestion", QAccessible::EditableText, From::Label, "lblQuestion"},
                                 {"frmTarotFront/cmdOpen", QAccessible::Button, From::Caption},
                                 {"frmTarotFront/cmdNext", QAccessible::Button, From::Caption},
                                 {"frmTarotFront/cmdReset", QAccessible::Button, From::Caption},
                                 {"frmTarotFront/cmdCancel", QAccessible::Button, From::Caption}}},
        {"tarot set-up", [toolWindow] { return toolWindow(testing::tarotSetUp()); }, mainOwn() + setUp()},
        {"manual reading", [toolWindow] { return toolWindow(testing::tarotManual()); }, mainOwn() + manual()},
        {"tarot reading on show",
         [] {
             tarot::frmTarot* setUp = testing::tarotSetUp();
             seams().random->script(3);
             return setUp && testing::click(testing::control<QPushButton>(setUp, "cmdAuto"));
         },
         mainOwn() + querentBar() +
             QList<Row> {{"frmAuto/scrClient", QAccessible::Client, From::Said, "Cards of the reading"}}},
        {"runic tarot details", [toolWindow] { return toolWindow(testing::runicDetails()); },
         mainOwn() + QList<Row> {{"frmRunicTarotMain/Label61", QAccessible::Link, From::Caption},
                                 {"frmRunicTarotMain/txtName", QAccessible::EditableText, From::Label, "Label1"},
                                 {"frmRunicTarotMain/cmbDate", QAccessible::ComboBox, From::Label, "Label4"},
                                 {"frmRunicTarotMain/cmbMonth", QAccessible::ComboBox, From::Label, "Label5"},
                                 {"frmRunicTarotMain/cmbYear", QAccessible::ComboBox, From::Label, "Label6"},
                                 {"frmRunicTarotMain/cmdRunicAstrology", QAccessible::Button, From::Caption},
                                 {"frmRunicTarotMain/cmdOpen", QAccessible::Button, From::Caption},
                                 {"frmRunicTarotMain/cmdExit", QAccessible::Button, From::Caption},
                                 {"frmRunicTarotMain/lblCobrand", QAccessible::Link, From::Caption}}},
        {"runic tarot reading", [toolWindow] { return toolWindow(testing::runicReading()); },
         mainOwn() + runicReading() +
             QList<Row> {
                 {"frmRunicTarotDisplay/txtAboutYourRuneStone", QAccessible::EditableText, From::Label, "Label10"}}},
        {"runic tarot reading, planet page",
         [] {
             runictarot::frmRunicTarotDisplay* d = testing::runicReading();
             return d && testing::clickTab(testing::control<QTabWidget>(d, "SSTab1"), 1);
         },
         mainOwn() + runicReading() +
             QList<Row> {{"frmRunicTarotDisplay/txtAboutYourRuneStoneWithPlanet", QAccessible::EditableText,
                          From::Label, "Label14"},
                         {"frmRunicTarotDisplay/Label19", QAccessible::Link, From::Caption}}},
        {"runic tarot report",
         [] {
             runictarot::frmRunicTarotDisplay* d = testing::runicReading();
             return d && testing::click(testing::control<QPushButton>(d, "cmdPrint")) &&
                    platform::Forms::Peek<runictarot::frmRunicTarotSave>();
         },
         mainOwn() + runicReading(true) +
             QList<Row> {
                 {"frmRunicTarotDisplay/txtAboutYourRuneStone", QAccessible::EditableText, From::Label, "Label10"},
                 {"frmRunicTarotSave/Label14", QAccessible::Link, From::Caption},
                 {"frmRunicTarotSave/Label1", QAccessible::Link, From::Caption},
                 {"frmRunicTarotSave/Label8", QAccessible::Link, From::Caption},
                 {"frmRunicTarotSave/RTB", QAccessible::EditableText, From::Said, "Runic tarot report"},
                 {"frmRunicTarotSave/cmdSave", QAccessible::Button, From::Caption},
                 {"frmRunicTarotSave/cmdPrint", QAccessible::Button, From::Caption, {}, true}}},
        {"exit screen",
         [] {
             testing::click(testing::control<QPushButton>(openMain(), "cmdMdiExit"));
             return platform::Forms::IsLoaded(QStringLiteral("frmExitScreen"));
         },
         {{"frmExitScreen/Check1", QAccessible::CheckBox, From::Caption},
          {"frmExitScreen/cmdClose", QAccessible::Button, From::Caption, {}, true},
          {"frmExitScreen/txtName", QAccessible::EditableText, From::Text},
          {"frmExitScreen/txtEmail", QAccessible::EditableText, From::Text},
          {"frmExitScreen/txtFriendName", QAccessible::EditableText, From::Text},
          {"frmExitScreen/txtFriendEmail", QAccessible::EditableText, From::Text},
          {"frmExitScreen/txtMessage", QAccessible::EditableText, From::Text},
          {"frmExitScreen/cmdSubmit", QAccessible::Button, From::Caption},
          {"frmExitScreen/lblGoToHome", QAccessible::Link, From::Caption}}},
    };
}

SELVANTHE_TEST_MAIN(TestReader)
#include "tst_reader.moc"
