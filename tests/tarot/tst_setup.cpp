// The set-up screen: its load and the reset of the reading's state, the spread and deck choice, the
// arcana options, the spread menu, the hand-over of AutoCast and Manual with the AutoCast pause, and the
// ways of leaving it.
#include "Roads.h"
#include "FindControl.h"
#include "TarotRoad.h"
#include "UserInput.h"

#include "platform/PictureBox.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "shell/Quit.h"
#include "shell/modHelp.h"
#include "tarot/HandOver.h"
#include "tarot/SpreadCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

using testing::TarotRoad;

namespace {

// The four ways a hand-over is started. handOver switches on it, and the two AutoCast values are
// the ones that make it expect an AutoCast reading rather than a manual one.
enum Road { AutoCastButton, AutoCastMenu, ManualButton, ManualMenu };

// One set of arcana and reverse ticks for a hand-over row. Every row in handOver_data gives all
// three values, so the defaults here never reach a row.
struct Options {
    bool minor = false;
    bool major = false;
    bool reverse = true;
};

// Joins each action's object name and text as "name=text", and writes a separator as "name=-". A
// whole menu then compares as one list, in the menu's own order.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Finds an action by object name anywhere under the form. findChild gives null when there is none,
// and chooseMenu is then handed null.
QAction* action(QWidget* form, const char* name) { return form->findChild<QAction*>(QString::fromLatin1(name)); }

// Writes a solid dark blue JPEG of the given size. The result is false when the save fails, so the
// caller's QVERIFY stops the test before the screen is loaded.
bool writePicture(const QString& file, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    return img.save(file, "JPG");
}

} // namespace

// The Road enum must be known to the meta-type system before QTest::addColumn<Road> and
// QFETCH(Road, ...) can carry it in data rows.
Q_DECLARE_METATYPE(Road)

class TestSetUp : public QObject {
    Q_OBJECT
    TarotRoad road;

    // The road to the set-up screen with the querent's details typed in.
    tarot::frmTarot* setUpFor(const QString& name, const QString& country, const QString& question)
    {
        // The querent screen is reached first. A null here ends the road, and the caller's QVERIFY
        // reports it.
        tarot::frmTarotFront* front = road.querent();
        if (!front)
            return nullptr;
        // Each typing step must succeed. The first failure returns null instead of going on to a
        // screen filled only in part.
        if (!testing::typeInto(testing::control<QLineEdit>(front, "txtName"), name) ||
            !testing::typeInto(testing::control<QLineEdit>(front, "txtCountry"), country) ||
            !testing::typeInto(testing::control<QPlainTextEdit>(front, "txtQuestion"), question))
            return nullptr;
        // Date entry 8, month entry 2 and year entry 101. The AutoCast hand-over expects these to
        // appear in the bar as "9 March 2001".
        if (!testing::chooseEntry(testing::control<QComboBox>(front, "cmbDate"), 8))
            return nullptr;
        if (!testing::chooseEntry(testing::control<QComboBox>(front, "cmbMonth"), 2))
            return nullptr;
        if (!testing::chooseEntry(testing::control<QComboBox>(front, "cmbYear"), 101))
            return nullptr;
        // Next on the querent screen is what loads the set-up screen. The result is looked up
        // afterwards rather than returned by the click.
        testing::click(testing::control<QPushButton>(front, "cmdNext"));
        // Whatever set-up form the click left loaded. It is null if the click did not get that
        // far.
        return platform::Forms::Peek<tarot::frmTarot>();
    }

private slots:
    // Qt Test runs init before every test function and cleanup after it, so each test starts on a
    // fresh road.
    void init() { road.start(); }
    void cleanup() { road.finish(); }

    // With only the querent screen loaded, the reading's state still holds its starting values:
    // empty names, a zero count and no card storage.
    void beforeAnyLoadTheStateIsAtItsStart()
    {
        road.querent();
        const tarot::TarotState& s = tarot::State();
        QCOMPARE(s.TarotSpreadName, QString());
        QCOMPARE(s.SpreadCardCount, 0);
        QCOMPARE(s.DeckLetter, QString());
        QVERIFY(!s.DrawnCards.HasStorage());
        QVERIFY(!s.ReversedCards.HasStorage());
    }

    // Every field is set to a value the load would never give. Each reset is then visible, and so
    // is each field the load must leave alone.
    void loadResetsTheHandOverOnly()
    {
        tarot::TarotState& s = tarot::State();
        s.SpreadCardCount = 7;
        s.MinorArcanaOnly = s.MajorArcanaOnly = s.AllowReversed = true;
        s.TarotSpreadName = QStringLiteral("Tree of Life");
        s.AutoCastChosen = s.ManualChosen = s.ManualMode = true;
        s.DeckIndex = 1;
        s.DeckLetter = QStringLiteral("m");
        s.DrawnCards.ReDim(3);
        s.ReversedCards.ReDim(1);
        s.TarotSpreadIndex = 11;
        s.ReadingOpenedFromFile = true;
        s.OpenedSpreadName = QStringLiteral("One Card");
        s.OpenedCards.ReDim(1);
        s.OpenedCards(0) = 17;
        s.OpenedReversedCards.ReDim(0);
        s.ReadingSpreadName = QStringLiteral("One Card");

        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);

        // The load writes -1 as the count and the text "-1" as the spread name; these are the
        // values the state holds until a hand-over writes real ones.
        QCOMPARE(s.SpreadCardCount, -1);
        QVERIFY(!s.MinorArcanaOnly && !s.MajorArcanaOnly && !s.AllowReversed);
        QCOMPARE(s.TarotSpreadName, QStringLiteral("-1"));
        QVERIFY(!s.AutoCastChosen && !s.ManualChosen && !s.ManualMode);
        // Deck index 0 goes with letter "o". This matches the first entry of cboCards, which the
        // load also selects.
        QCOMPARE(s.DeckIndex, std::int16_t(0));
        QCOMPARE(s.DeckLetter, QStringLiteral("o"));
        QVERIFY(!s.DrawnCards.HasStorage());
        QVERIFY(!s.ReversedCards.HasStorage());
        QCOMPARE(s.TarotSpreadIndex, 0);
        // The opened reading and the name of the reading being written are not the load's.
        QVERIFY(s.ReadingOpenedFromFile);
        QCOMPARE(s.OpenedSpreadName, QStringLiteral("One Card"));
        QCOMPARE(s.OpenedCards.UBound(), 1);
        QCOMPARE(s.OpenedCards(0), 17);
        QCOMPARE(s.OpenedReversedCards.UBound(), 0);
        QCOMPARE(s.ReadingSpreadName, QStringLiteral("One Card"));

        // Two decks, in this order, in a list that cannot be typed into.
        QCOMPARE(testing::control<QComboBox>(setUp, "cboCards")->count(), 2);
        QCOMPARE(testing::control<QComboBox>(setUp, "cboCards")->itemText(0),
                 QStringLiteral("Orlund Teague Tarot Deck"));
        QCOMPARE(testing::control<QComboBox>(setUp, "cboCards")->itemText(1), QStringLiteral("Marseilles Tarot Deck"));
        QCOMPARE(testing::control<QComboBox>(setUp, "cboCards")->currentIndex(), 0);
        QVERIFY(!testing::control<QComboBox>(setUp, "cboCards")->isEditable());
        // The list's rows are collected in order, so the check covers both the texts and their
        // sequence against the catalogue.
        QStringList spreads;
        for (int i = 0; i < testing::control<QListWidget>(setUp, "lstOption")->count(); ++i)
            spreads << testing::control<QListWidget>(setUp, "lstOption")->item(i)->text();
        QCOMPARE(spreads, tarot::catalogue::SpreadTexts());
        QCOMPARE(testing::control<QListWidget>(setUp, "lstOption")->currentRow(), 0);
        QCOMPARE(testing::control<QPlainTextEdit>(setUp, "txtDisp")->toPlainText(),
                 tarot::catalogue::SpreadDescription(0));
        // The chosen spread follows row 0 from the load on: ten cards and index 0, before any
        // click.
        QCOMPARE(setUp->ChosenSpread().cardCount, 10);
        QCOMPARE(setUp->ChosenSpread().index, std::int16_t(0));
        QVERIFY(testing::control<QCheckBox>(setUp, "chkRev")->isChecked());
        QVERIFY(!testing::control<QCheckBox>(setUp, "chkLA")->isChecked());
        QVERIFY(!testing::control<QCheckBox>(setUp, "chkHA")->isChecked());
        QVERIFY(testing::control<QFrame>(setUp, "picMessage")->isHidden());
        // The screen is centred across 19200. For example, a width of 12000 gives a Left of (19200
        // - 12000) / 2 = 3600.
        QCOMPARE(setUp->Left(), (19200 - setUp->Width()) / 2);
        QCOMPARE(setUp->Top(), 0.0);
        // The querent's details are shown, not edited. The boxes are listed as QWidget* and cast
        // back to read their read-only flag.
        for (QWidget* box : std::initializer_list<QWidget*> {testing::control<QLineEdit>(setUp, "txtName"),
                                                             testing::control<QLineEdit>(setUp, "txtDOB"),
                                                             testing::control<QLineEdit>(setUp, "txtCountry")})
            QVERIFY(static_cast<QLineEdit*>(box)->isReadOnly());
        QVERIFY(testing::control<QPlainTextEdit>(setUp, "txtQ")->isReadOnly());
        QVERIFY(testing::control<QPlainTextEdit>(setUp, "txtDisp")->isReadOnly());
    }

    // Every caption and menu text the screen shows, each compared with the text it must carry.
    void captionsAndMenus()
    {
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        QCOMPARE(setUp->windowTitle(), QStringLiteral("Ostrevan"));
        // Label4 is looked up twice, by index 0 and 1, because two controls share the name.
        const QList<std::pair<QString, QString>> texts = {
            {testing::control<platform::Label>(setUp, "Label4", 0)->text(), "Select Deck"},
            {testing::control<platform::Label>(setUp, "Label4", 1)->text(), "Select Spread"},
            {testing::control<QGroupBox>(setUp, "frmArcane")->title(), "Select One Option"},
            {testing::control<QCheckBox>(setUp, "chkLA")->text(), "Minor Arcana"},
            {testing::control<QCheckBox>(setUp, "chkHA")->text(), "Major Arcana"},
            {testing::control<platform::Label>(setUp, "Label3")->text(), "Allow Reverse Cards"},
            {testing::control<QPushButton>(setUp, "cmdAuto")->text(), "AutoCast"},
            {testing::control<QPushButton>(setUp, "cmdManual")->text(), "Manual"},
            {testing::control<QPushButton>(setUp, "cmdBack")->text(), "Back"},
            {testing::control<QPushButton>(setUp, "cmdCancel")->text(), "Exit"},
            {testing::control<platform::Label>(setUp, "Label1")->text(), "Please Wait ..."},
            {testing::control<platform::Label>(setUp, "Label2")->text(), "Ostrevan is generating the Tarot result...."},
            {testing::control<platform::Label>(setUp, "lblName")->text(), "Name"},
            {testing::control<platform::Label>(setUp, "lblDOB")->text(), "Date of Birth"},
            {testing::control<platform::Label>(setUp, "lblCountry")->text(), "Country"},
            {testing::control<platform::Label>(setUp, "lblQ")->text(), "Question"}};
        for (const auto& [shown, expected] : texts)
            QCOMPARE(shown, expected);
        // Only the end of the banner's text is fixed: it must close with the shell's site address.
        QVERIFY(testing::control<platform::Clickable>(setUp, "Label6")
                    ->text()
                    .endsWith(QString::fromLatin1(shell::kSiteAddress)));

        // Four menu-bar entries, in this order. File is the first, which the next lookup relies
        // on.
        QCOMPARE(actionNames(setUp->menuBarActions()),
                 (QStringList{"mnuFile=&File", "mnuHelpMenu=&Help", "mnuDonate=Donate",
                              "mnuMakeMoney=Make Money &Online"}));
        QMenu* file = setUp->menuBarActions()[0]->menu();
        QCOMPARE(actionNames(file->actions()),
                 (QStringList{"mnuSpread=Choose &Scenario", "mnuFileSep1=-", "mnuManual=&Manual", "mnuCast=Auto&Cast",
                              "mnuBack=Back", "mnuFileSep2=-", "mnuExit=&Exit"}));
        // The first File entry opens the thirteen spreads in list order. "mnyThree" is the object
        // name the screen really uses, and the data for spreadMenuSelectsItsEntry uses it too.
        QCOMPARE(actionNames(file->actions()[0]->menu()->actions()),
                 (QStringList{"mnuCeltic=&Celtic Cross", "mnuOne=&One Card", "mnuTwo=T&wo Cards",
                              "mnyThree=T&hree Cards", "mnuAldric=&Aldric Fenn Wheel Spread(Tamsett)",
                              "mnuLine=The &Line Spread", "mnuSeven=&Seven card chakra layout",
                              "mnuFour=&Four Seasons Spread(Verloni/Ashby)", "mnuRelationship=&Relationship Spread",
                              "mnuRomany=The Romany/ &Gypsy Spread", "mnuZodiac=&Zodiac Spread",
                              "mnuTree=&Tree of Life", "mnuNumerology=&Numerology Spread"}));
        QCOMPARE(actionNames(setUp->menuBarActions()[1]->menu()->actions()),
                 (QStringList{"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuHelpSep1=-",
                              "mnuUpdate=Check for Software &Update", "mnuHelpSep2=-",
                              "mnuSoftware=&About Software"}));
    }

    // Each row pairs an action name, or the banner's name, with the page that the shell routine
    // beside it is expected to open.
    void pagesOpenFromMenusAndBanner_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("page");
        const auto page = testing::pageOpenedBy;
        QTest::newRow("online help") << "mnuOnline" << page(shell::OpenHelpPage);
        QTest::newRow("visit") << "mnuVisit" << page(shell::OpenHomePage);
        QTest::newRow("update") << "mnuUpdate" << page(shell::OpenDownloadPage);
        QTest::newRow("donate") << "mnuDonate" << page(shell::OpenDonatePage);
        QTest::newRow("make money") << "mnuMakeMoney" << page(shell::OpenFullBrandPage);
        QTest::newRow("banner") << "Label6" << page(shell::OpenHomePage);
    }
    void pagesOpenFromMenusAndBanner()
    {
        QFETCH(QString, action);
        QFETCH(QString, page);
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        // Exactly one page must open, and it must be the row's page; a second or missing page
        // fails the comparison.
        QCOMPARE(testing::pagesOpenedFrom(setUp, testing::control<platform::Clickable>(setUp, "Label6"), action),
                 QStringList {page});
    }

    // indexes are passed to ShowSpreadInfo in turn. maxCardInSet is the index the screen ends on,
    // no is its card count, and description is the catalogue entry whose text must be shown.
    void showSpreadInfo_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("maxCardInSet");
        QTest::addColumn<int>("no");
        QTest::addColumn<int>("description");
        QTest::newRow("0") << QList<int>{0} << 0 << 10 << 0;
        // Spreads 4 and 5 both take five cards, so the count stays the same and only the text
        // shows the move to 5.
        QTest::newRow("4 then 5: same count, new text") << QList<int>{4, 5} << 5 << 5 << 5;
        QTest::newRow("12") << QList<int>{12} << 12 << 9 << 12;
        // 13 is past the last entry. It moves only the index, so the count and text stay those of
        // 3; in the same way -1 after 9 leaves 21 cards and text 9.
        QTest::newRow("13 changes only the index") << QList<int>{3, 13} << 13 << 3 << 3;
        QTest::newRow("-1 changes only the index") << QList<int>{9, -1} << -1 << 21 << 9;
    }
    void showSpreadInfo()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, maxCardInSet);
        QFETCH(int, no);
        QFETCH(int, description);
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        // The routine behind the list's choice, called also with indexes no entry has.
        for (int index : indexes)
            setUp->ShowSpreadInfo(std::int16_t(index));
        QCOMPARE(int(setUp->ChosenSpread().index), maxCardInSet);
        QCOMPARE(setUp->ChosenSpread().cardCount, no);
        QCOMPARE(testing::control<QPlainTextEdit>(setUp, "txtDisp")->toPlainText(),
                 tarot::catalogue::SpreadDescription(description));
    }

    // The chakra text has two spaces after "top.". A copy that collapsed whitespace would fail
    // this contains check.
    void chakraDescriptionKeepsItsDoubleSpace()
    {
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), 6));
        QVERIFY(testing::control<QPlainTextEdit>(setUp, "txtDisp")
                    ->toPlainText()
                    .contains(QLatin1String("top.  This spread is very useful")));
    }

    void spreadPictureFollowsTheChoiceAndMayBeMissing()
    {
        // c0 and c4 are there, every other spread picture is missing.
        const QString root = road.programFolder();
        // Only c0 and c4 are written. The app path is set before the load, so the load's first
        // picture, spread 0, comes from this folder.
        QVERIFY(writePicture(QDir(root).filePath(QStringLiteral("pic/c0.jpg")), QSize(40, 50)));
        QVERIFY(writePicture(QDir(root).filePath(QStringLiteral("pic/c4.jpg")), QSize(60, 70)));
        platform::setAppPath(root);
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        QCOMPARE(testing::control<platform::PictureBox>(setUp, "pctCard")->picture().size(), QSize(40, 50));
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), 4));
        QCOMPARE(testing::control<platform::PictureBox>(setUp, "pctCard")->picture().size(), QSize(60, 70));
        // Spread 5 has no picture here, so the box must end up empty instead of holding the 60 by
        // 70 picture of spread 4.
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), 5));
        QVERIFY(testing::control<platform::PictureBox>(setUp, "pctCard")
                    ->picture()
                    .isNull()); // not the wheel's picture left over
        QCOMPARE(setUp->ChosenSpread().cardCount, 5);
        QCOMPARE(setUp->ChosenSpread().index, std::int16_t(5));
        QCOMPARE(testing::control<QPlainTextEdit>(setUp, "txtDisp")->toPlainText(),
                 tarot::catalogue::SpreadDescription(5));
        QCOMPARE(tarot::State().TarotSpreadIndex, 5);
        // A missing picture raises no message. The choice still goes through, with count, index,
        // text and state all following spread 5.
        QVERIFY(testing::seams().messages->shown.isEmpty());
    }

    void theBuiltSpreadPicturesAreShown()
    {
        // The folder the build fills. c12 is checked first, so a missing build output fails here
        // and not inside the loop.
        const QString runtime = QStringLiteral(SELVANTHE_RUNTIME_DIR);
        // The build draws the folders beside the program; the tarot tool must find them there.
        QVERIFY(QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("pic/c12.jpg"))));
        platform::setAppPath(runtime);
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        QVERIFY(testing::seams().messages->shown.isEmpty());
        // Every spread in the catalogue must find its picture. QVERIFY2 names the index that came
        // up empty.
        for (int k = 0; k < tarot::catalogue::SpreadCount; ++k) {
            QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), k));
            QVERIFY2(!testing::control<platform::PictureBox>(setUp, "pctCard")->picture().isNull(),
                     qPrintable(QString::number(k)));
        }
    }

    // L clicks chkLA and H clicks chkHA. Ticking one clears the other, and a second click on the
    // ticked box clears it. For "LHH", H clears L, and the next H clears H.
    void arcanaOptionsExcludeEachOther_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<bool>("major");
        QTest::newRow("minor") << "L" << true << false;
        QTest::newRow("major") << "H" << false << true;
        QTest::newRow("minor, then major") << "LH" << false << true;
        QTest::newRow("major, then minor") << "HL" << true << false;
        QTest::newRow("minor, untick") << "LL" << false << false;
        QTest::newRow("minor, major, untick major") << "LHH" << false << false;
    }
    void arcanaOptionsExcludeEachOther()
    {
        QFETCH(QString, clicks);
        QFETCH(bool, minor);
        QFETCH(bool, major);
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        for (QChar c : clicks)
            testing::click(c == QLatin1Char('L') ? testing::control<QCheckBox>(setUp, "chkLA")
                                                 : testing::control<QCheckBox>(setUp, "chkHA"));
        QCOMPARE(testing::control<QCheckBox>(setUp, "chkLA")->isChecked(), minor);
        QCOMPARE(testing::control<QCheckBox>(setUp, "chkHA")->isChecked(), major);
        // The arcana clicks never touch the reverse box, which keeps the ticked state the load
        // gave it.
        QVERIFY(testing::control<QCheckBox>(setUp, "chkRev")->isChecked());
    }

    void spreadMenuSelectsItsEntry_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("index");
        // The spread menu's object names in list order, so the k-th item must select row k.
        const char* const items[] = {"mnuCeltic", "mnuOne",  "mnuTwo",    "mnyThree", "mnuAldric",
                                     "mnuLine",   "mnuSeven", "mnuFour",  "mnuRelationship", "mnuRomany",
                                     "mnuZodiac", "mnuTree", "mnuNumerology"};
        for (int k = 0; k < 13; ++k)
            QTest::newRow(items[k]) << QString::fromLatin1(items[k]) << k;
    }
    void spreadMenuSelectsItsEntry()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        // A row other than the target is selected first: row 2 when the target is 1, otherwise row
        // 1. The menu choice must then really move the selection for the checks that follow to
        // pass.
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), index == 1 ? 2 : 1));
        QVERIFY(testing::chooseMenu(setUp->findChild<QAction*>(item)));
        QCOMPARE(testing::control<QListWidget>(setUp, "lstOption")->currentRow(), index);
        QCOMPARE(tarot::State().TarotSpreadIndex, index);
        QCOMPARE(int(setUp->ChosenSpread().index), index);
        QCOMPARE(setUp->ChosenSpread().cardCount, tarot::catalogue::SpreadCards(index));
        QCOMPARE(testing::control<QPlainTextEdit>(setUp, "txtDisp")->toPlainText(),
                 tarot::catalogue::SpreadDescription(index));
        // What is handed over is the list's text, whatever the menu item's case.
        testing::click(testing::control<QPushButton>(setUp, "cmdManual"));
        QCOMPARE(tarot::State().TarotSpreadName, tarot::catalogue::SpreadText(index));
    }

    void handOver_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<bool>("major");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("deck");
        // Six tick sets covering no restriction, each arcana alone, and reverse with and without
        // an arcana.
        const QList<std::pair<const char*, Options>> sets = {
            {"whole deck", {false, false, false}},    {"minor", {true, false, false}},
            {"major", {false, true, false}},          {"reverse", {false, false, true}},
            {"minor reversed", {true, false, true}}, {"major reversed", {false, true, true}}};
        const QList<std::pair<const char*, Road>> roads = {{"AutoCast", AutoCastButton},
                                                           {"menu AutoCast", AutoCastMenu},
                                                           {"Manual", ManualButton},
                                                           {"menu Manual", ManualMenu}};
        int row = 0;
        // Four roads by six sets gives 24 rows. The spread cycles through 13 and the deck
        // alternates; for example, row 14 uses spread 1 and deck 0.
        for (const auto& [roadName, r] : roads)
            for (const auto& [setName, o] : sets) {
                QTest::addRow("%s, %s", roadName, setName) << r << o.minor << o.major << o.reverse << row % 13 << row % 2;
                ++row;
            }
        // Every spread is then handed over by both buttons, with reverse ticked and the first
        // deck.
        for (int k = 0; k < tarot::catalogue::SpreadCount; ++k)
            for (Road r : {AutoCastButton, ManualButton})
                QTest::addRow("%s, spread %d", r == AutoCastButton ? "AutoCast" : "Manual", k)
                    << r << false << false << true << k << 0;
    }
    void handOver()
    {
        QFETCH(Road, road);
        QFETCH(bool, minor);
        QFETCH(bool, major);
        QFETCH(bool, reverse);
        QFETCH(int, spread);
        QFETCH(int, deck);
        const bool autoCast = road == AutoCastButton || road == AutoCastMenu;
        // The fetched road shadows the member, so the member is reached through this.
        shell::frmMDI* mdi = this->road.main();
        // setUpFor types the querent's details, so the bar can be compared after an AutoCast.
        tarot::frmTarot* setUp = setUpFor(QStringLiteral("Ann Lee"), QStringLiteral("Wales"), QStringLiteral("Love?"));
        QVERIFY(setUp);
        QVERIFY(testing::chooseEntry(testing::control<QComboBox>(setUp, "cboCards"), deck));
        QVERIFY(testing::clickEntry(testing::control<QListWidget>(setUp, "lstOption"), spread));
        testing::setTicked(testing::control<QCheckBox>(setUp, "chkLA"), minor);
        testing::setTicked(testing::control<QCheckBox>(setUp, "chkHA"), major);
        testing::setTicked(testing::control<QCheckBox>(setUp, "chkRev"), reverse);
        // What an opened reading may have left behind.
        tarot::TarotState& s = tarot::State();
        // Leftover card storage, and a deck letter opposite to the deck chosen: deck 0 is preset
        // to "m" but must come out "o", so the hand-over has to rewrite both.
        s.DrawnCards.ReDim(9);
        s.ReversedCards.ReDim(2);
        s.DeckLetter = deck == 0 ? QStringLiteral("m") : QStringLiteral("o");
        // An earlier reading still on show.
        platform::Forms::Get(QStringLiteral("frmAuto"))->Show();
        const QStringList barBefore = {
            testing::control<QLineEdit>(mdi, "txtName")->text(), testing::control<QLineEdit>(mdi, "txtDOB")->text(),
            testing::control<QLineEdit>(mdi, "txtCountry")->text(), testing::control<QLineEdit>(mdi, "txtQ")->text()};
        // picRight starts hidden so that AutoCast showing it can be seen, while Manual must leave
        // it hidden.
        testing::control<QWidget>(mdi, "picRight")->hide();
        // Only log entries and delays made by the hand-over itself are counted.
        this->road.log.clear();
        testing::seams().scheduler->requestedDelays.clear();

        // The earlier reading's window came to the front last: the user brings the set-up screen forward to
        // use its menus.
        if (road == AutoCastMenu || road == ManualMenu)
            QVERIFY(testing::clickTitle(setUp));
        // The QPointer turns null if the set-up screen is destroyed. The final screen checks are
        // skipped in that case, since menu AutoCast unloads it.
        const QPointer<tarot::frmTarot> alive = setUp;
        switch (road) {
        case AutoCastButton: testing::click(testing::control<QPushButton>(setUp, "cmdAuto")); break;
        case AutoCastMenu: QVERIFY(testing::chooseMenu(action(setUp, "mnuCast"))); break;
        case ManualButton: testing::click(testing::control<QPushButton>(setUp, "cmdManual")); break;
        case ManualMenu: QVERIFY(testing::chooseMenu(action(setUp, "mnuManual"))); break;
        }

        const QString name = tarot::catalogue::SpreadText(spread);
        QCOMPARE(s.TarotSpreadName, name);
        QCOMPARE(s.SpreadCardCount, tarot::catalogue::SpreadCards(spread));
        QCOMPARE(s.TarotSpreadIndex, spread);
        QCOMPARE(s.MinorArcanaOnly, minor);
        QCOMPARE(s.MajorArcanaOnly, major);
        QCOMPARE(s.AllowReversed, reverse);
        QCOMPARE(s.AutoCastChosen, autoCast);
        QCOMPARE(s.ManualChosen, !autoCast);
        QCOMPARE(s.ManualMode, !autoCast);
        QVERIFY(!s.DrawnCards.HasStorage());
        QVERIFY(!s.ReversedCards.HasStorage());
        QCOMPARE(int(s.DeckIndex), deck);
        QCOMPARE(s.DeckLetter, deck == 0 ? QStringLiteral("o") : QStringLiteral("m"));
        QVERIFY(!shell::IsBusy());

        // A 3000 pause is asked for only by AutoCast with reverse unticked. For example,
        // "AutoCast, minor" expects {3000}, while "AutoCast, reverse" and every Manual row expect
        // none.
        QCOMPARE(testing::seams().scheduler->requestedDelays, autoCast && !reverse ? QList<int>{3000} : QList<int>{});
        QVERIFY(testing::control<QWidget>(mdi, "picMain")->isHidden());
        QVERIFY(!TarotRoad::onView(platform::Forms::Peek<tarot::frmTarotFront>()));
        const QStringList bar = {
            testing::control<QLineEdit>(mdi, "txtName")->text(), testing::control<QLineEdit>(mdi, "txtDOB")->text(),
            testing::control<QLineEdit>(mdi, "txtCountry")->text(), testing::control<QLineEdit>(mdi, "txtQ")->text()};
        if (autoCast) {
            // The earlier layout is unloaded before the new one loads, so the log holds exactly
            // these two entries in this order.
            QCOMPARE(this->road.log, (QStringList{"unload:frmAuto", "load:frmAuto"}));
            platform::Form* layout = platform::Forms::Peek(QStringLiteral("frmAuto"));
            QVERIFY(layout);
            QVERIFY(TarotRoad::onView(layout));
            QCOMPARE(layout->Left(), 0.0);
            QCOMPARE(layout->Top(), 0.0);
            QVERIFY(!testing::control<QWidget>(mdi, "picRight")->isHidden());
            // The pane's limit is 15360 less 4310, that is 11050 twips, converted to pixels.
            QCOMPARE(testing::readingPane()->maximumHeight(), platform::px(15360 - (915 + 900 + 735 + 560 + 1200)));
            QCOMPARE(bar, (QStringList{"Ann Lee", "9 March 2001", "Wales", "Love?"}));
            // The menu road unloads the set-up screen. The button road keeps it loaded but hidden,
            // with its wait message left showing.
            if (road == AutoCastMenu) {
                QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarot")));
            } else {
                QCOMPARE(platform::Forms::Peek<tarot::frmTarot>(), setUp);
                QVERIFY(alive && !TarotRoad::onView(setUp));
                QVERIFY(!testing::control<QFrame>(setUp, "picMessage")->isHidden()); // left up on the hidden screen
            }
        } else {
            // Manual loads only its own window and leaves the earlier layout, the bar and picRight
            // as they were.
            QCOMPARE(this->road.log, QStringList{"load:frmTarotManual"});
            QVERIFY(TarotRoad::onView(platform::Forms::Peek(QStringLiteral("frmTarotManual"))));
            QVERIFY(testing::control<QWidget>(mdi, "picRight")->isHidden());
            QCOMPARE(bar, barBefore);
            // The manual reading reads its spread from the hidden screen.
            QCOMPARE(platform::Forms::Peek<tarot::frmTarot>(), setUp);
            QVERIFY(!TarotRoad::onView(setUp));
            QVERIFY(testing::control<QFrame>(setUp, "picMessage")->isHidden());
        }
        // Name, count and index describe one spread, on the screen too where it is still there (AutoCast
        // from the menu unloads it; the state above holds what it handed over).
        QCOMPARE(tarot::catalogue::FindSpread(s.TarotSpreadName), s.TarotSpreadIndex);
        // When the set-up screen is gone, the state checks above are all that remain.
        if (!alive)
            return;
        // The screen's own choice must agree with what was handed over: name, count, index and all
        // three ticks.
        const tarot::SpreadChoice chosen = setUp->ChosenSpread();
        QCOMPARE(chosen.name, name);
        QCOMPARE(chosen.cardCount, s.SpreadCardCount);
        QCOMPARE(int(chosen.index), s.TarotSpreadIndex);
        QCOMPARE(std::tuple(chosen.minorOnly, chosen.majorOnly, chosen.reversed), std::tuple(minor, major, reverse));
    }

    void thePauseHoldsEverything()
    {
        // With immediate off, a requested delay waits until runPending, so the screen can be
        // inspected in the middle of the pause.
        testing::seams().scheduler->immediate = false;
        shell::frmMDI* mdi = road.main();
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        testing::setTicked(testing::control<QCheckBox>(setUp, "chkRev"), false);
        testing::click(testing::control<QPushButton>(setUp, "cmdAuto"));

        // During the pause the program is busy and the message is up. The hand-over has not yet
        // happened: AutoCastChosen is still false and frmAuto is not loaded.
        QCOMPARE(testing::seams().scheduler->requestedDelays, QList<int>{3000});
        QVERIFY(shell::IsBusy());
        QVERIFY(!testing::control<QFrame>(setUp, "picMessage")->isHidden());
        QVERIFY(TarotRoad::onView(setUp));
        QVERIFY(!tarot::State().AutoCastChosen);
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmAuto")));

        road.log.clear();
        // Every button on the screen, the minor arcana box, and the main window's first two option
        // buttons are clicked while the hold lasts.
        for (QWidget* w : std::initializer_list<QWidget*> {
                 testing::control<QPushButton>(setUp, "cmdManual"), testing::control<QPushButton>(setUp, "cmdBack"),
                 testing::control<QPushButton>(setUp, "cmdCancel"), testing::control<QPushButton>(setUp, "cmdAuto"),
                 testing::control<QCheckBox>(setUp, "chkLA"), testing::control<QPushButton>(mdi, "cmdSelectOption", 0),
                 testing::control<QPushButton>(mdi, "cmdSelectOption", 1)})
            testing::click(w);
        QTest::keyClick(testing::control<QListWidget>(setUp, "lstOption"), Qt::Key_Down);
        QTest::keyClick(testing::control<QPushButton>(setUp, "cmdManual"), Qt::Key_Space);
        // chooseMenu reports false for each of these items while input is held.
        for (const char* item : {"mnuManual", "mnuCast", "mnuBack", "mnuExit", "mnuTree"})
            QVERIFY2(!testing::chooseMenu(action(setUp, item)), item);
        // The input is held while the pause runs: no click, key or menu reaches the handlers. Their own
        // guard, the second line, is reached only by calling them.
        for (const char* item : {"mnuManual", "mnuCast", "mnuBack", "mnuExit", "mnuTree"})
            action(setUp, item)->trigger();
        // Calling the handlers directly bypasses the hold and reaches their own guard, which must
        // also do nothing.
        setUp->cmdManual_Click();
        setUp->cmdBack_Click();

        // Nothing was loaded and no second pause was asked for. The arcana box, the list row,
        // ManualChosen and the "-1" name all stayed as the pause found them.
        QVERIFY(road.log.isEmpty());
        QCOMPARE(testing::seams().scheduler->requestedDelays, QList<int>{3000});
        QCOMPARE(platform::Forms::Peek<tarot::frmTarot>(), setUp);
        QVERIFY(TarotRoad::onView(setUp));
        QVERIFY(!testing::control<QCheckBox>(setUp, "chkLA")->isChecked());
        QCOMPARE(testing::control<QListWidget>(setUp, "lstOption")->currentRow(), 0);
        QVERIFY(!tarot::State().ManualChosen);
        QCOMPARE(tarot::State().TarotSpreadName, QStringLiteral("-1"));

        // Running the pending task completes the AutoCast hand-over: busy clears, the state is
        // written, frmAuto loads and the set-up screen is hidden.
        testing::seams().scheduler->runPending();
        QVERIFY(!shell::IsBusy());
        QVERIFY(tarot::State().AutoCastChosen);
        QCOMPARE(tarot::State().TarotSpreadName, QStringLiteral("Celtic Cross"));
        QCOMPARE(road.log, QStringList{"load:frmAuto"});
        QVERIFY(!TarotRoad::onView(setUp));
        QVERIFY(testing::control<QWidget>(mdi, "picMain")->isHidden());
        // Input reaches the windows again.
        testing::click(testing::control<QPushButton>(mdi, "cmdSelectOption", 2));
        QVERIFY(platform::Forms::IsLoaded(QStringLiteral("frmRunicTarotMain")));
    }

    void menuAutoCastUnloadsOnlyAfterThePause()
    {
        testing::seams().scheduler->immediate = false;
        shell::frmMDI* mdi = road.main();
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        testing::setTicked(testing::control<QCheckBox>(setUp, "chkRev"), false);
        // From the menu, the set-up screen stays loaded for the length of the pause and is
        // unloaded only once the task runs.
        QVERIFY(testing::chooseMenu(action(setUp, "mnuCast")));
        QCOMPARE(platform::Forms::Peek<tarot::frmTarot>(), setUp);
        testing::seams().scheduler->runPending();
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarot")));
        QVERIFY(testing::control<QWidget>(mdi, "picMain")->isHidden());
        QVERIFY(!shell::IsBusy());
        QVERIFY(TarotRoad::onView(platform::Forms::Peek(QStringLiteral("frmAuto"))));
    }

    void anUnloadDuringThePauseEndsTheHold()
    {
        testing::seams().scheduler->immediate = false;
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        testing::setTicked(testing::control<QCheckBox>(setUp, "chkRev"), false);
        testing::click(testing::control<QPushButton>(setUp, "cmdAuto"));
        QVERIFY(shell::IsBusy());
        road.log.clear();
        // No input reaches the screen while the pause holds it: an unload then comes from elsewhere in the
        // program (its end, say), called here directly.
        platform::Forms::Unload(setUp);
        // The unload alone clears busy, without waiting for the pause.
        QVERIFY(!shell::IsBusy());
        // The pending task is run both before and after deferred deletes are processed. In neither
        // case may it load frmAuto or write AutoCastChosen for the unloaded screen.
        testing::seams().scheduler->runPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testing::seams().scheduler->runPending();
        QVERIFY(road.log.isEmpty());
        QVERIFY(!tarot::State().AutoCastChosen);
    }

    void withoutTheNextWindowTheHandOverStopsAtTheState_data()
    {
        QTest::addColumn<bool>("autoCast");
        QTest::newRow("AutoCast") << true;
        QTest::newRow("Manual") << false;
    }
    void withoutTheNextWindowTheHandOverStopsAtTheState()
    {
        QFETCH(bool, autoCast);
        // With the next window's name unregistered, the hand-over can write the state but has no
        // window to load.
        platform::Forms::Unregister(QString::fromLatin1(autoCast ? "frmAuto" : "frmTarotManual"));
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        testing::click(autoCast ? testing::control<QPushButton>(setUp, "cmdAuto")
                                : testing::control<QPushButton>(setUp, "cmdManual"));
        // The state is written for the road taken, with the first spread's name.
        QCOMPARE(tarot::State().AutoCastChosen, autoCast);
        QCOMPARE(tarot::State().ManualChosen, !autoCast);
        QCOMPARE(tarot::State().TarotSpreadName, QStringLiteral("Celtic Cross"));
        QVERIFY(!shell::IsBusy());
        // The screen stays on view and usable: no busy flag, no message and no hand-over still
        // marked as running.
        QVERIFY(TarotRoad::onView(setUp));
        QVERIFY(testing::control<QFrame>(setUp, "picMessage")->isHidden());
        QVERIFY(!setUp->handingOver());
        // The screen still works.
        testing::click(testing::control<QPushButton>(setUp, "cmdCancel"));
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarot")));
    }

    void readingPaneHeightNeverGoesBelowZero()
    {
        // This screen height is small enough that the pane's height would come out negative; it
        // must stop at 0 in twips and in pixels.
        testing::seams().screen->height = 3000;
        shell::frmMDI* mdi = road.main();
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        testing::click(testing::control<QPushButton>(setUp, "cmdAuto"));
        QCOMPARE(tarot::ReadingPaneHeightTw(), 0.0);
        QCOMPARE(testing::readingPane()->maximumHeight(), 0);
    }

    void leaving_data()
    {
        // way is a button or action name. welcome means picMain is shown afterwards; the last two
        // columns give whether the querent screen is loaded and whether it is on view.
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<bool>("querentLoaded");
        QTest::addColumn<bool>("querentOnView");
        // The Exit button shows the welcome and keeps the querent screen loaded but hidden,
        // whereas menu Exit unloads it as well.
        QTest::newRow("Exit") << "cmdCancel" << true << true << false;
        // Both Back roads bring the querent screen back into view without the welcome.
        QTest::newRow("Back") << "cmdBack" << false << true << true;
        QTest::newRow("menu Back") << "mnuBack" << false << true << true;
        QTest::newRow("menu Exit") << "mnuExit" << true << false << false;
    }
    void leaving()
    {
        QFETCH(QString, way);
        QFETCH(bool, welcome);
        QFETCH(bool, querentLoaded);
        QFETCH(bool, querentOnView);
        shell::frmMDI* mdi = road.main();
        tarot::frmTarot* setUp = road.setUp();
        QVERIFY(setUp);
        // Names starting "cmd" are buttons and are clicked; the others are actions chosen from the
        // menu.
        if (way.startsWith(QLatin1String("cmd")))
            testing::click(setUp->findChild<QPushButton*>(way));
        else
            QVERIFY(testing::chooseMenu(setUp->findChild<QAction*>(way)));
        // Every way of leaving unloads the set-up screen.
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmTarot")));
        QCOMPARE(!testing::control<QWidget>(mdi, "picMain")->isHidden(), welcome);
        auto* front = platform::Forms::Peek<tarot::frmTarotFront>();
        QCOMPARE(front != nullptr, querentLoaded);
        QCOMPARE(TarotRoad::onView(front), querentOnView);
    }
};

// The moc output included after this line supplies the meta-object code that Q_OBJECT and the
// private slots need, since the class is declared in this .cpp.
SELVANTHE_TEST_MAIN(TestSetUp)
#include "tst_setup.moc"
