// The runic tarot's details and reading windows, driven through the main window's tool switch.
#include "FindControl.h"
#include "RunicTestSupport.h"
#include "ScreenCheck.h"
#include "UserInput.h"

#include "platform/PictureBox.h"
#include "runictarot/DetailsFile.h"
#include "runictarot/SignTable.h"
#include "shell/Codec.h"
#include "shell/modHelp.h"
#include "tarot/CardTable.h"

#include "SpecialFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace rt;
using runictarot::State;

namespace {

// One sign's reading as the reading window must show it.
struct Shown {
    // Each row holds one sign's date and every caption, card text number and picture number the
    // reading window must show for that date; readingOfEverySign compares them field by field.
    const char* sign;
    int day;
    const char* month;
    const char* stone;
    const char* alternativeNames;
    const char* colour;
    const char* god;
    const char* keywords;
    const char* card;
    int cardNumber;  // of the tarot texts; 0 for the runic tarot's own text
    const char* planet;
    const char* planetStone;
    const char* planetGod;
    const char* planetColour;
    const char* planetAlternativeNames;
    const char* planetKeywords;
    const char* planetCard;
    int planetCardNumber;
    // Numbers that readingOfEverySign puts into picture file names: stonePicture goes into
    // "signstone-n.jpg", planetStonePicture into "planetstone-n.jpg", and both card numbers into
    // "card-n.jpg".
    int stonePicture, cardPicture, planetStonePicture, planetCardPicture;
};

// Twelve rows in sign order from Aries to Pisces, indexed by the data row number. Each date falls
// inside its sign, e.g. 1 April is Aries because the Aries boundary is 20 April. Rows sharing a
// planet, such as Taurus and Libra with Venus, repeat the same planet fields.
const Shown kShown[12] = {
    {"Aries", 1, "April", "Fehu", "Faihu, Foeh, Fe", "Light Red", "Aesir", "Wealth, Mobility, Fulfillment, Intuition",
     "Tower", 19, "Mars", "Thurisaz", "Thor", "Bright Red", "Thuith, Thorn, Thurs",
     "Protection, Action, Destruction, Willpower", "Emperor", 9, 1, 15, 6, 3},
    {"Taurus", 7, "May", "Uruz", "Uraz, Uros, Ur", "Dark Green", "Vanir",
     "Beginnings, Spirituality, Opportunity, Harmony", "High Priestess", 13, "Venus", "Ansuz", "Odin,Freya,Dwarves",
     "Dark Blue,Light Red", "Os, Ass, Ansur", "Rebirth, Knowledge, Communication, Justice", "Chariot", 7, 2, 7, 1, 1},
    {"Gemini", 1, "June", "Ehwaz", "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol", "White", "Freya,Freyr,Aclis",
     "Duality, Movement, Partnership, Interaction, Harmony", "Lovers", 14, "Mercury", "Ansuz", "Odin,Freya,Dwarves",
     "Dark Blue", "Os, Ass, Ansur", "Rebirth, Knowledge, Communication, Justice", "Chariot", 7, 3, 9, 1, 1},
    {"Cancer", 1, "July", "Algiz", "Algis, Elhaz, Eolh, Elgr", "Gold", "Valkyrjur",
     "Spirit, Protection, Sanctuary, Refuge, Power, Divinity", "Moon", 16, "The Moon", "Isa", "Rime Thurses", "Black",
     "Icz, Iss, Is", "Constraint, Massive Force, Gradual Integration, Delay", "Star", 17, 4, 11, 2, 12},
    {"Leo", 1, "August", "Wunjo", "Uuinne, Vend, Wynn, Vin", "Yellow", "Freyr,Elves", "Joy, Pleasure, Hope, Fellowship",
     "Strength", 4, "The Sun", "Jera", "Freyr,Sol", "Light Blue,White,Silver", "Gaar, Ar, Ger, Jara",
     "Cycles, Right Action, Completion, Fertility, Natural Law", "Sun", 18, 5, 13, 3, 14},
    {"Virgo", 1, "September", "Berkano", "Berkana, Bercna, Bjarkan, Beroc", "Dark Green", "Frigg,Nerthus,Hel",
     "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry", "Empress", 0, "Mercury",
     "Ansuz", "Odin,Freya,Dwarves", "Dark Blue", "Os, Ass, Ansur", "Rebirth, Knowledge, Communication, Justice",
     "Chariot", 7, 6, 4, 1, 1},
    {"Libra", 1, "October", "Tiwaz", "Tys, Tyr, Tir, Tiw, Ty", "Bright Red", "Tyr,Mani",
     "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty", "Justice", 3, "Venus", "Ansuz",
     "Odin,Freya,Dwarves", "Dark Blue,Light Red", "Os, Ass, Ansur", "Rebirth, Knowledge, Communication, Justice",
     "Chariot", 7, 7, 8, 1, 1},
    {"Scorpio", 1, "November", "Eihwaz", "Ezck, Yr, Eo", "Dark Blue", "Idhunna,Ullr",
     "Communication, Death, Regeneration, Knowledge, Dreaming", "Hanged Man", 11, "Pluto and Mars", "Thurisaz", "Thor",
     "Bright Red", "Thuith, Thorn, Thurs", "Protection, Action, Destruction, Willpower", "Emperor", 9, 8, 5, 6, 3},
    {"Sagittarius", 1, "December", "Raidho", "Raidha, Rad, Raid", "Bright Red", "Forseti",
     "Rhythm, Movement, Travel, Spiritual", "Hierophant", 12, "Jupiter", "Mannaz", "Heimdall,Odin", "Deep Red",
     "Manna, Madr, Mann, Madur", "Godhood, Humanity, Ancestors", "Magician", 15, 9, 6, 4, 10},
    {"Capricorn", 1, "January", "Nauthiz", "Noicz, Naud, Naudr, Nied", "Black", "Nornir,Etins",
     "Need, Help, Resistance, Love", "Devil", 8, "Saturn", "Perthro", "Nornir", "Black", "Pertra, Peordh",
     "Birth, Wisdom, Kinship, Manifestation, Chance, Luck", "Wheel Of Fortune", 21, 10, 2, 5, 16},
    {"Aquarius", 1, "February", "Hagalaz", "Haal, Hagall, Hagl", "Light Blue", "Ymir",
     "Transformation, Change, Evolution, Protection", "World", 20, "Uranus and Saturn", "Perthro", "Nornir", "Black",
     "Pertra, Peordh", "Birth, Wisdom, Kinship, Manifestation, Chance, Luck", "Wheel Of Fortune", 21, 11, 17, 5, 16},
    {"Pisces", 1, "March", "Gebo", "Geuua, Gipt, Giof, Geofu, Gjof", "Deep Blue", "Odin,Freya",
     "Gift, Exchange, Interaction, Balance", "Lovers", 14, "Neptune and Jupiter", "Mannaz", "Heimdall,Odin",
     "Deep Red", "Manna, Madr, Mann, Madur", "Godhood, Humanity, Ancestors", "Magician", 15, 12, 9, 4, 10},
};

// Reads the "text" property through Qt's property system, so labels and clickable links can be
// read without knowing their class. A control that is missing or has no text gives "<no name>", so
// a failed comparison names the control instead of matching an expected empty string.
QString text(QObject* form, const char* name)
{
    // A label's text, or a link's caption.
    if (auto* w = form->findChild<QWidget*>(QString::fromLatin1(name)); w && w->property("text").isValid())
        return w->property("text").toString();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Joins the texts of every message box shown since init with '|', e.g. "A|B" for two. With no
// messages the result is empty, so tests compare it with QString() to show that nothing was told.
QString messageTexts()
{
    QStringList out;
    for (const testing::ShownMessage& m : testing::seams().messages->shown)
        out << m.text;
    return out.join(QLatin1Char('|'));
}


// Holds the details window's entries as list indexes, not values: day 7 is index 6, May is index
// 4, and 1990 is index 90 because the year list starts at 1900. The defaulted operator== lets
// QCOMPARE check all four entries in one call.
struct Entries {
    QString name;
    int day, month, year;
    bool operator==(const Entries&) const = default;
};
Entries entries(frmRunicTarotMain* m)
{
    // Reads currentIndex, so a list with nothing chosen reads as -1.
    return {testing::control<QLineEdit>(m, "txtName")->text(),
            testing::control<QComboBox>(m, "cmbDate")->currentIndex(),
            testing::control<QComboBox>(m, "cmbMonth")->currentIndex(),
            testing::control<QComboBox>(m, "cmbYear")->currentIndex()};
}

} // namespace

// Registers MsgIcon as a metatype, so data functions can add it as a column and the tests can
// QFETCH it.
Q_DECLARE_METATYPE(platform::MsgIcon)

class TestRunicWindows : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // QtTest runs init before every test function and before each data row, so every row starts
    // with a fresh program, reset runic and rune state, and an empty clipboard.
    void init() { freshRunicTarot(); }

    // The private slots run in the order they are declared. A function with a _data partner runs
    // once per row.
    void detailsWindowAsTheToolOpensIt();
    void sunSignOfBoundaryDays_data();
    void sunSignOfBoundaryDays();
    void unselectedListKeepsTheSign();
    void refusedEntries_data();
    void refusedEntries();
    void acceptedEntries_data();
    void acceptedEntries();
    void nameKeys_data();
    void nameKeys();
    void nameRoads_data();
    void nameRoads();
    void generateChecksTheNameAgain_data();
    void generateChecksTheNameAgain();
    void readingOfEverySign_data();
    void readingOfEverySign();
    void freshReadingWindow();
    void generateBackAndClose();

    // The file tests write their files into the class's temporary directory, each under its own
    // name, so rows do not read each other's files.
    void openFile_data();
    void openFile();
    void openedNameMeetsTheRuleOnceChanged();
    void openRefusesAndChangesNothing_data();
    void openRefusesAndChangesNothing();
    void openRefusesSpecialFilesAtOnce_data();
    void openRefusesSpecialFilesAtOnce();
    void nameBoxStopsAtItsLength();

    // These tests cover the copy guard on the reading texts: which clipboard contents the guarded
    // boxes clear, and that they never query the clipboard's owner.
    void copyBlocking_data();
    void copyBlocking();
    void keyboardCopyIsMarked();
    void copyGuardNeverAsksTheClipboardOwner();
    void linksAndMenus();
};

// Checks the details window's starting layout and texts as the tool switch opens it, then checks
// that Exit unloads it.
void TestRunicWindows::detailsWindowAsTheToolOpensIt()
{
    frmRunicTarotMain* m = openTool();
    QVERIFY(m && m->isVisible());
    QCOMPARE(m->windowTitle(), QStringLiteral("Brannoch"));
    // The day list always has 31 entries whatever month is chosen. Impossible dates are refused
    // only when Generate is clicked, as refusedEntries shows.
    QCOMPARE(testing::control<QComboBox>(m, "cmbDate")->count(), 31);
    QCOMPARE(testing::control<QComboBox>(m, "cmbDate")->itemText(0), QStringLiteral("1"));
    QCOMPARE(testing::control<QComboBox>(m, "cmbDate")->itemText(30), QStringLiteral("31"));
    QCOMPARE(testing::control<QComboBox>(m, "cmbMonth")->count(), 12);
    QCOMPARE(testing::control<QComboBox>(m, "cmbMonth")->itemText(4), QStringLiteral("May"));
    // 151 years, with index 150 being 2050, so index 0 is 1900. enter() relies on this when it
    // chooses index year - FirstBirthYear.
    QCOMPARE(testing::control<QComboBox>(m, "cmbYear")->count(), 151);
    QCOMPARE(testing::control<QComboBox>(m, "cmbYear")->itemText(150), QStringLiteral("2050"));
    // A fresh window has an empty name and every list on its first entry, which reads as 1 January
    // 1900.
    QCOMPARE(entries(m), (Entries{QString(), 0, 0, 0}));
    // A list that cannot be edited allows only its listed days to be chosen, so free text can
    // never become a day.
    QVERIFY(!testing::control<QComboBox>(m, "cmbDate")->isEditable());
    // The window is centred across the screen width. For example, a screen 1000 wide and a window
    // 600 wide give Left 200.
    QCOMPARE(m->Left(), (testing::seams().screen->width - m->Width()) / 2);
    QCOMPARE(m->Top(), 0.0);
    QCOMPARE(m->findChild<QPushButton*>("cmdOpen")->text(),
             QStringLiteral("Click Here To Open Previously Saved Runic Tarot Interpretation"));
    QCOMPARE(testing::control<QPushButton>(m, "cmdRunicAstrology")->text(),
             QStringLiteral("Generate My &Runic Tarot Reading"));
    QCOMPARE(text(m, "lblCobrand"),
             QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                            "site's name &  link here. See \"Help\" for details.Click Here for more info on "
                            "co-branding."));
    QCOMPARE(text(m, "Label7"),
             QStringLiteral("Welcome to Brannoch. This software aims to give you a better idea about the relationship "
                            "of your sun sign with the Tarot Cards and Runes Stones."));
    // The welcome picture on the main window is hidden while the tool is showing.
    QVERIFY(!testing::control<QWidget>(shell::MDI(), "picMain")->isVisible());

    // Exit unloads it and brings the welcome panel back.
    testing::click(testing::control<QPushButton>(m, "cmdExit"));
    // Peek returns the form only while it is loaded, so a null result shows that Exit unloaded the
    // window and did not just hide it.
    QVERIFY(!platform::Forms::Peek<frmRunicTarotMain>());
    QVERIFY(testing::control<QWidget>(shell::MDI(), "picMain")->isVisible());
}

// Each month gives two rows: the last day of the sign that ends in that month, and the next day,
// which belongs to the next sign.
void TestRunicWindows::sunSignOfBoundaryDays_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("sign");
    struct B {
        const char* month;
        int last;
        const char* before;
        const char* after;
    };
    // "last" is the final day of the earlier sign. For January that is 19, so 19 January is
    // Capricorn and 20 January is Aquarius. February is the one month with 18.
    const B bounds[12] = {{"January", 19, "Capricorn", "Aquarius"}, {"February", 18, "Aquarius", "Pisces"},
                          {"March", 20, "Pisces", "Aries"},         {"April", 20, "Aries", "Taurus"},
                          {"May", 20, "Taurus", "Gemini"},          {"June", 20, "Gemini", "Cancer"},
                          {"July", 20, "Cancer", "Leo"},            {"August", 20, "Leo", "Virgo"},
                          {"September", 20, "Virgo", "Libra"},      {"October", 20, "Libra", "Scorpio"},
                          {"November", 20, "Scorpio", "Sagittarius"}, {"December", 20, "Sagittarius", "Capricorn"}};
    for (const B& b : bounds) {
        // The 12 months give 24 boundary rows; the four rows after the loop bring the total to 28.
        QTest::addRow("%d %s", b.last, b.month) << b.last << b.month << 1990 << b.before;
        QTest::addRow("%d %s", b.last + 1, b.month) << b.last + 1 << b.month << 1990 << b.after;
    }
    // The year's last day is still Capricorn, because that sign began on 21 December and runs past
    // the year's end.
    QTest::newRow("31 December") << 31 << "December" << 1990 << "Capricorn";
    // The first and last years on the list, to show the year has no effect on the sign.
    QTest::newRow("7 May 1900") << 7 << "May" << 1900 << "Taurus";
    QTest::newRow("7 May 2050") << 7 << "May" << 2050 << "Taurus";
    // The entries of an untouched window, 1 January 1900, give Capricorn.
    QTest::newRow("start selections") << 1 << "January" << 1900 << "Capricorn";
}

// Goes through the same typing and mouse choices a user makes, then checks that the state holds
// the sign and the birth date, and that the rune stone caption matches readingFor for that sign.
void TestRunicWindows::sunSignOfBoundaryDays()
{
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(QString, sign);
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), day, month, year);
    QVERIFY(d);
    QCOMPARE(State().SunSign, sign);
    QCOMPARE(testing::control<platform::Label>(d, "lblCorrespondingRuneStone")->text(),
             runictarot::readingFor(sign)->runeStone);
    // The state keeps the day and the year as qint16, so the expected values are cast to match the
    // types QCOMPARE needs.
    QCOMPARE(State().RunicBirthDay, qint16(day));
    QCOMPARE(State().RunicBirthMonth, month);
    QCOMPARE(State().RunicBirthYear, qint16(year));
}

// Shows that FindSunSign keeps the last sign it found when one list has nothing chosen, instead of
// clearing it or working from index -1.
void TestRunicWindows::unselectedListKeepsTheSign()
{
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    enter(m, QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990);
    m->FindSunSign();
    QCOMPARE(State().SunSign, QStringLiteral("Taurus"));
    // No click leaves a list with nothing chosen: the list is emptied, and the routine run, directly.
    testing::control<QComboBox>(m, "cmbDate")->setCurrentIndex(-1);
    m->FindSunSign();
    QCOMPARE(State().SunSign, QStringLiteral("Taurus"));
}

// Each row is one refused Generate: the single message it must show and that message's icon.
void TestRunicWindows::refusedEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("message");
    QTest::addColumn<platform::MsgIcon>("icon");
    const QString wrongDate = QStringLiteral("Please Enter Correct Date Of Birth");
    // An empty name is told first; the date is not looked at then.
    QTest::newRow("empty name, bad date") << "" << 31 << "April" << "Please Enter Your Name !"
                                          << platform::MsgIcon::None;
    // These four months have 30 days, so day 31 is refused in each.
    for (const char* month : {"April", "June", "September", "November"})
        QTest::addRow("31 %s", month) << "ANN" << 31 << month << wrongDate << platform::MsgIcon::Information;
    // February is refused at both 30 and 31.
    QTest::newRow("30 February") << "ANN" << 30 << "February" << wrongDate << platform::MsgIcon::Information;
    QTest::newRow("31 February") << "ANN" << 31 << "February" << wrongDate << platform::MsgIcon::Information;
}

// Checks that a refused Generate shows exactly one message and leaves the stored name, the sign
// and the windows as they were.
void TestRunicWindows::refusedEntries()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(QString, message);
    QFETCH(platform::MsgIcon, icon);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    // Keyboard focus is moved away from the start by Tab, as a user would move it, before the
    // entries are made.
    QVERIFY(testing::tabTo(testing::control<QComboBox>(m, "cmbYear")));
    // A name stored beforehand, so the later check can show that a refused Generate neither stores
    // the new name nor clears the old one.
    runes::SetQuerentName(QStringLiteral("EARLIER"));
    QVERIFY(enter(m, name, day, month, 1990));
    testing::click(testing::control<QPushButton>(m, "cmdRunicAstrology"));

    const auto& shown = testing::seams().messages->shown;
    // Exactly one message: an empty name is told by itself, and the date is not checked after it.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, message);
    QCOMPARE(shown[0].icon, icon);
    // Every refusal offers only OK, under the fixed title this window's messages carry.
    QCOMPARE(shown[0].buttons, platform::MsgButtons::Ok);
    QCOMPARE(shown[0].title, QStringLiteral("Selvanthe"));
    // Only the empty-name refusal puts focus back in the name box.
    if (name.isEmpty())
        QCOMPARE(testing::control<QLineEdit>(m, "txtName")->window()->focusWidget(),
                 testing::control<QLineEdit>(m, "txtName"));
    // Nothing stored, nothing shown.
    QCOMPARE(runes::QuerentName(), QStringLiteral("EARLIER"));
    // init cleared the sign, so an empty sign means Generate stored nothing.
    QCOMPARE(State().SunSign, QString());
    QVERIFY(m->isVisible());
    QVERIFY(!platform::Forms::Peek<frmRunicTarotDisplay>());
}

void TestRunicWindows::acceptedEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("stored");
    QTest::newRow("29 February 1901") << "ANN" << 29 << "February" << 1901 << "ANN";
    // A name of blanks only passes the empty-name check and is stored as empty. The stored name
    // has its outer blanks trimmed, so "  ANN LEE " becomes "ANN LEE".
    QTest::newRow("blanks only") << "   " << 1 << "January" << 1900 << "";
    // The last year on the list, on the last day of a 30-day month.
    QTest::newRow("blanks around") << "  ANN LEE " << 30 << "April" << 2050 << "ANN LEE";
}

// An accepted entry shows no message, opens the reading window, stores the trimmed name, and hides
// the details window without unloading it.
void TestRunicWindows::acceptedEntries()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(QString, month);
    QFETCH(int, year);
    QFETCH(QString, stored);
    frmRunicTarotDisplay* d = generate(name, day, month, year);
    QCOMPARE(messageTexts(), QString());
    QVERIFY(d && d->isVisible());
    QCOMPARE(runes::QuerentName(), stored);
    // The details window stays loaded but hidden, so Back can show it again with its entries
    // intact.
    QVERIFY(platform::Forms::Peek<frmRunicTarotMain>());
    QVERIFY(!platform::Forms::Peek<frmRunicTarotMain>()->isVisible());
}

// A row either types the text in "typed" or presses one key with its modifiers. It gives the name
// box's text afterwards and the number of warnings the key or text must cause.
void TestRunicWindows::nameKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");  // a text to type instead of one key, when not empty
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("warnings");
    // Small letters come into the box as capitals, with no warning.
    QTest::newRow("small letters") << "" << 0 << 0 << "ann" << "ANN" << 0;
    QTest::newRow("capitals and a blank") << "" << 0 << 0 << "AN N" << "AN N" << 0;
    // A refused key leaves the text as it was and shows one warning, so two refused characters
    // show two warnings.
    QTest::newRow("digit") << "ANN" << int(Qt::Key_7) << 0 << "" << "ANN" << 1;
    QTest::newRow("accented letter") << "ANN" << 0 << 0 << QString(QChar(0xE9)) << "ANN" << 1;
    QTest::newRow("two refused") << "ANN" << 0 << 0 << "7." << "ANN" << 2;
    // The paste and copy shortcuts count as refused keys and each shows a warning.
    QTest::newRow("ctrl+v") << "ANN" << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << "ANN" << 1;
    QTest::newRow("ctrl+c") << "ANN" << int(Qt::Key_C) << int(Qt::ControlModifier) << "" << "ANN" << 1;
    QTest::newRow("escape") << "ANN" << int(Qt::Key_Escape) << 0 << "" << "ANN" << 1;
    // Editing and moving keys pass without a warning. The cursor is at the end, so Backspace turns
    // "ANN" into "AN".
    QTest::newRow("backspace") << "ANN" << int(Qt::Key_Backspace) << 0 << "" << "AN" << 0;
    QTest::newRow("left arrow") << "ANN" << int(Qt::Key_Left) << 0 << "" << "ANN" << 0;
    QTest::newRow("shift") << "ANN" << int(Qt::Key_Shift) << 0 << "" << "ANN" << 0;
}

// Types the starting text, checks it went in with no warning and the cursor at its end, then sends
// the key or text and counts the warnings it caused.
void TestRunicWindows::nameKeys()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, warnings);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    QVERIFY(testing::typeInto(testing::control<QLineEdit>(m, "txtName"), before));
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(), before);
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->cursorPosition(), before.size());
    // The counts below must come from the key or text under test alone, not from typing the
    // starting text.
    QVERIFY(testing::seams().messages->shown.isEmpty());
    if (!typed.isEmpty()) {
        // As the keyboard sends them, for letters that the test library cannot name as keys too.
        for (QChar c : typed) {
            // The key code is the character's capital and the text is the character itself, as a
            // keyboard sends them. This also works for é, which has no Qt::Key name.
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(testing::control<QLineEdit>(m, "txtName"), &press);
            QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(testing::control<QLineEdit>(m, "txtName"), &release);
        }
    }
    else
        QTest::keyClick(testing::control<QLineEdit>(m, "txtName"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(), after);
    const auto& shown = testing::seams().messages->shown;
    QCOMPARE(shown.size(), warnings);
    // Every warning from the name box carries the same text and the Information icon.
    for (const testing::ShownMessage& s : shown) {
        QCOMPARE(s.text, QStringLiteral("Please Enter Only Alphabet !"));
        QCOMPARE(s.icon, platform::MsgIcon::Information);
    }
}

// Every road by which text comes into the name box meets the name rule: text pasted by Shift+Insert, the
// box's own menu and the middle button (where the desktop has a selection), dropped on it, composed, or
// inserted or set by a screen reader through the accessibility bus is taken as the rule takes typed
// letters, its refused characters left out and told once; a change that would make the name longer than
// the box holds is told and left out; a character the keyboard sends in two code units is refused once.
void TestRunicWindows::nameRoads_data()
{
    // The screen size is a column, so each road runs once for every size SmallScreenSizes gives,
    // with the row named after the size.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");  // empty: none
    const QString alphabet = QStringLiteral("Please Enter Only Alphabet !");
    const QString tooLong = QStringLiteral("Please Enter A Name Of At Most 255 Letters !");
    // The text mixes a digit, a non-ASCII check mark, a blank and markup. Only letters and blanks
    // survive, in capitals: "Al1ce✓ <b>x</b>" becomes "ALCE BXB".
    const QString marked = QStringLiteral("Al1ce\u2713 <b>x</b>");
    struct Road {
        const char* name;
        QString road, text, after, message;
    };
    // The "too long, refused characters" text is 250 + 3 + 6 = 259 characters. Dropping the three
    // refused ones still leaves 256, over 255, so one message tells both faults on two lines and
    // nothing goes in.
    const Road roads[] = {
        {"shift+insert", "shift+insert", "ann lee", "ANN LEE", ""},
        {"shift+insert, refused characters", "shift+insert", "ann7;", "ANN", alphabet},
        {"menu", "menu", "bo", "BO", ""},
        {"menu, refused characters", "menu", "b0b", "BB", alphabet},
        {"middle button", "middle", "eve", "EVE", ""},
        {"too long", "shift+insert", QString(256, QLatin1Char('a')), "", tooLong},
        {"too long, refused characters", "shift+insert",
         QString(250, QLatin1Char('a')) + QStringLiteral("1;2") + QString(6, QLatin1Char('b')), "",
         alphabet + QLatin1Char('\n') + tooLong},
        {"as long as it holds", "shift+insert", QString(255, QLatin1Char('a')), QString(255, QLatin1Char('A')), ""},
        {"emoji typed", "type", QString::fromUtf8("\xF0\x9F\x98\x80"), "", alphabet},
        {"composed", "compose", QStringLiteral("a\u00e8b"), "AB", alphabet},
        {"drop", "drop", "eve lee", "EVE LEE", ""},
        {"drop, refused characters", "drop", "ann7;", "ANN", alphabet},
        {"drop, too long", "drop", QString(256, QLatin1Char('b')), "", tooLong},
        {"screen reader inserts", "insert", "ann", "ANN", ""},
        {"screen reader inserts refused characters", "insert", marked, "ALCE BXB", alphabet},
        {"screen reader replaces", "replace", "o0o", "ZOOD", alphabet},
        {"screen reader sets the value", "value", marked, "ALCE BXB", alphabet},
        {"screen reader inserts too much", "insert", QString(256, QLatin1Char('a')), "", tooLong},
        {"screen reader sets too long a value, refused characters", "value",
         QString(250, QLatin1Char('a')) + QStringLiteral("1;2") + QString(6, QLatin1Char('b')), "",
         alphabet + QLatin1Char('\n') + tooLong},
    };
    // Row names join the screen size name and the road name, e.g. the size name followed by
    // "drop".
    for (QSize s : testing::SmallScreenSizes())
        for (const Road& r : roads)
            QTest::newRow(qPrintable(testing::ScreenSizeName(s) + QLatin1Char(' ') + QLatin1String(r.name)))
                << s << r.road << r.text << r.after << r.message;
}

// Focuses the name box with a click, brings in the text by the road the row names, then checks the
// box's text and the list of messages shown.
void TestRunicWindows::nameRoads()
{
    QFETCH(QSize, screen);
    QFETCH(QString, road);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(QString, message);
    testing::UseScreen(screen);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    // The keyboard roads act on the focused widget, so the check below makes sure the box really
    // has focus.
    testing::clickInto(testing::control<QLineEdit>(m, "txtName"));
    QCOMPARE(testing::focused(), static_cast<QWidget*>(testing::control<QLineEdit>(m, "txtName")));
    if (road == QLatin1String("shift+insert")) {
        // Shift+Insert pastes the clipboard's main text.
        QGuiApplication::clipboard()->setText(text);
        QVERIFY(testing::key(Qt::Key_Insert, Qt::ShiftModifier));
    } else if (road == QLatin1String("menu")) {
        QGuiApplication::clipboard()->setText(text);
        QVERIFY(testing::pasteFromMenu(testing::control<QLineEdit>(m, "txtName")));
    } else if (road == QLatin1String("middle")) {
        // Only desktops with a selection clipboard paste with the middle button, so elsewhere the
        // row is skipped.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this desktop has no selection to paste with the middle button");
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QVERIFY(testing::click(testing::control<QLineEdit>(m, "txtName"), Qt::MiddleButton));
    } else if (road == QLatin1String("compose")) {
        // An input method event with no preedit text and a commit string is how an input method
        // hands over text it has finished composing.
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(text);
        QApplication::sendEvent(testing::control<QLineEdit>(m, "txtName"), &composed);
    } else if (road == QLatin1String("drop")) {
        QVERIFY(testing::dropText(testing::control<QLineEdit>(m, "txtName"), text));
    } else if (road == QLatin1String("insert")) {
        // Checks that the box offers an editable-text accessibility interface before the call
        // below uses it.
        QVERIFY(testing::editableText(testing::control<QLineEdit>(m, "txtName")));
        // Inserts at position 0, which is the whole of the empty box.
        testing::editableText(testing::control<QLineEdit>(m, "txtName"))->insertText(0, text);
    } else if (road == QLatin1String("replace")) {
        // The screen reader puts its text in place of the middle of a name typed before.
        QVERIFY(testing::type(QStringLiteral("zed")));
        QVERIFY(testing::editableText(testing::control<QLineEdit>(m, "txtName")));
        // Replaces the text from 1 up to, but not including, 2, which is the "E" in "ZED". "o0o"
        // goes in as "OO" after the digit is dropped, so the box holds "ZOOD".
        testing::editableText(testing::control<QLineEdit>(m, "txtName"))->replaceText(1, 2, text);
    } else if (road == QLatin1String("value")) {
        QVERIFY(testing::setValueOnBus(testing::control<QLineEdit>(m, "txtName"), text));
    } else {
        // As the keyboard sends a character beyond the basic plane: one key, two code units.
        QTest::sendKeyEvent(QTest::Click, testing::control<QLineEdit>(m, "txtName"), Qt::Key_unknown, text,
                            Qt::NoModifier);
    }
    // All faults found in one change are told in one message, so the expected list holds at most
    // one entry.
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(), after);
    QStringList shown;
    for (const testing::ShownMessage& s : testing::seams().messages->shown)
        shown << s.text;
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
}

// Generate checks the name against the rule once more, for a road into the box that might one day pass
// its rule by (modelled here by taking the rule off the box): such a name is told, and nothing is stored.
void TestRunicWindows::generateChecksTheNameAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString alphabet = QStringLiteral("Please Enter Only Alphabet !");
    QTest::newRow("a digit") << "AL1CE" << alphabet;
    // Small letters would be turned into capitals by the box's rule, so they reach Generate only
    // with that rule taken off, and Generate refuses them.
    QTest::newRow("small letters") << "ann" << alphabet;
    // 256 capitals is one more than the 255 the box holds.
    QTest::newRow("too long") << QString(256, QLatin1Char('A'))
                              << QStringLiteral("Please Enter A Name Of At Most 255 Letters !");
}

// Takes the rule off the box, puts the name in directly, clicks Generate, and checks that only the
// refusal happened.
void TestRunicWindows::generateChecksTheNameAgain()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    runes::SetQuerentName(QStringLiteral("EARLIER"));
    auto* box = testing::control<QLineEdit>(m, "txtName");
    // With no validator, setText below can put any text in the box without going through the name
    // rule.
    box->setValidator(nullptr);
    box->setText(name);
    testing::click(testing::control<QPushButton>(m, "cmdRunicAstrology"));
    QCOMPARE(messageTexts(), message);
    // messageTexts above shows there was only one message; this checks that it carries the
    // Information icon.
    QCOMPARE(testing::seams().messages->shown[0].icon, platform::MsgIcon::Information);
    // The refusal moves focus back to the name box.
    QCOMPARE(m->focusWidget(), static_cast<QWidget*>(box));
    QCOMPARE(runes::QuerentName(), QStringLiteral("EARLIER"));
    QCOMPARE(State().SunSign, QString());
    QVERIFY(m->isVisible());
    QVERIFY(!platform::Forms::Peek<frmRunicTarotDisplay>());
}

// Rows are named after the signs, and each row carries only its index into kShown.
void TestRunicWindows::readingOfEverySign_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < 12; ++i)
        QTest::newRow(kShown[i].sign) << i;
}

// Makes two readings in turn and checks every caption, card text, long text and picture of the
// second against its kShown row.
void TestRunicWindows::readingOfEverySign()
{
    QFETCH(int, row);
    const Shown& s = kShown[row];
    // An earlier reading of another sign must leave nothing behind.
    generate(QStringLiteral("ANN"), 1, QString::fromLatin1(row == 0 ? "May" : "April"), 1990);
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), s.day, QString::fromLatin1(s.month), 1990);
    QVERIFY(d);
    QCOMPARE(State().SunSign, QString::fromLatin1(s.sign));
    const std::pair<const char*, const char*> captions[] = {
        {"lblCorrespondingRuneStone", s.stone},
        {"lblAlternativeName", s.alternativeNames},
        {"lblFavorableColor", s.colour},
        {"lblNordicGod", s.god},
        {"lblKeywards", s.keywords},
        {"lblTarotCard", s.card},
        {"lblFavorablePlanet", s.planet},
        {"lblStoneWithPlanet", s.planetStone},
        {"lblGodWithPlanet", s.planetGod},
        {"lblColorWithPlanet", s.planetColour},
        {"lblAlternativeNameWithPlanet", s.planetAlternativeNames},
        {"lblKeywardsWithPlanet", s.planetKeywords},
        {"lblTarotCardWithPlant", s.planetCard},
    };
    // Goes through text(), so a missing control fails with its name.
    for (const auto& [name, value] : captions)
        QCOMPARE(text(d, name), QString::fromLatin1(value));
    const runictarot::Reading r = *runictarot::readingFor(QString::fromLatin1(s.sign));
    // Virgo's card number 0 takes the text from the reading itself; every other sign uses the
    // upright text of its tarot card number.
    if (s.cardNumber)
        QCOMPARE(testing::control<platform::Label>(d, "lblAboutYourTarotCard")->text(),
                 tarot::CardUprightText(s.cardNumber));
    else
        QCOMPARE(testing::control<platform::Label>(d, "lblAboutYourTarotCard")->text(), r.cardText);
    QCOMPARE(testing::control<platform::Label>(d, "lblAboutYourTarotCardWithPlanet")->text(),
             tarot::CardUprightText(s.planetCardNumber));
    // The long texts keep their line breaks as CR LF.
    QCOMPARE(testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone")->Text(), r.runeText);
    QCOMPARE(testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStoneWithPlanet")->Text(),
             r.planetRuneText);
    QVERIFY(testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone")->isReadOnly());
    // Both long texts open at their first line, whichever tab the user looks at.
    for (int tab : {0, 1}) {
        testing::click(testing::control<QTabWidget>(d, "SSTab1")->tabBar(),
                       testing::control<QTabWidget>(d, "SSTab1")->tabBar()->tabRect(tab).center());
        QApplication::processEvents();
        runictarot::GuardedTextBox* box =
            tab == 0 ? testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone")
                     : testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStoneWithPlanet");
        QVERIFY(box->isVisible());
        QCOMPARE(box->SelStart(), 0);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }

    // Each picture the one the build drew for the stone or card, read here from its file.
    const auto drawn = [](const char* stem, int n) {
        // Loads "runictarot/<stem>-<n>.jpg" from the runtime directory, e.g. "signstone-2.jpg" for
        // Taurus's stone. Both images are converted to RGB32 so a difference in pixel format alone
        // cannot make them unequal.
        return QImage(QDir(QStringLiteral(SELVANTHE_RUNTIME_DIR))
                          .filePath(QStringLiteral("runictarot/%1-%2.jpg").arg(QLatin1String(stem)).arg(n)))
            .convertToFormat(QImage::Format_RGB32);
    };
    // Reads the picture currently shown by the named picture box, in the same format as drawn.
    const auto shown = [d](const char* place) {
        return testing::control<platform::PictureBox>(d, place)->picture().toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    // The file must load, otherwise the comparisons below could pass by comparing two null images.
    QVERIFY(!drawn("signstone", s.stonePicture).isNull());
    QCOMPARE(shown("picStone"), drawn("signstone", s.stonePicture));
    QCOMPARE(shown("picTarotCard"), drawn("card", s.cardPicture));
    QCOMPARE(shown("picStonewithplanet"), drawn("planetstone", s.planetStonePicture));
    QCOMPARE(shown("picTarotCardWithPlanet"), drawn("card", s.planetCardPicture));
    // Stone pictures are shown at 113 by 151 and card pictures at 142 by 250.
    QCOMPARE(testing::control<platform::PictureBox>(d, "picStone")->picture().size(), QSize(113, 151));
    QCOMPARE(testing::control<platform::PictureBox>(d, "picTarotCard")->picture().size(), QSize(142, 250));
}

// Checks a reading window made by Get without any Generate, then shows that a sign name in the
// wrong letter case fills nothing into it.
void TestRunicWindows::freshReadingWindow()
{
    // The details window must be loaded so that FillSunSignReading can be called on it below.
    openTool();
    // Get makes the reading window if there is none, so its starting contents can be checked
    // before any reading fills it.
    auto* d = platform::Forms::Get<frmRunicTarotDisplay>();
    QCOMPARE(testing::control<QTabWidget>(d, "SSTab1")->count(), 2);
    QCOMPARE(testing::control<QTabWidget>(d, "SSTab1")->tabText(0), QStringLiteral("Runic Tarot Reading for Sun Sign"));
    QCOMPARE(testing::control<QTabWidget>(d, "SSTab1")->tabText(1),
             QStringLiteral("Runic Tarot Reading for Favorable Planet"));
    QCOMPARE(testing::control<QTabWidget>(d, "SSTab1")->currentIndex(), 0);
    // Before any reading, the captions hold placeholder texts, some the same as their control's
    // name.
    QCOMPARE(testing::control<platform::Label>(d, "lblCorrespondingRuneStone")->text(), QStringLiteral("lblRuneStone"));
    QCOMPARE(testing::control<platform::Label>(d, "lblTarotCard")->text(), QStringLiteral("lblTarotCard"));
    QCOMPARE(testing::control<platform::Label>(d, "lblTarotCardWithPlant")->text(), QStringLiteral("lblTarotCard"));
    QCOMPARE(testing::control<platform::Label>(d, "lblKeywardsWithPlanet")->text(),
             QStringLiteral("lblKeywardsWithPlanet"));
    // Both card texts start as the upright text of card 4, the card kShown gives for Leo's
    // Strength.
    QCOMPARE(testing::control<platform::Label>(d, "lblAboutYourTarotCard")->text(), tarot::CardUprightText(4));
    QCOMPARE(testing::control<platform::Label>(d, "lblAboutYourTarotCardWithPlanet")->text(),
             tarot::CardUprightText(4));
    QVERIFY(testing::control<platform::Label>(d, "lblAboutYourTarotCard")
                ->text()
                .startsWith(QStringLiteral("You have the courage, determination and will power")));
    QCOMPARE(testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone")->Text(), QString());
    QVERIFY(testing::control<platform::PictureBox>(d, "picStone")->picture().isNull());
    QVERIFY(testing::control<platform::PictureBox>(d, "picTarotCardWithPlanet")->picture().isNull());

    // A sign name of other capitals is no sign: nothing of the fresh window changes.
    State().SunSign = QStringLiteral("aries");
    QVERIFY(platform::Forms::Peek<frmRunicTarotMain>());
    platform::Forms::Peek<frmRunicTarotMain>()->FillSunSignReading();
    QCOMPARE(testing::control<platform::Label>(d, "lblCorrespondingRuneStone")->text(), QStringLiteral("lblRuneStone"));
    QVERIFY(testing::control<platform::PictureBox>(d, "picStone")->picture().isNull());
}

// Checks how the windows show and hide through Generate, Back and the reading window's close box.
void TestRunicWindows::generateBackAndClose()
{
    shell::frmMDI* mdi = platform::Forms::Get<shell::frmMDI>();
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990);
    QVERIFY(d);
    frmRunicTarotMain* m = platform::Forms::Peek<frmRunicTarotMain>();
    QVERIFY(m);
    QVERIFY(d->isVisible());
    QVERIFY(!m->isVisible());
    QVERIFY(!testing::control<QWidget>(mdi, "picMain")->isVisible());
    QCOMPARE(testing::control<QTabWidget>(d, "SSTab1")->currentIndex(), 0);
    // The reading window is centred across the screen width, the same way as the details window.
    QCOMPARE(d->Left(), (testing::seams().screen->width - d->Width()) / 2);

    // Back: a new reading window comes with the next Generate, on the sun-sign tab again.
    QVERIFY(testing::clickTab(testing::control<QTabWidget>(d, "SSTab1"), 1));
    testing::click(testing::control<QPushButton>(d, "cmdBack"));
    // Back unloads the reading window instead of hiding it.
    QVERIFY(!platform::Forms::Peek<frmRunicTarotDisplay>());
    QVERIFY(m->isVisible());
    QVERIFY(!testing::control<QWidget>(mdi, "picMain")->isVisible());
    // The entries survive the round trip: ANN, day index 6 (7), month index 4 (May) and year index
    // 90 (1990).
    QCOMPARE(entries(m), (Entries{QStringLiteral("ANN"), 6, 4, 90}));
    // Index 0 is January, so the date becomes 7 January 1990, Capricorn, whose rune stone is
    // Nauthiz.
    QVERIFY(testing::chooseEntry(testing::control<QComboBox>(m, "cmbMonth"), 0));
    testing::click(testing::control<QPushButton>(m, "cmdRunicAstrology"));
    frmRunicTarotDisplay* again = platform::Forms::Peek<frmRunicTarotDisplay>();
    QVERIFY(again);
    QCOMPARE(testing::control<QTabWidget>(again, "SSTab1")->currentIndex(), 0);
    QCOMPARE(testing::control<platform::Label>(again, "lblCorrespondingRuneStone")->text(), QStringLiteral("Nauthiz"));

    // Closing it by its close box: the welcome panel, and the details window stays hidden.
    QVERIFY(testing::clickCloseBox(again));
    QVERIFY(!platform::Forms::Peek<frmRunicTarotDisplay>());
    QVERIFY(testing::control<QWidget>(mdi, "picMain")->isVisible());
    QVERIFY(platform::Forms::Peek<frmRunicTarotMain>());
    QVERIFY(!m->isVisible());
}

// Each row gives a file name, the bytes the file holds, and the name and sign that opening it must
// produce.
void TestRunicWindows::openFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sign");
    // The encoded bytes of a details file, shared by several rows.
    const QByteArray ann = QByteArray::fromHex("96A3A30D0A8C0D0AA2B6CE0D0A868E8E850D0A");
    QTest::newRow("the worked example") << "ann.brn" << ann << "ANN" << "Taurus";
    // "mybrn" has no dot but is still opened, so the check is only on the name ending in "brn".
    // The "a.BRN" row in the refusal tests shows the check is case-sensitive.
    QTest::newRow("a name that is no extension") << "mybrn" << ann << "ANN" << "Taurus";
    // Two more lines, each encoded with EncodeString and ended with CR LF, come after the four
    // lines used; Open reads only the first four and ignores the rest.
    QTest::newRow("six lines, first four used") << "six.brn" << ann + shell::EncodeString("X") + "\r\n" +
                                                                 shell::EncodeString("Y") + "\r\n"
                                                << "ANN" << "Taurus";
    // composeDetailsFile builds the file from a record. The name read back keeps its small
    // letters, and 21 March gives Aries.
    QTest::newRow("small letters kept")
        << "small.brn" << *runictarot::composeDetailsFile({QStringLiteral("ann lee"), 21, "March", 2000})
        << "ann lee" << "Aries";
}

// Writes the file, queues its path as the file dialog's next answer, and clicks Open. An accepted
// file goes straight to a reading with no message.
void TestRunicWindows::openFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, sign);
    const QString path = dir.filePath(fileName);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    // The test file seam answers the next file dialog with this path, so no real dialog opens.
    testing::seams().files->answers.enqueue(path);
    testing::click(testing::control<QPushButton>(m, "cmdOpen"));
    QCOMPARE(messageTexts(), QString());
    // The last request made to the dialog shows its title and its default suffix.
    const platform::FileDialogRequest& r = testing::seams().files->requests.constLast();
    QCOMPARE(r.title, QStringLiteral("Select the source file"));
    QCOMPARE(r.defaultSuffix, QStringLiteral("brn"));
    // The name from the file appears in the box as the file holds it and is also stored.
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(), name);
    QCOMPARE(runes::QuerentName(), name);
    QCOMPARE(State().SunSign, sign);
    // Open goes directly to the reading window and hides the details window.
    QVERIFY(platform::Forms::Peek<frmRunicTarotDisplay>());
    QVERIFY(platform::Forms::Peek<frmRunicTarotDisplay>()->isVisible());
    QVERIFY(!m->isVisible());
}

// A name Open read stays as the file holds it, and Generate takes it so, again and again; once the user
// changes it, the whole name meets the rule as typed text does.
void TestRunicWindows::openedNameMeetsTheRuleOnceChanged()
{
    const QString path = dir.filePath(QStringLiteral("marked.brn"));
    // The saved name holds a hyphen and a digit that the box would refuse if they were typed.
    QCOMPARE(runictarot::saveDetailsFile(path, {QStringLiteral("Ann-Marie 2"), 7, "May", 1990}),
             runictarot::SaveResult::Saved);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    testing::seams().files->answers.enqueue(path);
    testing::click(testing::control<QPushButton>(m, "cmdOpen"));
    QCOMPARE(messageTexts(), QString());
    QCOMPARE(runes::QuerentName(), QStringLiteral("Ann-Marie 2"));

    frmRunicTarotDisplay* d = platform::Forms::Peek<frmRunicTarotDisplay>();
    QVERIFY(d);
    testing::click(testing::control<QPushButton>(d, "cmdBack"));
    QVERIFY(m->isVisible());
    // Clearing the stored name means the next Generate must take the name from the box again, so
    // the check below shows the box still holds it unchanged.
    runes::SetQuerentName(QString());
    testing::click(testing::control<QPushButton>(m, "cmdRunicAstrology"));
    QCOMPARE(messageTexts(), QString());
    QCOMPARE(runes::QuerentName(), QStringLiteral("Ann-Marie 2"));

    d = platform::Forms::Peek<frmRunicTarotDisplay>();
    QVERIFY(d);
    testing::click(testing::control<QPushButton>(d, "cmdBack"));
    // After End and a typed "e", the rule applies to the whole name: "Ann-Marie 2e" becomes
    // "ANNMARIE E", and the dropped hyphen and digit are told once.
    testing::clickInto(testing::control<QLineEdit>(m, "txtName"));
    QVERIFY(testing::key(Qt::Key_End));
    QVERIFY(testing::type(QStringLiteral("e")));
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(), QStringLiteral("ANNMARIE E"));
    QCOMPARE(messageTexts(), QStringLiteral("Please Enter Only Alphabet !"));
}

// Each row sets the dialog's answer and the file's contents, and gives the one message Open must
// show, if any.
void TestRunicWindows::openRefusesAndChangesNothing_data()
{
    QTest::addColumn<QString>("fileName");  // empty: the dialog is cancelled
    QTest::addColumn<QByteArray>("bytes");  // null: no file at all
    QTest::addColumn<QString>("message");
    const QByteArray ann = QByteArray::fromHex("96A3A30D0A8C0D0AA2B6CE0D0A868E8E850D0A");
    const QString check = QStringLiteral("Please Check The File.");
    // An empty answer is a cancelled dialog, so no message is shown.
    QTest::newRow("cancel") << "" << QByteArray() << "";
    QTest::newRow("txt") << "a.txt" << ann << check;
    // The name must end in "brn" in small letters, so a file ending in "BRN" is refused.
    QTest::newRow("capitals") << "a.BRN" << ann << check;
    QTest::newRow("missing") << "missing.brn" << QByteArray() << check;
    // Valid bytes followed by 5120 more are refused.
    QTest::newRow("5 KiB") << "big.brn" << ann + QByteArray(5 * 1024, char(0xA0)) << check;
    // A day of 45 is outside 1 to 31, so the file is refused even though every line is readable.
    QTest::newRow("day 45") << "d45.brn"
                            << shell::EncodeString("ANN") + "\r\n" + shell::EncodeString("45") + "\r\n" +
                                   shell::EncodeString("May") + "\r\n" + shell::EncodeString("1990") + "\r\n"
                            << check;
    // A file that is cut short, with too few lines, is refused.
    QTest::newRow("two lines") << "two.brn" << ann.left(8) << check;
    // QByteArray("") is empty but not null, so this row writes a file of zero bytes, unlike the
    // "missing" row, which writes no file at all.
    QTest::newRow("empty") << "empty.brn" << QByteArray("") << check;
}

// Sets entries first, makes a refused Open through the File menu, and checks that the entries, the
// windows and the sign are all left as they were.
void TestRunicWindows::openRefusesAndChangesNothing()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    // These entries differ from the first entries, so the comparison below would notice an Open
    // that reset them.
    enter(m, QStringLiteral("ZED"), 5, QStringLiteral("June"), 1977);
    const Entries before = entries(m);
    QString path;
    if (!fileName.isEmpty()) {
        path = dir.filePath(fileName);
        // Removes any file an earlier row left under this name, so the "missing" row really has no
        // file.
        QFile::remove(path);
        // A null array means no file is written at all.
        if (!bytes.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
    }
    testing::seams().files->answers.enqueue(path);
    // Goes through the menu entry rather than the Open button, so both ways of opening are
    // covered.
    QVERIFY(testing::chooseMenu(m->findChild<QAction*>(QStringLiteral("mnuPreviouslySavedRunicAstrology"))));
    const auto& shown = testing::seams().messages->shown;
    if (message.isEmpty()) {
        QCOMPARE(shown.size(), 0);
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, message);
        // File errors carry the Critical icon; entry errors carry Information.
        QCOMPARE(shown[0].icon, platform::MsgIcon::Critical);
    }
    QCOMPARE(entries(m), before);
    QVERIFY(m->isVisible());
    QVERIFY(!platform::Forms::Peek<frmRunicTarotDisplay>());
    QCOMPARE(State().SunSign, QString());
}

// A path that is no regular file is refused at once: a pipe nobody writes to would otherwise keep the
// window from painting until something did.
void TestRunicWindows::openRefusesSpecialFilesAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"pipe", "socket", "device", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Makes the special file, answers the dialog with its path, and clicks Open while an unblocker
// watches the path.
void TestRunicWindows::openRefusesSpecialFilesAtOnce()
{
    QFETCH(QString, kind);
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    const QString path = dir.filePath(kind + QStringLiteral(".brn"));
    QFile::remove(path);
    // A folder left by an earlier run under this name is not removed by QFile::remove, so it is
    // removed here.
    QDir(path).removeRecursively();
    // Some kinds of special file cannot be made on some systems, so the row is skipped there.
    if (!testing::makeSpecialFile(kind, path))
        QSKIP("this kind of file cannot be made here");
    testing::seams().files->answers.enqueue(path);
    {
        // While the unblocker is in scope, hadToUnblock reports whether Open was left waiting on
        // the path. It is checked inside the braces, before the unblocker goes out of scope.
        testing::PipeUnblocker unblocker(path);
        testing::click(testing::control<QPushButton>(m, "cmdOpen"));
        QVERIFY2(!unblocker.hadToUnblock(), "Open waited on the file");
    }
    QCOMPARE(messageTexts(), QStringLiteral("Please Check The File."));
    QVERIFY(m->isVisible());
    QVERIFY(!platform::Forms::Peek<frmRunicTarotDisplay>());
}

// The box takes as many letters as a details file holds, and says so, in the key rule's way, when it is
// full; what it holds is saved and opened again whole.
void TestRunicWindows::nameBoxStopsAtItsLength()
{
    // Fills the box one letter short of full, types two more letters, then checks replacing,
    // deleting and reopening at full length.
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    // A name of MaxNameLength letters, the most the box holds and a details file stores.
    const QString full(runictarot::MaxNameLength, QLatin1Char('A'));
    QVERIFY(testing::typeInto(testing::control<QLineEdit>(m, "txtName"), full.chopped(1)));
    // "b" becomes the last letter that fits, as "B"; "c" would go past the limit, so it is refused
    // and told once.
    QTest::keyClicks(testing::control<QLineEdit>(m, "txtName"), QStringLiteral("bc"));
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(), full.chopped(1) + QLatin1Char('B'));
    const auto& shown = testing::seams().messages->shown;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Please Enter A Name Of At Most 255 Letters !"));
    QCOMPARE(shown[0].icon, platform::MsgIcon::Information);
    // A letter typed over a selection replaces it, and Backspace still works.
    QTest::keyClick(testing::control<QLineEdit>(m, "txtName"), Qt::Key_Home);
    QTest::keyClick(testing::control<QLineEdit>(m, "txtName"), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->selectedText(), QStringLiteral("A"));
    // Typing over a one-letter selection keeps the length the same, so "Z" goes into the full box
    // with no new warning.
    QTest::keyClick(testing::control<QLineEdit>(m, "txtName"), Qt::Key_Z);
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text(),
             QLatin1Char('Z') + full.mid(1).chopped(1) + QLatin1Char('B'));
    // The caret is after the "Z", so Backspace deletes it, leaving MaxNameLength - 1 letters and
    // still only one message.
    QTest::keyClick(testing::control<QLineEdit>(m, "txtName"), Qt::Key_Backspace);
    QCOMPARE(testing::control<QLineEdit>(m, "txtName")->text().size(), runictarot::MaxNameLength - 1);
    QCOMPARE(shown.size(), 1);

    // A file holding the longest name opens with it whole.
    const QString path = dir.filePath(QStringLiteral("longest.brn"));
    // Saves a file holding the longest name, then opens it through the queued dialog answer.
    QCOMPARE(runictarot::saveDetailsFile(path, {full, 7, "May", 1990}), runictarot::SaveResult::Saved);
    testing::seams().files->answers.enqueue(path);
    testing::click(testing::control<QPushButton>(m, "cmdOpen"));
    QCOMPARE(runes::QuerentName(), full);
}

// The 2 boxes and 5 events give 10 rows.
void TestRunicWindows::copyBlocking_data()
{
    QTest::addColumn<int>("box");  // 0: the sign's stone text, 1: the planet's
    QTest::addColumn<QString>("event");
    for (int box = 0; box < 2; ++box)
        for (const char* event : {"change", "click", "press", "move", "release"})
            QTest::addRow("%s, %s", box ? "planet" : "sign", event) << box << event;
}

// A guarded copy must be cleared by any of the events in either stone text box, while a copy made
// by another program must survive the same events.
void TestRunicWindows::copyBlocking()
{
    QFETCH(int, box);
    QFETCH(QString, event);
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990);
    QVERIFY(d);
    runictarot::GuardedTextBox* t =
        box ? testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStoneWithPlanet")
            : testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone");
    // The planet's box is on the second tab, so that tab is chosen first to make its viewport
    // reachable by the mouse.
    if (box)
        QVERIFY(testing::clickTab(testing::control<QTabWidget>(d, "SSTab1"), box));
    // A release ends a press made in the box before the copy was put there.
    auto prepare = [&] {
        // For a release, the press is made before the copy, so the release ends a press that began
        // earlier.
        if (event == QLatin1String("release"))
            QVERIFY(testing::press(t->viewport(), Qt::LeftButton, QPoint(5, 5)));
    };
    auto happen = [&] {
        if (event == QLatin1String("change"))
            t->SetText(QStringLiteral("changed"));
        else if (event == QLatin1String("click"))
            testing::click(t->viewport(), QPoint(5, 5));
        else if (event == QLatin1String("press"))
            QVERIFY(testing::press(t->viewport(), Qt::LeftButton, QPoint(5, 5)));
        else if (event == QLatin1String("move"))
            QVERIFY(testing::movePointer(t->viewport(), QPoint(5, 5)));
        else
            QVERIFY(testing::release(t->viewport(), Qt::LeftButton, QPoint(5, 5)));
    };
    // The same prepare, copy and event run twice: once with a guarded copy, which must be cleared,
    // and once with a copy from elsewhere, which must stay.
    prepare();
    putGuardedCopy(QStringLiteral("copied rune text"));
    happen();
    QCOMPARE(clipboardText(), QString());
    // What another program put there stays.
    prepare();
    putForeignCopy(QStringLiteral("from elsewhere"));
    happen();
    QCOMPARE(clipboardText(), QStringLiteral("from elsewhere"));
}

// Shows that filling a reading leaves a copy from elsewhere alone, and that a copy made with the
// keyboard is marked as guarded, so the next mouse move over a guarded text clears it.
void TestRunicWindows::keyboardCopyIsMarked()
{
    // The first reading loads the window, so the second Generate below fills boxes that already
    // exist.
    QVERIFY(generate(QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990));
    putForeignCopy(QStringLiteral("from elsewhere"));
    // The fill's own writes clear a marked copy only.
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990);
    QVERIFY(d);
    QCOMPARE(clipboardText(), QStringLiteral("from elsewhere"));
    testing::clickInto(testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone"));
    QCOMPARE(testing::focused(), testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone"));
    // Ctrl+A and Ctrl+C copy the whole stone text, and clipboardHoldsGuardedCopy then reports the
    // copy as guarded.
    QVERIFY(testing::key(Qt::Key_A, Qt::ControlModifier));
    QVERIFY(testing::key(Qt::Key_C, Qt::ControlModifier));
    QVERIFY(runictarot::clipboardHoldsGuardedCopy());
    QVERIFY(clipboardText().startsWith(QStringLiteral("The rune represents")));
    // Moving over the other guarded box is enough to clear the marked copy.
    QVERIFY(testing::movePointer(
        testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStoneWithPlanet")->viewport(), QPoint(5, 5)));
    QCOMPARE(clipboardText(), QString());
}

namespace {
// What another program's clipboard content looks like from inside this one: every question about its
// formats or data goes to that program, which here never answers (each question is only counted).
class UnansweringOwner final : public QMimeData {
public:
    // Declared mutable because the counting happens inside const overrides.
    mutable int questions = 0;
    // Each override counts the question and gives no format or data.
    bool hasFormat(const QString&) const override { ++questions; return false; }
    QStringList formats() const override { ++questions; return {}; }

protected:
    // The Qt 6 form of retrieveData, which takes a QMetaType.
    QVariant retrieveData(const QString&, QMetaType) const override { ++questions; return {}; }
};
} // namespace

// Moving the mouse over the guarded texts, or anything else they do, never asks the clipboard's owner a
// question: on a desktop an owner that does not answer would freeze the window each time.
void TestRunicWindows::copyGuardNeverAsksTheClipboardOwner()
{
    // Puts a clipboard owner that never answers in place, moves, clicks and repaints over every
    // guarded box, then checks that the owner was never asked anything.
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990);
    QVERIFY(d);
    auto* owner = new UnansweringOwner;
    // QClipboard takes ownership of the data passed to setMimeData, so the test does not delete
    // owner.
    QGuiApplication::clipboard()->setMimeData(owner);
    for (runictarot::GuardedTextBox* t :
         {testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStone"),
          testing::control<runictarot::GuardedTextBox>(d, "txtAboutYourRuneStoneWithPlanet")}) {
        for (int i = 0; i < 5; ++i)
            QVERIFY(testing::movePointer(t->viewport(), QPoint(5, 5)));
        testing::click(t->viewport(), QPoint(5, 5));
        // A forced repaint, since the guard might look at the clipboard while painting.
        t->repaint();
    }
    // The report window also holds a guarded box, named "RTB", which gets the same moves and
    // repaint.
    testing::click(testing::control<QPushButton>(d, "cmdPrint"));
    auto* report = platform::Forms::Peek<frmRunicTarotSave>();
    QVERIFY(report);
    for (int i = 0; i < 5; ++i)
        QVERIFY(testing::movePointer(testing::control<runictarot::GuardedTextBox>(report, "RTB")->viewport(),
                                     QPoint(5, 5)));
    testing::control<runictarot::GuardedTextBox>(report, "RTB")->repaint();
    // Zero questions, from every box and every event above.
    QCOMPARE(owner->questions, 0);
    // And it is still there.
    QCOMPARE(QGuiApplication::clipboard()->mimeData(), static_cast<const QMimeData*>(owner));
    // Closes the report window.
    report->close();
}

// Checks the pages the links open, the captions of both windows' menus, and the pages each Help
// entry opens.
void TestRunicWindows::linksAndMenus()
{
    frmRunicTarotMain* m = openTool();
    QVERIFY(m);
    // Records each page address the shell is asked to open, in order.
    auto& opened = testing::seams().shell->opened;
    testing::click(testing::control<platform::Clickable>(m, "Label61"));
    testing::click(testing::control<platform::Clickable>(m, "lblCobrand"));
    // The full-brand offer lies under the co-brand offer, which hides it: no click reaches it.
    m->lblFullBrand_Click();
    QCOMPARE(opened, (QStringList{shell::PageAddress("home-page"), shell::PageAddress("co-brand"),
                                  shell::PageAddress("fully-branded")}));
    // Lists each visible menu bar entry's caption, followed by its items indented two spaces, with
    // separators written as "-".
    auto captions = [](platform::Form* f) {
        QStringList out;
        for (QAction* a : f->menuBarActions()) {
            if (!a->isVisible())
                continue;
            out << a->text();
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    out << QStringLiteral("  ") + (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return out;
    };
    // The Help entries' names, then the pages those that open one hand to the browser.
    auto helpEntries = [&](platform::Form* f) {
        // Lists every Help entry's name, then the pages opened by choosing each entry other than
        // the separators and the about entry.
        QStringList names;
        QStringList pages;
        const QMenu* help = f->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        if (!help)
            return names;
        for (QAction* a : help->actions()) {
            names << a->objectName();
            // The about box waits for its OK, and has its own tests.
            if (a->isSeparator() || a->objectName() == QLatin1String("mnuAbout"))
                continue;
            // Clearing the list before each choice means each entry adds only the pages it opened
            // itself.
            opened.clear();
            if (!testing::chooseMenu(a))
                return QStringList(QStringLiteral("not chosen: ") + a->objectName());
            pages << opened;
        }
        return names + pages;
    };
    // Six entry names, then the three pages opened, in order, by Online Help, Visit Us Online and
    // Check for Software Update.
    const QStringList helpMenu = QStringList {"mnuOnline", "mnuVisit", "mnuSep1", "mnuUpdate", "mnuSep2", "mnuAbout"} +
                                 QStringList {shell::PageAddress("help-web-page"), shell::PageAddress("home-page"),
                                              shell::PageAddress("download-web-page")};
    QCOMPARE(captions(m), (QStringList{"&File", "  Open Previously Saved Runic Tarot Interpretation",
                                       "  Generate My &Runic Tarot Reading", "  E&xit", "&Help", "  &Online Help",
                                       "  &Visit Us Online", "  -", "  Check for Software &Update", "  -",
                                       "  &About Software", "&Donate"}));
    QCOMPARE(helpEntries(m), helpMenu);
    frmRunicTarotDisplay* d = generate(QStringLiteral("ANN"), 7, QStringLiteral("May"), 1990);
    QVERIFY(d);
    // The reading window's File menu has Back and Print, and its update entry puts the ampersand
    // in a different place from the details window's.
    QCOMPARE(captions(d), (QStringList{"&File", "  &Back", "  &Print", "&Help", "  &Online Help", "  &Visit Us Online",
                                       "  -", "  &Check for Software Update", "  -", "  &About Software",
                                       "&Donate"}));
    QCOMPARE(helpEntries(d), helpMenu);
    opened.clear();
    QVERIFY(testing::clickTab(testing::control<QTabWidget>(d, "SSTab1"),
                              1)); // the tarot card's heading is on the planet's page
    // Both the planet page's heading link and the co-brand link open the co-brand page.
    testing::click(testing::control<platform::Clickable>(d, "Label19"));
    testing::click(testing::control<platform::Clickable>(d, "lblCobrand"));
    QCOMPARE(opened, (QStringList{shell::PageAddress("co-brand"), shell::PageAddress("co-brand")}));
}

SELVANTHE_TEST_MAIN(TestRunicWindows)
#include "tst_runicwindows.moc"
