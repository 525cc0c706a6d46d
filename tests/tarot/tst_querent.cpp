// The querent screen: its lists and menus, the letters-only rule of the name and country boxes, and Next,
// Reset and Exit.
#include "FindControl.h"
#include "TarotRoad.h"
#include "UserInput.h"

#include "platform/Twips.h"
#include "tarot/frmTarotManual.h"
#include "shell/frmAbout.h"
#include "shell/modHelp.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QPlainTextEdit>

using testing::TarotRoad;

namespace {

// One step of typing: a key with its modifiers, or a run of characters.
struct Keys {
    QString chars;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Sends each step to the widget in one of three ways: characters with a key go out as a single key
// event carrying that text (the accented-letter row pairs é with Qt::Key_Eacute), characters alone
// are clicked one per character, and a key alone is clicked with its modifiers. So {"R2D2"} is
// four separate key clicks, while {{}, Qt::Key_Backspace} is one Backspace.
void type(QWidget* w, const QList<Keys>& keys)
{
    for (const Keys& k : keys) {
        if (!k.chars.isEmpty() && k.key != Qt::Key_unknown)
            QTest::sendKeyEvent(QTest::Click, w, k.key, k.chars, k.modifiers);
        else if (!k.chars.isEmpty())
            QTest::keyClicks(w, k.chars);
        else
            QTest::keyClick(w, k.key, k.modifiers);
    }
}

// Renders each action as objectName=text, with "-" for a separator. A whole menu, separators and &
// mnemonics included, can then be compared as one string list, and the order of the entries
// counts.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

// QtTest columns and QFETCH need a registered metatype, so without this declaration the keyRule
// table could not carry its steps.
Q_DECLARE_METATYPE(QList<Keys>)

class TestQuerent : public QObject {
    Q_OBJECT
    TarotRoad road;

private slots:
    // QtTest runs init before every test function and cleanup after it, once for each data row. So
    // every row starts from road.start() and is ended by road.finish().
    void init() { road.start(); }
    void cleanup() { road.finish(); }

    // Checks the state the querent screen opens in: centred across a width of 19200, at the top,
    // with fixed date lists, default date, and empty text boxes.
    void opensEmptyWithTheDateLists()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QCOMPARE(front->windowTitle(), QStringLiteral("Ostrevan"));
        // The form is centred horizontally, so a width of 9000 would give a left of (19200 - 9000)
        // / 2 = 5100.
        QCOMPARE(front->Left(), (19200 - front->Width()) / 2);
        QCOMPARE(front->Top(), 0.0);
        // One entry for each day from 1 to 31, whatever the month. Index 30 is therefore "31", and
        // the 31 February row of the Next test relies on this.
        QCOMPARE(testing::control<QComboBox>(front, "cmbDate")->count(), 31);
        QCOMPARE(testing::control<QComboBox>(front, "cmbDate")->itemText(30), QStringLiteral("31"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbMonth")->count(), 12);
        QCOMPARE(testing::control<QComboBox>(front, "cmbMonth")->itemText(8), QStringLiteral("September"));
        // 1900 to 2050 inclusive is 2050 - 1900 + 1 = 151 entries. Index 0 is 1900, so the default
        // 1980 sits at index 80.
        QCOMPARE(testing::control<QComboBox>(front, "cmbYear")->count(), 151);
        QCOMPARE(testing::control<QComboBox>(front, "cmbYear")->itemText(0), QStringLiteral("1900"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbYear")->itemText(150), QStringLiteral("2050"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbDate")->currentText(), QStringLiteral("1"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbMonth")->currentText(), QStringLiteral("January"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbYear")->currentText(), QStringLiteral("1980"));
        // None of the three lists can be edited, so only their listed values can be chosen; no
        // typed date can reach them.
        for (QComboBox* list :
             {testing::control<QComboBox>(front, "cmbDate"), testing::control<QComboBox>(front, "cmbMonth"),
              testing::control<QComboBox>(front, "cmbYear")})
            QVERIFY(!list->isEditable());
        QVERIFY(testing::control<QLineEdit>(front, "txtName")->text().isEmpty());
        QVERIFY(testing::control<QLineEdit>(front, "txtCountry")->text().isEmpty());
        QVERIFY(testing::control<QPlainTextEdit>(front, "txtQuestion")->toPlainText().isEmpty());
        QCOMPARE(testing::control<QPlainTextEdit>(front, "txtQuestion")->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
    }

    void captionsAndMenus()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        // Each pair names a widget and its exact caption, & mnemonic included; the first four are
        // labels and the rest push buttons.
        const QList<std::pair<QString, QString>> captions = {
            {"lblName", "Name"},       {"lblCountry", "Country"}, {"lblAge", "Date of Birth"},
            {"lblQuestion", "Question"}, {"cmdOpen", "&Open Previous Record"}, {"cmdNext", "&Next"},
            {"cmdReset", "&Reset"},    {"cmdCancel", "&Exit"}};
        for (const auto& [name, caption] : captions) {
            QWidget* w = front->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            // The caption is read from the label's text when the widget is a QLabel, and from the
            // button's text otherwise.
            const QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                          : static_cast<QPushButton*>(w)->text();
            QCOMPARE(text, caption);
        }
        // The banner's text is checked only at its end, for the site address, and for containing
        // the forum host, not as a whole string.
        QVERIFY(testing::control<platform::Clickable>(front, "Label6")
                    ->text()
                    .endsWith(QString::fromLatin1(shell::kSiteAddress)));
        QVERIFY(testing::control<platform::Clickable>(front, "Label6")
                    ->text()
                    .contains(QString::fromLatin1(shell::kForumHost)));

        // The bar holds exactly these four top entries in this order; index 0 is File and index 1
        // is Help, which the two checks below open.
        QCOMPARE(actionNames(front->menuBarActions()),
                 (QStringList{"mnuFile=File", "mnuHelpMenu=Help", "mnuDon=Donate", "mnuMakeMoney=Make &Money Online"}));
        QCOMPARE(actionNames(front->menuBarActions()[0]->menu()->actions()),
                 (QStringList{"mnuReset=&Reset", "mnuNext=N&ext", "mnuFileSep=-", "mnuExit=E&xit"}));
        QCOMPARE(actionNames(front->menuBarActions()[1]->menu()->actions()),
                 (QStringList{"mnuHelp=Onine &Help", "mnuOnline=Visit Us &Online", "mnuHelpSep1=-",
                              "mnuUpdate=Check For Software Update", "mnuHelpSep2=-", "mnuSoftware=About &Software"}));
        // The querent screen's menus stand in the main window's bar while it is on view.
        QCOMPARE(testing::control<QMenuBar>(road.main(), "menuBar")->actions(), front->menuBarActions());
    }

    // Each row pairs an action's object name with the page expected to open. The banner row uses
    // the Label6 clickable instead of a menu action, and it opens the same page as mnuOnline.
    void pagesOpenFromMenusAndBanner_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("page");
        const auto page = testing::pageOpenedBy;
        QTest::newRow("help") << "mnuHelp" << page(shell::OpenHelpPage);
        QTest::newRow("online") << "mnuOnline" << page(shell::OpenHomePage);
        QTest::newRow("update") << "mnuUpdate" << page(shell::OpenDownloadPage);
        QTest::newRow("donate") << "mnuDon" << page(shell::OpenDonatePage);
        QTest::newRow("make money") << "mnuMakeMoney" << page(shell::OpenFullBrandPage);
        QTest::newRow("banner") << "Label6" << page(shell::OpenHomePage);
    }
    // Exactly one page must be opened by the named action or the banner; a second page or none
    // fails the comparison.
    void pagesOpenFromMenusAndBanner()
    {
        QFETCH(QString, action);
        QFETCH(QString, page);
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QCOMPARE(testing::pagesOpenedFrom(front, testing::control<platform::Clickable>(front, "Label6"), action),
                 QStringList {page});
    }

    // The watch passed to testing::once is set up before the menu is chosen, so that it can act on
    // the About box the choice brings up. It checks the box and presses its OK. The flag then
    // proves the watch ran rather than the box never appearing.
    void aboutBoxFromTheMenu()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        bool shown = false;
        testing::once([] { return platform::Forms::IsLoaded(QStringLiteral("frmAbout")); }, [&] {
            shown = true;
            QVERIFY(platform::Forms::Peek<shell::frmAbout>());
            testing::click(testing::control<QPushButton>(platform::Forms::Peek<shell::frmAbout>(), "cmdOK"));
        });
        QVERIFY(testing::chooseMenu(front->findChild<QAction*>(QStringLiteral("mnuSoftware"))));
        QVERIFY(shown);
    }

    // Every row is run once for the name box and once for the country box, so the 21 rows below
    // give 42 cases. Each case records the text before, the cursor, the keys, the text after and
    // the number of messages expected.
    void keyRule_data()
    {
        QTest::addColumn<bool>("country");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<Keys>>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("messages");
        struct Row {
            const char* tag;
            const char* before;
            int cursor;
            QList<Keys> keys;
            const char* after;
            int messages;
        };
        // Letters A-Z and a-z and space are taken, and editing and moving keys pass silently.
        // Digits, punctuation, Return, Escape, an accented letter and Ctrl+V are refused, each
        // with one message and no change. Typed "R2D2" leaves "RD" with two messages, one per
        // refused key. In "ctrl+a", "Annb" shows that the refused Ctrl+A selected nothing, since
        // the b is added at the end rather than replacing the text. Ctrl+Backspace on "Ann Lee" at
        // 7 removes the word "Lee" and leaves "Ann ".
        const QList<Row> rows = {
            {"A", "", 0, {{"A"}}, "A", 0},
            {"Z", "", 0, {{"Z"}}, "Z", 0},
            {"a", "", 0, {{"a"}}, "a", 0},
            {"z", "", 0, {{"z"}}, "z", 0},
            {"space", "Ann", 3, {{" "}}, "Ann ", 0},
            {"backspace", "Ann", 3, {{{}, Qt::Key_Backspace}}, "An", 0},
            {"delete", "Ann", 0, {{{}, Qt::Key_Delete}}, "nn", 0},
            {"arrows and home", "An", 2, {{{}, Qt::Key_Left}, {{}, Qt::Key_Home}, {"X"}}, "XAn", 0},
            {"digit 0", "", 0, {{"0"}}, "", 1},
            {"digit 9", "Ann", 3, {{"9"}}, "Ann", 1},
            {"apostrophe", "", 0, {{"'"}}, "", 1},
            {"hyphen", "", 0, {{"-"}}, "", 1},
            {"full stop", "", 0, {{"."}}, "", 1},
            {"return", "Ann", 3, {{{}, Qt::Key_Return}}, "Ann", 1},
            {"accented letter", "", 0, {{QStringLiteral("\u00e9"), Qt::Key_Eacute}}, "", 1},
            {"escape", "Ann", 3, {{{}, Qt::Key_Escape}}, "Ann", 1},
            {"ctrl+backspace", "Ann Lee", 7, {{{}, Qt::Key_Backspace, Qt::ControlModifier}}, "Ann ", 0},
            {"ctrl+v", "Ann", 3, {{{}, Qt::Key_V, Qt::ControlModifier}}, "Ann", 1},
            {"ctrl+a", "Ann", 3, {{{}, Qt::Key_A, Qt::ControlModifier}, {"b"}}, "Annb", 1},
            {"O'Neil", "", 0, {{"O'Neil"}}, "ONeil", 1},
            {"two refused keys", "", 0, {{"R2D2"}}, "RD", 2},
        };
        // Tags read like "name: A" or "country: two refused keys", so the two boxes' cases stay
        // apart in the output.
        for (bool country : {false, true})
            for (const Row& r : rows)
                QTest::addRow("%s: %s", country ? "country" : "name", r.tag)
                    << country << QString::fromUtf8(r.before) << r.cursor << r.keys << QString::fromUtf8(r.after)
                    << r.messages;
    }
    // Fills the chosen box, places the cursor, sends the row's keys, then compares the box text,
    // the messages and where the focus is.
    void keyRule()
    {
        QFETCH(bool, country);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QList<Keys>, keys);
        QFETCH(QString, after);
        QFETCH(int, messages);
        // The clipboard holds digits, so a Ctrl+V that got through would change the box. The
        // "ctrl+v" row expects "Ann" unchanged and one message.
        QGuiApplication::clipboard()->setText(QStringLiteral("123"));
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QLineEdit* box =
            country ? testing::control<QLineEdit>(front, "txtCountry") : testing::control<QLineEdit>(front, "txtName");
        // What the box holds before, typed, and the cursor brought back with the arrow key.
        QVERIFY(testing::typeInto(box, before));
        // The number of Left presses is before.size() - cursor. For example, "Ann" with cursor 0
        // takes three presses, and a cursor at the end takes none.
        for (qsizetype i = cursor; i < before.size(); ++i)
            QVERIFY(testing::key(Qt::Key_Left));
        QCOMPARE(box->cursorPosition(), cursor);
        // Typing the starting text must show no message, so every message counted later comes from
        // the row's keys alone.
        QVERIFY(testing::seams().messages->shown.isEmpty());
        // A real box takes the focus away while it is up; the rule gives it back to the box.
        testing::seams().messages->whileShown = [front] {
            testing::control<QPushButton>(front, "cmdNext")->setFocus();
        };

        type(box, keys);

        // Every message has the same text for its box, with Information icon, an OK button and
        // this title. The country box's wording differs from the name box's only in its first
        // word.
        QCOMPARE(box->text(), after);
        const auto& shown = testing::seams().messages->shown;
        QCOMPARE(shown.size(), messages);
        for (const testing::ShownMessage& m : shown) {
            QCOMPARE(m.text, country ? QStringLiteral("Country cannot contain Numbers and Special Characters")
                                     : QStringLiteral("Name cannot contain Numbers and Special Characters"));
            QCOMPARE(m.icon, platform::MsgIcon::Information);
            QCOMPARE(m.buttons, platform::MsgButtons::Ok);
            QCOMPARE(m.title, QStringLiteral("Selvanthe"));
        }
        // Checked only when a message was shown: the whileShown hook moved the focus to Next, and
        // the rule must have moved it back.
        if (messages > 0)
            QCOMPARE(QApplication::focusWidget(), box);
    }

    // Text committed by an input method goes through the same rule: letters stay and accented
    // letters go. For example, "aèb" leaves "ab" with a single message.
    void composedInputFallsUnderTheRule_data()
    {
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("messages");
        QTest::newRow("letters") << "ab" << "ab" << 0;
        QTest::newRow("accented letter") << QStringLiteral("\u00e9") << "" << 1;
        QTest::newRow("letter and accented letter") << QStringLiteral("a\u00e8b") << "ab" << 1;
    }
    void composedInputFallsUnderTheRule()
    {
        QFETCH(QString, commit);
        QFETCH(QString, after);
        QFETCH(int, messages);
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        // The event has an empty preedit string and no attributes, so only the commit string
        // reaches the name box.
        QInputMethodEvent event(QString(), {});
        event.setCommitString(commit);
        QApplication::sendEvent(testing::control<QLineEdit>(front, "txtName"), &event);
        QCOMPARE(testing::control<QLineEdit>(front, "txtName")->text(), after);
        QCOMPARE(testing::seams().messages->shown.size(), messages);
    }

    // Tab is not one of the refused keys: the focus leaves the box, the text stays empty, and no
    // message is shown.
    void tabMovesOnWithoutAMessage()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        // Makes the main window active so that the focus moves below can be seen through focused()
        // and hasFocus().
        QApplication::setActiveWindow(road.main());
        testing::clickInto(testing::control<QLineEdit>(front, "txtName"));
        QCOMPARE(testing::focused(), testing::control<QLineEdit>(front, "txtName"));
        QTest::keyClick(testing::control<QLineEdit>(front, "txtName"), Qt::Key_Tab);
        QVERIFY(!testing::control<QLineEdit>(front, "txtName")->hasFocus());
        QVERIFY(testing::control<QLineEdit>(front, "txtName")->text().isEmpty());
        QVERIFY(testing::seams().messages->shown.isEmpty());
    }

    // Text that comes into a box by any other road than a key meets the rule too: pasted by Shift+Insert,
    // Ctrl+V being a key the rule refuses, or the box's menu; dropped on it; inserted, put in place of
    // some of the text, or set by a screen reader through the accessibility bus. Its refused characters
    // are left out and told once.
    void everyRoadMeetsTheRule_data()
    {
        // The via column picks the road the text takes into the box, and each row runs for both
        // boxes, as in keyRule.
        QTest::addColumn<bool>("country");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("messages");
        struct Row {
            const char* via;
            QString text;
            const char* after;
            int messages;
        };
        // However many refused characters come in one insertion, they give one message. "O'Neil 2"
        // by Shift+Insert loses the apostrophe and the 2 but is told once, and "R2D2" from the
        // menu becomes "RD" with one message, where typing it gave two. "Al1ce✓ <b>x</b>" keeps
        // only letters and the space, so it becomes "Alce bxb".
        const QList<Row> rows = {
            {"shift+insert", QStringLiteral("Ann Lee"), "Ann Lee", 0},
            {"shift+insert", QStringLiteral("12"), "", 1},
            {"shift+insert", QStringLiteral("O'Neil 2"), "ONeil ", 1},
            {"menu", QStringLiteral("R2D2"), "RD", 1},
            {"drop", QStringLiteral("Wales"), "Wales", 0},
            {"drop", QStringLiteral("St. Kitts"), "St Kitts", 1},
            {"insert", QStringLiteral("Al1ce\u2713 <b>x</b>"), "Alce bxb", 1},
            {"replace", QStringLiteral("o0o"), "Zood", 1},
            {"value", QStringLiteral("Al1ce\u2713 <b>x</b>"), "Alce bxb", 1},
            {"value", QStringLiteral("Ann"), "Ann", 0},
        };
        // The tag carries the text too, because the same via appears in several rows.
        for (bool country : {false, true})
            for (const Row& r : rows)
                QTest::addRow("%s: %s, %s", country ? "country" : "name", r.via, qPrintable(r.text))
                    << country << QString::fromLatin1(r.via) << r.text << QString::fromLatin1(r.after) << r.messages;
    }
    void everyRoadMeetsTheRule()
    {
        QFETCH(bool, country);
        QFETCH(QString, via);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, messages);
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QLineEdit* box =
            country ? testing::control<QLineEdit>(front, "txtCountry") : testing::control<QLineEdit>(front, "txtName");
        // testing::key and testing::type below take no widget, so the box must hold the focus
        // first, and the comparison makes sure it does.
        testing::clickInto(box);
        QCOMPARE(testing::focused(), static_cast<QWidget*>(box));
        // A real box takes the focus away while it is up; the rule gives it back to the box.
        testing::seams().messages->whileShown = [front] {
            testing::control<QPushButton>(front, "cmdNext")->setFocus();
        };
        if (via == QLatin1String("shift+insert")) {
            // Both paste roads read the clipboard, so the row's text is put there before the
            // paste.
            QGuiApplication::clipboard()->setText(text);
            QVERIFY(testing::key(Qt::Key_Insert, Qt::ShiftModifier));
        } else if (via == QLatin1String("menu")) {
            QGuiApplication::clipboard()->setText(text);
            QVERIFY(testing::pasteFromMenu(box));
        } else if (via == QLatin1String("drop")) {
            QVERIFY(testing::dropText(box, text));
        } else if (via == QLatin1String("insert")) {
            QVERIFY(testing::editableText(box));
            // Inserted at offset 0 of the still empty box, so the box's text afterwards is just
            // what the rule let through.
            testing::editableText(box)->insertText(0, text);
        } else if (via == QLatin1String("replace")) {
            // In place of the middle of a word typed before.
            QVERIFY(testing::type(QStringLiteral("Zed")));
            QVERIFY(testing::editableText(box));
            // Replaces offsets 1 to 2 of "Zed", the e, with "o0o". The 0 is dropped and "oo" goes
            // in, which gives "Zood".
            testing::editableText(box)->replaceText(1, 2, text);
        } else {
            // Every other via, here only "value", sets the box's value through the accessibility
            // bus.
            QVERIFY(testing::setValueOnBus(box, text));
        }
        QCOMPARE(box->text(), after);
        const auto& shown = testing::seams().messages->shown;
        QCOMPARE(shown.size(), messages);
        for (const testing::ShownMessage& m : shown) {
            QCOMPARE(m.text, country ? QStringLiteral("Country cannot contain Numbers and Special Characters")
                                     : QStringLiteral("Name cannot contain Numbers and Special Characters"));
            QCOMPARE(m.icon, platform::MsgIcon::Information);
        }
        if (messages > 0)
            QCOMPARE(QApplication::focusWidget(), box);
    }

    // Next checks both boxes against the rule once more, for a road into them that might one day pass
    // their rule by (modelled here by taking the rule off the box): such a text is told, the box gets the
    // focus, and nothing is handed on.
    void nextChecksTheRuleAgain_data()
    {
        QTest::addColumn<bool>("country");
        QTest::newRow("name") << false;
        QTest::newRow("country") << true;
    }
    // Valid text goes in both boxes first, so the box whose rule is taken off is the only one that
    // can fail Next's check.
    void nextChecksTheRuleAgain()
    {
        QFETCH(bool, country);
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtName"), QStringLiteral("Ann")));
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtCountry"), QStringLiteral("Wales")));
        QLineEdit* box =
            country ? testing::control<QLineEdit>(front, "txtCountry") : testing::control<QLineEdit>(front, "txtName");
        // With the validator gone, setText puts "R2D2" in unfiltered, and only Next's own check
        // stands between it and the set-up screen.
        box->setValidator(nullptr);
        box->setText(QStringLiteral("R2D2"));
        testing::click(testing::control<QPushButton>(front, "cmdNext"));
        const auto& shown = testing::seams().messages->shown;
        // Exactly one message comes, for the failing box only, and the other box, holding valid
        // text, is not told.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, country ? QStringLiteral("Country cannot contain Numbers and Special Characters")
                                        : QStringLiteral("Name cannot contain Numbers and Special Characters"));
        QCOMPARE(front->focusWidget(), box);
        QVERIFY(TarotRoad::onView(front));
        QVERIFY(!TarotRoad::onView(platform::Forms::Peek<tarot::frmTarot>()));
    }

    // The question box has no letters-only rule: digits and the question mark stay, and no message
    // is shown.
    void questionAndDateHaveNoRule()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QTest::keyClicks(testing::control<QPlainTextEdit>(front, "txtQuestion"),
                         QStringLiteral("Will I move in 2027?"));
        QCOMPARE(testing::control<QPlainTextEdit>(front, "txtQuestion")->toPlainText(),
                 QStringLiteral("Will I move in 2027?"));
        QVERIFY(testing::seams().messages->shown.isEmpty());
    }

    // Day, month and year are list indices, not values. For example, 8, 2 and 101 pick "9",
    // "March" and 1900 + 101 = 2001, which gives "9 March 2001". Indices 0, 0 and 80 are the
    // defaults, "1 January 1980". Indices 30, 1 and 0 give "31 February 1900", because no check
    // matches the day to the month.
    void nextHandsTheDetailsToAFreshSetUpScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("dob");
        QTest::newRow("all given") << "Ann Lee" << "Wales" << "What lies ahead?\nAnd after?" << 8 << 2 << 101
                                   << "9 March 2001";
        QTest::newRow("all empty") << "" << "" << "" << 0 << 0 << 80 << "1 January 1980";
        QTest::newRow("31 February passes") << "Bo" << "" << "" << 30 << 1 << 0 << "31 February 1900";
    }
    void nextHandsTheDetailsToAFreshSetUpScreen()
    {
        QFETCH(QString, name);
        QFETCH(QString, country);
        QFETCH(QString, question);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, dob);
        shell::frmMDI* mdi = road.main();
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtName"), name));
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtCountry"), country));
        QVERIFY(testing::typeInto(testing::control<QPlainTextEdit>(front, "txtQuestion"), question));
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(front, "cmbDate"), day));
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(front, "cmbMonth"), month));
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(front, "cmbYear"), year));
        // A marker value: finding "-1" after Next shows that the set-up screen's load reset the
        // spread name.
        tarot::State().TarotSpreadName = QStringLiteral("X");

        testing::click(testing::control<QPushButton>(front, "cmdNext"));

        auto* setUp = platform::Forms::Peek<tarot::frmTarot>();
        QVERIFY(setUp);
        QVERIFY(TarotRoad::onView(setUp));
        QCOMPARE(tarot::State().TarotSpreadName, QStringLiteral("-1"));  // the load ran first
        QCOMPARE(testing::control<QLineEdit>(setUp, "txtName")->text(), name);
        QCOMPARE(testing::control<QLineEdit>(setUp, "txtDOB")->text(), dob);
        QCOMPARE(testing::control<QLineEdit>(setUp, "txtCountry")->text(), country);
        QCOMPARE(testing::control<QPlainTextEdit>(setUp, "txtQ")->toPlainText(), question);
        // Next hides the querent screen but keeps it loaded as the same object.
        QCOMPARE(platform::Forms::Peek<tarot::frmTarotFront>(), front);
        QVERIFY(!TarotRoad::onView(front));
        QCOMPARE(testing::control<QLineEdit>(front, "txtName")->text(), name); // its entries stay for Back
        // The main window's welcome panel stays hidden while the set-up screen is on view.
        QVERIFY(testing::control<QWidget>(mdi, "picMain")->isHidden());
    }

    // Each File menu entry does what its button does: Reset clears, Next opens the set-up screen
    // (whose Back returns here), and Exit unloads the screen and brings back the welcome panel.
    void menuNextResetAndExitAreTheButtons()
    {
        shell::frmMDI* mdi = road.main();
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtName"), QStringLiteral("Ann")));
        QVERIFY(testing::chooseMenu(front->findChild<QAction*>(QStringLiteral("mnuReset"))));
        QVERIFY(testing::control<QLineEdit>(front, "txtName")->text().isEmpty());
        QVERIFY(testing::chooseMenu(front->findChild<QAction*>(QStringLiteral("mnuNext"))));
        auto* setUp = platform::Forms::Peek<tarot::frmTarot>();
        QVERIFY(setUp);
        QVERIFY(TarotRoad::onView(setUp));
        testing::click(testing::control<QPushButton>(setUp, "cmdBack"));
        QVERIFY(TarotRoad::onView(front));
        QVERIFY(testing::chooseMenu(front->findChild<QAction*>(QStringLiteral("mnuExit"))));
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarotFront")));
        QVERIFY(!testing::control<QWidget>(mdi, "picMain")->isHidden());
    }

    // Back from the set-up screen means the next Next builds a fresh set-up screen with default
    // choices. Back from the manual reading instead leaves the set-up screen loaded, so the next
    // Next shows it again as it was.
    void backReloadsTheSetUpScreenButTheManualRoadKeepsIt()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        testing::click(testing::control<QPushButton>(front, "cmdNext"));
        tarot::frmTarot* setUp = platform::Forms::Peek<tarot::frmTarot>();
        QVERIFY(setUp);
        // Index 1 in the cards list and row 5 in the options differ from the defaults of 0, so a
        // rebuilt screen can be told apart from a kept one.
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(setUp, "cboCards"), 1));
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), 5));
        testing::click(testing::control<QPushButton>(setUp, "cmdBack"));
        QVERIFY(TarotRoad::onView(front));
        // Runs any pending deferred deletes, so whatever Back scheduled for deletion is destroyed
        // before Next looks for a set-up screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        testing::click(testing::control<QPushButton>(front, "cmdNext"));
        setUp = platform::Forms::Peek<tarot::frmTarot>();
        QCOMPARE(testing::control<QComboBox>(setUp, "cboCards")->currentIndex(), 0);
        QCOMPARE(testing::control<QListWidget>(setUp, "lstOption")->currentRow(), 0);
        QCOMPARE(tarot::State().TarotSpreadName, QStringLiteral("-1"));

        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(setUp, "cboCards"), 1));
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), 5));
        // The real manual reading window, whose Back is taken.
        tarot::RegisterTarotForms();
        testing::click(testing::control<QPushButton>(setUp, "cmdManual"));
        auto* manual = platform::Forms::Peek<tarot::frmTarotManual>();
        QVERIFY(manual);
        // The manual reading's Back: the querent screen again, the set-up screen still loaded and hidden.
        testing::click(testing::control<QPushButton>(manual, "cmdBack"));
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarotManual")));
        QVERIFY(TarotRoad::onView(front));
        QVERIFY(!TarotRoad::onView(setUp));
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtName"), QStringLiteral("Cy")));
        road.log.clear();
        testing::click(testing::control<QPushButton>(front, "cmdNext"));
        // The same object comes back, with its choices 1 and 5 intact. Its name box still takes
        // the new "Cy", so the details are handed on again even when the screen is reused.
        QCOMPARE(platform::Forms::Peek<tarot::frmTarot>(), setUp);
        QVERIFY(TarotRoad::onView(setUp));
        QCOMPARE(testing::control<QComboBox>(setUp, "cboCards")->currentIndex(), 1);
        QCOMPARE(testing::control<QListWidget>(setUp, "lstOption")->currentRow(), 5);
        QCOMPARE(testing::control<QLineEdit>(setUp, "txtName")->text(), QStringLiteral("Cy"));
        QCOMPARE(tarot::State().TarotSpreadName, QStringLiteral("The Line Spread"));  // no reset
    }

    // Fills every entry, moves the focus away to Exit, then presses Reset. Reset must restore the
    // defaults and put the focus back in the name box.
    void resetClearsEverythingAndFocusesTheName()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QApplication::setActiveWindow(road.main());
        // Typed straight into the name box, so the refused 1 is dropped under the rule and the box
        // ends with letters only.
        QTest::keyClicks(testing::control<QLineEdit>(front, "txtName"), QStringLiteral("Ann1"));
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(front, "txtCountry"), QStringLiteral("Wales")));
        QVERIFY(testing::typeInto(testing::control<QPlainTextEdit>(front, "txtQuestion"), QStringLiteral("Why?")));
        // Index 4 in each list is "5", "May" and "1904", all away from the defaults that Reset
        // must bring back.
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(front, "cmbDate"), 4));
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(front, "cmbMonth"), 4));
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(front, "cmbYear"), 4));
        // The focus is put on Exit first, so the final check proves Reset itself moved the focus
        // to the name box.
        QVERIFY(testing::tabTo(testing::control<QPushButton>(front, "cmdCancel")));
        testing::click(testing::control<QPushButton>(front, "cmdReset"));
        QVERIFY(testing::control<QLineEdit>(front, "txtName")->text().isEmpty());
        QVERIFY(testing::control<QLineEdit>(front, "txtCountry")->text().isEmpty());
        QVERIFY(testing::control<QPlainTextEdit>(front, "txtQuestion")->toPlainText().isEmpty());
        QCOMPARE(testing::control<QComboBox>(front, "cmbDate")->currentText(), QStringLiteral("1"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbMonth")->currentText(), QStringLiteral("January"));
        QCOMPARE(testing::control<QComboBox>(front, "cmbYear")->currentText(), QStringLiteral("1980"));
        QVERIFY(testing::control<QLineEdit>(front, "txtName")->hasFocus());
    }

    // Exit unloads the querent screen and shows the main window's welcome panel again.
    void exitUnloadsAndTheWelcomePanelReturns()
    {
        shell::frmMDI* mdi = road.main();
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        QVERIFY(testing::control<QWidget>(mdi, "picMain")->isHidden());
        testing::click(testing::control<QPushButton>(front, "cmdCancel"));
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarotFront")));
        QVERIFY(!testing::control<QWidget>(mdi, "picMain")->isHidden());
        QVERIFY(platform::Forms::IsLoaded(QStringLiteral("frmTarotOpen")));  // hidden, as the tool left it
    }

    // Pressing Open Previous Record leaves the querent screen on view and shows no message.
    void openPreviousRecordIsInPlace()
    {
        tarot::frmTarotFront* front = road.querent();
        QVERIFY(front);
        testing::click(testing::control<QPushButton>(front, "cmdOpen"));
        QVERIFY(TarotRoad::onView(front));
        QVERIFY(testing::seams().messages->shown.isEmpty());
    }
};

SELVANTHE_TEST_MAIN(TestQuerent)
#include "tst_querent.moc"
