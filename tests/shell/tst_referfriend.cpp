// The refer-a-friend form on the exit screen: its placeholders and focus rules, the space refusal, the
// checks in their order with their messages, and the exact referral address opened.
#include "FindControl.h"
#include "EnvironmentKept.h"
#include "OutputCaught.h"
#include "TestMain.h"
#include "UserInput.h"

#include "FakeToolWindows.h"
#include "shell/frmExitScreen.h"
#include "shell/frmMDI.h"
#include "shell/frmStartup.h"
#include "shell/modTellAFriend.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using testing::seams;

namespace {

// Drives the exit screen's refer-a-friend form through the test seams and checks what it shows,
// what it keeps and what it opens. Each case starts from a fresh program in init and opens the
// exit screen by clicking the main window's exit button. It then either sets the boxes directly
// (fill) or types, clicks and pastes as a user would (typeIn, pasteInto), and clicks Submit.
// Refusals are read back from the message seam's shown list, opened addresses from the shell
// seam's opened list, and stored entries from the TellAFriend state, which init resets. Two cases
// put a shell script on PATH as the opener, one of them starting a child run of this same program.
const QByteArray kPrefix = "https://www.selvanthe.example/selvanthe/ssd.php?page=qvms-refer-a-friend";
// The pair that closes every expected address, after taf5. kPrefix, then the taf1 to taf5 pairs,
// then this make up the whole referral address, as the expected rows below build it.
const QByteArray kProduct = "&taf6=https://www.selvanthe.example/selvanthe/";
// A marker, not an entry. Given as the message, fill and typeIn leave the message box as the form
// set it, so "Your Message\r\n", line break included, is what Submit reads. No row here uses it as
// a real message.
const QString kUntouched = QStringLiteral("<untouched>");
// Names, in a child run of this test program, the address it opens before it ends.
const char* const kOpenThenEnd = "SELVANTHE_OPEN_THEN_END";

// The screen is looked up after the click and made active only if found, so callers get null when
// the click brought nothing up. Activating it lets key presses and focus changes reach its boxes,
// which the placeholder rules depend on.
shell::frmExitScreen* openExitScreen()
{
    platform::Forms::Get<shell::frmStartup>();
    testing::click(testing::control<QPushButton>(shell::MDI(), "cmdMdiExit"));
    auto* screen = platform::Forms::Peek<shell::frmExitScreen>();
    if (screen)
        QApplication::setActiveWindow(screen);
    return screen;
}

// Puts the entries in the boxes as they stand, placeholders and blanks included: the focus rules would
// give a blank box its placeholder back as the user leaves it, and Submit checks what the boxes hold.
void fill(shell::frmExitScreen* s, const QString& name, const QString& email, const QString& message,
          const QString& friendName, const QString& friendEmail)
{
    testing::control<QLineEdit>(s, "txtName")->setText(name);
    testing::control<QLineEdit>(s, "txtEmail")->setText(email);
    // Only a real message is written, through the form's own setter because the message box is a
    // plain-text edit. With kUntouched the form's initial "Your Message\r\n" stays.
    if (message != kUntouched)
        s->SetMessageText(message);
    testing::control<QLineEdit>(s, "txtFriendName")->setText(friendName);
    testing::control<QLineEdit>(s, "txtFriendEmail")->setText(friendEmail);
}

// Types the entries as the user does: each box clicked and typed into, the message box (beyond the frame,
// out of the mouse's reach) reached with Tab from Submit.
bool typeIn(shell::frmExitScreen* s, const QString& name, const QString& email, const QString& message,
            const QString& friendName, const QString& friendEmail)
{
    // The chain stops at the first box for which typeInto reports false, and typeIn then returns
    // false so the caller's QVERIFY fails at once.
    if (!testing::typeInto(testing::control<QLineEdit>(s, "txtName"), name) ||
        !testing::typeInto(testing::control<QLineEdit>(s, "txtEmail"), email) ||
        !testing::typeInto(testing::control<QLineEdit>(s, "txtFriendName"), friendName) ||
        !testing::typeInto(testing::control<QLineEdit>(s, "txtFriendEmail"), friendEmail))
        return false;
    // With kUntouched the message box is never entered, so its focus rules never run and its
    // initial text, line break included, is what gets sent.
    if (message == kUntouched)
        return true;
    // Clicking into the friend's e-mail box first puts the focus where Tab reaches Submit next and
    // the message box after it, the route tabReachesTheHiddenMessageBox checks.
    testing::clickInto(testing::control<QLineEdit>(s, "txtFriendEmail"));
    // Ctrl+End, then Ctrl+Shift+Home, selects the whole message so the typing replaces it. Every
    // step must report success for typeIn to return true.
    return testing::tabTo(testing::control<QPushButton>(s, "cmdSubmit")) &&
           testing::tabTo(testing::control<QPlainTextEdit>(s, "txtMessage")) &&
           testing::key(Qt::Key_End, Qt::ControlModifier) &&
           testing::key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier) && testing::type(message);
}

// Gathers the text of each message the seam recorded, in the order shown. One QStringList
// comparison then checks both the wording and that exactly one message appeared.
QStringList shownTexts()
{
    QStringList out;
    for (const testing::ShownMessage& m : seams().messages->shown)
        out << m.text;
    return out;
}

// QWidget::focusWidget gives the screen's last focused child, which clicks and Tab move.
QWidget* focused(shell::frmExitScreen* s) { return s->focusWidget(); }

// Pastes a text over what a box holds, as a user does: a click into it (the message box, beyond the
// frame, is reached with Tab from Submit), Ctrl+A, then Ctrl+V.
bool pasteInto(shell::frmExitScreen* s, QWidget* box, const QString& text)
{
    // The message box cannot be clicked, so it is reached by the same Tab route typeIn uses. A
    // false from either Tab ends the paste.
    if (box == testing::control<QPlainTextEdit>(s, "txtMessage")) {
        testing::clickInto(testing::control<QLineEdit>(s, "txtFriendEmail"));
        if (!testing::tabTo(testing::control<QPushButton>(s, "cmdSubmit")) ||
            !testing::tabTo(testing::control<QPlainTextEdit>(s, "txtMessage")))
            return false;
    } else {
        testing::clickInto(box);
    }
    // The clipboard is filled only after the box has been entered. The check below then requires
    // the keyboard focus to be that very box, so Ctrl+A and Ctrl+V act on it and not on whatever
    // held focus before.
    QGuiApplication::clipboard()->setText(text);
    // A paste is one edit, not a key per character, so it gets past the address boxes' typed-space
    // refusal (see pastedSpaceGetsPastTheKeyRule) and puts thousands of characters in at once.
    return testing::focused() == box && testing::key(Qt::Key_A, Qt::ControlModifier) &&
           testing::key(Qt::Key_V, Qt::ControlModifier);
}

// A text of the length given in characters, each of them four bytes in UTF-8; an e-mail address ends
// in "@b.c" and a name of its own.
QString longText(int characters, const QString& ending = {})
{
    QString text;
    for (int i = 0; i < characters - ending.size(); ++i)
        text += QStringLiteral("\U0001F600");
    return text + ending;
}

} // namespace

// The object QTest runs. Its private slots are the cases, each _data slot supplies the rows for
// the slot of the same name, and log receives what the fake tool windows registered in init write.
class TestReferFriend : public QObject {
    Q_OBJECT
    QStringList log;

private slots:
    // Runs once before any case. In an ordinary run the variable is unset and it returns at once.
    void initTestCase()
    {
        const QByteArray address = qgetenv(kOpenThenEnd);
        // Set only in the environment theBrowserOutlivesTheProgram gives its child process, and
        // its value is the address to open.
        if (address.isEmpty())
            return;
        // A child run of theBrowserOutlivesTheProgram: the address opened, and the program ends.
        platform::makeDesktopShell()->openUrl(QString::fromLatin1(address));
        // QSKIP in initTestCase skips every case of the run. The child therefore opens the address
        // and ends without running the case named on its command line.
        QSKIP("a copy that opened an address and ends");
    }

    // Runs before each case and each data row. The program is fresh, the refer-a-friend state is
    // emptied so no TellAFriend field survives from an earlier case, and the fake tool windows are
    // registered again against the cleared log.
    void init()
    {
        testing::freshProgram();
        shell::ResetTellAFriendForTests();
        log.clear();
        testing::registerFakeToolWindows(&log);
    }

    // Read straight after the screen opens, before any focus moves, so each box holds its
    // placeholder. Only the message placeholder ends in a line break.
    void startsWithItsPlaceholders()
    {
        shell::frmExitScreen* s = openExitScreen();
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QStringLiteral("Your Name"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), QStringLiteral("Your Email Address"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendName")->text(), QStringLiteral("Friend's Name"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
        QCOMPARE(s->MessageText(), QStringLiteral("Your Message\r\n"));
    }

    // Each row fills all five boxes and names the one refusal expected. Rows let one check fail
    // while earlier ones pass, which pins the order: distinct addresses before their form, the
    // addresses before the name, and the name and the message before the friend's name.
    void submitChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("refusal");  // empty: the page opens

        const QString untouched = kUntouched;
        const QString proper = QStringLiteral("Please Enter Proper Email Address");
        QTest::newRow("untouched form") << "Your Name" << "Your Email Address" << untouched << "Friend's Name"
                                        << "Friend's Email Address" << proper;
        QTest::newRow("same address, outer spaces")
            << "Ann" << " a@b.c " << untouched << "Bob" << "a@b.c" << "Please Enter Distinct Email Addresses";
        // Two equal strings that are not addresses at all still get the distinctness message, so
        // that check comes before the at-sign and full-stop checks.
        QTest::newRow("same text before the at-sign test")
            << "Ann" << "abc" << untouched << "Bob" << "abc" << "Please Enter Distinct Email Addresses";
        QTest::newRow("letter case differs") << "Ann" << "A@b.c" << untouched << "Bob" << "a@b.c" << "";
        // An address needs both a full stop and an at-sign, and the friend's address is held to
        // the same rule.
        QTest::newRow("no full stop") << "Ann" << "a@b" << untouched << "Bob" << "c@d.e" << proper;
        QTest::newRow("no at sign") << "Ann" << "ab.c" << untouched << "Bob" << "c@d.e" << proper;
        QTest::newRow("friend's has no at sign") << "Ann" << "a@b.c" << untouched << "Bob" << "cd.e" << proper;
        // The name is trimmed before it is compared with its placeholder, so spaces round it, or
        // nothing but spaces, count as no name.
        QTest::newRow("name is its placeholder")
            << "Your Name" << "a@b.c" << untouched << "Bob" << "c@d.e" << "Please Enter Your Name";
        QTest::newRow("name is placeholder in spaces")
            << "  Your Name " << "a@b.c" << untouched << "Bob" << "c@d.e" << "Please Enter Your Name";
        QTest::newRow("name blank") << "  " << "a@b.c" << untouched << "Bob" << "c@d.e" << "Please Enter Your Name";
        // The placeholder comparison keeps case, so "your name" is taken as a name.
        QTest::newRow("placeholder compared with case") << "your name" << "a@b.c" << untouched << "Bob" << "c@d.e" << "";
        // Empty, the placeholder without a line break, and only spaces are refused. The untouched
        // message, placeholder plus \r\n, passes in the last row, so trimming leaves that line
        // break in place.
        QTest::newRow("message emptied")
            << "Ann" << "a@b.c" << "" << "Bob" << "c@d.e" << "Please Enter Your Message";
        QTest::newRow("message is its placeholder")
            << "Ann" << "a@b.c" << "Your Message" << "Bob" << "c@d.e" << "Please Enter Your Message";
        QTest::newRow("message blank") << "Ann" << "a@b.c" << "   " << "Bob" << "c@d.e" << "Please Enter Your Message";
        QTest::newRow("friend's name empty")
            << "Ann" << "a@b.c" << untouched << "" << "c@d.e" << "Please Enter Your Friend's Name";
        QTest::newRow("friend's name is its placeholder")
            << "Ann" << "a@b.c" << untouched << "Friend's Name" << "c@d.e" << "Please Enter Your Friend's Name";
        QTest::newRow("name before friend's name")
            << "" << "a@b.c" << untouched << "" << "c@d.e" << "Please Enter Your Name";
        QTest::newRow("message before friend's name")
            << "Ann" << "a@b.c" << "" << "" << "c@d.e" << "Please Enter Your Message";
        QTest::newRow("all valid, message untouched") << "Ann" << "a@b.c" << untouched << "Bob" << "c@d.e" << "";
    }
    // Uses fill, not typeIn, so the boxes hold the row's text exactly, placeholders and outer
    // spaces included, with no focus rule changing it.
    void submitChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, refusal);
        shell::frmExitScreen* s = openExitScreen();
        fill(s, name, email, message, friendName, friendEmail);
        // Read after fill so the untouched rows compare against the form's own initial text.
        const QString messageBefore = s->MessageText();
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));

        // An empty refusal means Submit got through every check: no message, and exactly one
        // address opened.
        if (refusal.isEmpty()) {
            QVERIFY(seams().messages->shown.isEmpty());
            QCOMPARE(seams().shell->opened.size(), 1);
        } else {
            // Exactly one message, so the first failing check ends the submit and no later one
            // adds its own.
            QCOMPARE(shownTexts(), QStringList{refusal});
            const testing::ShownMessage& m = seams().messages->shown[0];
            QCOMPARE(m.icon, platform::MsgIcon::Critical);
            QCOMPARE(m.buttons, platform::MsgButtons::Ok);
            QCOMPARE(m.title, QStringLiteral("Selvanthe"));
            QCOMPARE(m.parent, static_cast<QWidget*>(s));
            QVERIFY(seams().shell->opened.isEmpty());
        }
        // The boxes keep what the user left in them; the entries are kept trimmed.
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), name);
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), email);
        QCOMPARE(s->MessageText(), messageBefore);
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendName")->text(), friendName);
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendEmail")->text(), friendEmail);
        // Compared even on refusal, so every entry is stored, trimmed, whichever check stops the
        // submit.
        QCOMPARE(shell::TellAFriend().strReferName, shell::TrimSpaces(name));
        QCOMPARE(shell::TellAFriend().strReferEmail, shell::TrimSpaces(email));
        QCOMPARE(shell::TellAFriend().strReferMessage, shell::TrimSpaces(messageBefore));
        QCOMPARE(shell::TellAFriend().strReferFriendName, shell::TrimSpaces(friendName));
        QCOMPARE(shell::TellAFriend().strReferFriendEmail, shell::TrimSpaces(friendEmail));
        // Neither a refusal nor an opened page unloads the exit screen.
        QVERIFY(platform::Forms::IsLoaded(QStringLiteral("frmExitScreen")));
    }

    // Expected bytes are written in full. The characters &, =, # and + in a name are
    // percent-encoded, so a name cannot add a taf6 pair or a fragment. Spaces are %20, not +, the
    // message's \r\n is %0D%0A, and non-ASCII text goes out as UTF-8 bytes. The spaces round the
    // third row's name are trimmed away and the inner one is kept.
    void referralAddressIsExactAndEncoded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain, message untouched")
            << "Ann" << kUntouched << "Bob"
            << kPrefix + "&taf1=Ann&taf2=ann%40x.org&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40y.org" + kProduct;
        QTest::newRow("keys, fragment and plus in a name")
            << "a&taf6=x#y+z" << "Hello" << "Bob"
            << kPrefix + "&taf1=a%26taf6%3Dx%23y%2Bz&taf2=ann%40x.org&taf3=Hello&taf4=Bob&taf5=bob%40y.org" + kProduct;
        QTest::newRow("non-ASCII and a second line")
            << QStringLiteral("  Zo\u00eb \u00c5lund ") << QStringLiteral("Hi\r\nthere \u263a") << QStringLiteral("\u0411\u043e\u0440\u0438\u0441")
            << kPrefix + "&taf1=Zo%C3%AB%20%C3%85lund&taf2=ann%40x.org&taf3=Hi%0D%0Athere%20%E2%98%BA"
                         "&taf4=%D0%91%D0%BE%D1%80%D0%B8%D1%81&taf5=bob%40y.org" + kProduct;
    }
    // Types with typeIn so the focus rules run as for a user. It then checks the opened address
    // byte for byte, and that the stored strReferralUrl holds the same text.
    void referralAddressIsExactAndEncoded()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QByteArray, expected);
        shell::frmExitScreen* s = openExitScreen();
        QVERIFY(typeIn(s, name, QStringLiteral("ann@x.org"), message, friendName, QStringLiteral("bob@y.org")));
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));
        QVERIFY(seams().messages->shown.isEmpty());
        QCOMPARE(seams().shell->opened.size(), 1);
        // toLatin1 keeps the text only while the address is plain ASCII, which a fully
        // percent-encoded address is.
        const QByteArray opened = seams().shell->opened[0].toLatin1();
        QCOMPARE(opened, expected);
        QCOMPARE(shell::TellAFriend().strReferralUrl.toLatin1(), expected);

        // Read back as a browser would: one value per key, in order, each the trimmed entry.
        const QUrl url = QUrl::fromEncoded(opened, QUrl::StrictMode);
        // StrictMode refuses any character that should have been percent-encoded, so isValid also
        // checks the encoding.
        QVERIFY(url.isValid());
        QVERIFY(!url.hasFragment());
        // One taf6 only: the pair the program appends, and none smuggled in through an entry.
        QCOMPARE(opened.count("&taf6="), 1);
        const QUrlQuery query(url);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        // Seven items, page plus taf1 to taf6. An unencoded & or = in an entry would change the
        // count or the split.
        QCOMPARE(items.size(), 7);
        // The untouched message is sent as the form set it, line break included.
        const QString sent = message == kUntouched ? QStringLiteral("Your Message\r\n") : message;
        const QStringList keys = {"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"};
        const QStringList values = {"qvms-refer-a-friend", shell::TrimSpaces(name), "ann@x.org", sent, friendName,
                                    "bob@y.org", "https://www.selvanthe.example/selvanthe/"};
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].first, keys[i]);
            QCOMPARE(items[i].second, values[i]);
        }
    }

    // A send clears and locks nothing. A second click passes the same checks and opens the
    // identical address a second time, with no message.
    void aSecondSubmitSendsAgain()
    {
        shell::frmExitScreen* s = openExitScreen();
        QVERIFY(typeIn(s, QStringLiteral("Ann"), QStringLiteral("a@b.c"), kUntouched, QStringLiteral("Bob"),
                       QStringLiteral("c@d.e")));
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));
        QCOMPARE(seams().shell->opened.size(), 2);
        QCOMPARE(seams().shell->opened[0], seams().shell->opened[1]);
        QVERIFY(seams().messages->shown.isEmpty());
    }

    // Entries pasted longer than the request takes are refused, each with how long it may be; at their
    // longest, all at once, the address still starts a program as one argument, as the browser gets it.
    void longEntries_data()
    {
        // Each row pastes one entry one character over its limit into an otherwise valid form.
        // With longText's four-byte characters, 101 characters are 404 bytes, so the wording's
        // limit is in characters.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("refusal");  // empty: the page opens
        QTest::newRow("name") << "txtName" << 101 << "Please Keep Your Name To 100 Characters";
        QTest::newRow("email") << "txtEmail" << 255 << "Please Keep Your Email Address To 254 Characters";
        QTest::newRow("message") << "txtMessage" << 2001 << "Please Keep Your Message To 2000 Characters";
        // Far past the limit the wording is unchanged.
        QTest::newRow("message far past the system's limit")
            << "txtMessage" << 40000 << "Please Keep Your Message To 2000 Characters";
        QTest::newRow("friend's name") << "txtFriendName" << 101 << "Please Keep Your Friend's Name To 100 Characters";
        QTest::newRow("friend's email")
            << "txtFriendEmail" << 255 << "Please Keep Your Friend's Email Address To 254 Characters";
        // An empty box name selects the branch that pastes every entry at exactly its limit and
        // expects the page to open.
        QTest::newRow("every entry at its longest") << "" << 0 << "";
    }
    void longEntries()
    {
        QFETCH(QString, box);
        QFETCH(int, characters);
        QFETCH(QString, refusal);
        shell::frmExitScreen* s = openExitScreen();
        // The form is made valid first, so the only refusal can come from the pasted entry.
        QVERIFY(typeIn(s, QStringLiteral("Ann"), QStringLiteral("a@b.c"), QStringLiteral("Hello"),
                       QStringLiteral("Bob"), QStringLiteral("c@d.e")));
        if (box.isEmpty()) {
            QVERIFY(pasteInto(s, testing::control<QLineEdit>(s, "txtName"), longText(100)));
            // 254 characters including the ending, so the address passes the at-sign and full-stop
            // checks and sits exactly at its limit. Its ending also keeps it distinct from the
            // friend's.
            QVERIFY(pasteInto(s, testing::control<QLineEdit>(s, "txtEmail"), longText(254, QStringLiteral("a@b.c"))));
            QVERIFY(pasteInto(s, testing::control<QPlainTextEdit>(s, "txtMessage"), longText(2000)));
            QVERIFY(pasteInto(s, testing::control<QLineEdit>(s, "txtFriendName"), longText(100)));
            QVERIFY(
                pasteInto(s, testing::control<QLineEdit>(s, "txtFriendEmail"), longText(254, QStringLiteral("c@d.e"))));
        } else {
            // Both e-mail box names end in Email, so those rows get an address ending. findChild
            // finds the line or plain-text box by name, and pasteInto routes the message box
            // through Tab.
            const bool email = box.endsWith(QLatin1String("Email"));
            QVERIFY(pasteInto(s, s->findChild<QWidget*>(box), longText(characters, email ? "x@y.z" : "")));
        }
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));
        if (!refusal.isEmpty()) {
            QCOMPARE(shownTexts(), QStringList{refusal});
            QCOMPARE(seams().messages->shown[0].icon, platform::MsgIcon::Critical);
            QVERIFY(seams().shell->opened.isEmpty());
            return;
        }
        QVERIFY(seams().messages->shown.isEmpty());
        QCOMPARE(seams().shell->opened.size(), 1);
        const QString address = seams().shell->opened[0];
        // The message must appear as its full percent-encoding: 2000 characters of four bytes,
        // each byte as %XX, is 24000 characters for the message alone.
        QVERIFY(address.contains(QStringLiteral("&taf3=") + QUrl::toPercentEncoding(longText(2000))));
        // The whole address is handed to a program as a single argument. execute gives a negative
        // value when the program cannot be started or crashes, so 0 shows an argument this long
        // was accepted.
        QCOMPARE(QProcess::execute(QStringLiteral("/bin/true"), {address}), 0);
    }

    // The address holds what the user typed, and the program's output is the session's log: neither the
    // program nor the opener it starts ever writes the address there. An opener that prints everything it
    // is given (as Debian's does, with a text browser behind it) is started with its output going nowhere.
    // With no opener and no browser at all, and with an opener that finds no browser (Debian's ends in 3
    // then), once it has ended, the user is told so, and the log gets nothing of it.
    void openingAnAddressLogsNothingOfIt_data()
    {
        QTest::addColumn<QByteArray>("opener"); // what the opener does once it has written down the address
        QTest::addColumn<QString>("message");
        const QString noBrowser = QStringLiteral("No web browser could be started to show the page.");
        // The script echoes the address to its own standard output and error, and the checks below
        // require none of it in the captured output or the log.
        QTest::newRow("an opener that prints the address")
            << QByteArray("echo \"Opening $1\"\necho \"Opening $1\" >&2\n") << QString();
        // An empty script body means no opener file is written, and the narrowed PATH then finds
        // no opener at all.
        QTest::newRow("no browser at all") << QByteArray() << noBrowser;
        // Writes to standard error, then ends with status 3.
        QTest::newRow("an opener that finds no browser")
            << QByteArray("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n") << noBrowser;
    }
    void openingAnAddressLogsNothingOfIt()
    {
        QFETCH(QByteArray, opener);
        QFETCH(QString, message);
        testing::EnvironmentKept path("PATH");
        QTemporaryDir bin;
        const QString opened = bin.filePath(QStringLiteral("opened"));
        if (!opener.isEmpty()) {
            // The script writes its first argument to a .tmp file and then moves it to "opened",
            // so that file appears only whole and the wait below never reads a half-written
            // address. Only then does the row's own behaviour run.
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho \"$1\" > \"$0.tmp\"\n/bin/mv \"$0.tmp\" \"" + QFile::encodeName(opened) +
                         "\"\n" + opener);
            script.close();
            // Owner-only execute is enough for this process to run it.
            QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        // PATH holds only the temporary directory, so the only opener found is the script, or none
        // when the row wrote none.
        qputenv("PATH", QFile::encodeName(bin.path()));
        // Static because a capture-less lambda, the only kind that converts to QtMessageHandler,
        // cannot refer to a local. It is cleared so rows do not see each other's lines.
        static QStringList logged;
        logged.clear();
        // Every Qt log message goes to logged until the earlier handler is put back below.
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
        // The entries hold recognisable words, so any trace of them, or of a taf key, in a log
        // line or in the output can be found.
        const QString address = QString::fromLatin1(
            kPrefix + "&taf1=Anna%20Secretname&taf2=anna.secret%40x.org&taf3=Hi&taf4=Bob&taf5=bob%40y.org" + kProduct);
        const QString output = bin.filePath(QStringLiteral("output"));
        bool openerDone = false;
        {
            // The capture into output is bounded by this scope, and the file is read only after
            // the scope closes.
            const testing::OutputCaught caught(output);
            platform::makeDesktopShell()->openUrl(address);
            // The opener has had its say once it has written down what it was given; one that fails is
            // told once it has ended.
            openerDone = !opener.isEmpty() && QTest::qWaitFor([&] { return QFileInfo::exists(opened); }, 20000);
            // Only a failing opener is waited for a second time, for the message. A missing
            // message is noted with qInfo and is then failed by the shownTexts comparison below.
            // With no opener at all nothing is waited for, so that message must already be shown
            // when openUrl returns.
            if (openerDone && !message.isEmpty() &&
                !QTest::qWaitFor([] { return !seams().messages->shown.isEmpty(); }, 20000))
                qInfo("nothing was told of the opener, 20 seconds after it wrote down the address");
        }
        // Restored before the first check that can return early, so a failing row does not leave
        // the capture installed.
        qInstallMessageHandler(before);
        // The script's file must appear in every row that writes a script, and only in those.
        QCOMPARE(openerDone, !opener.isEmpty());
        for (const QString& line : logged) {
            // Matched case-insensitively and without its first letter, so both words in the
            // address are caught.
            QVERIFY2(!line.contains(QStringLiteral("ecret"), Qt::CaseInsensitive), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("taf")), qPrintable(line));
        }
        QFile said(output);
        QVERIFY(said.open(QIODevice::ReadOnly));
        const QByteArray written = said.readAll();
        QVERIFY2(!written.contains("ecret") && !written.contains("taf"), written.constData());
        // The opener must have received the address unchanged. The newline its echo adds is
        // trimmed off.
        if (openerDone) {
            QFile given(opened);
            QVERIFY(given.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromLatin1(given.readAll().trimmed()), address);
        }
        // A successful opener brings no message. The others bring exactly the one wording, with
        // the exclamation icon rather than the critical icon of refusals.
        QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList {message});
        if (!message.isEmpty())
            QCOMPARE(seams().messages->shown[0].icon, platform::MsgIcon::Exclamation);
    }

    // The opener, and the browser it may run in the foreground as Debian's does on a desktop it does not
    // know, outlive the program: a copy of the program (a child run of this test program) opens an
    // address and ends at once, and the browser goes on afterwards.
    void theBrowserOutlivesTheProgram()
    {
        QTemporaryDir bin;
        const QString started = bin.filePath(QStringLiteral("started"));
        const QString go = bin.filePath(QStringLiteral("go"));
        const QString opened = bin.filePath(QStringLiteral("opened"));
        // The script marks "started" at once, polls for "go" every 0.1 seconds up to 200 times,
        // and only then writes "opened". So "started" without "opened" means it is still running.
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // A browser that stays until it is told to go on, for twenty seconds at most.
        script.write("#!/bin/sh\n: > \"" + QFile::encodeName(started) + "\"\ni=0\nwhile [ ! -e \"" +
                     QFile::encodeName(go) + "\" ] && [ $i -lt 200 ]; do /bin/sleep 0.1; i=$((i + 1)); done\n" +
                     "echo \"$1\" > \"" + QFile::encodeName(opened) + "\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // The child is this same test program, with PATH holding only the script and the
        // open-then-end variable set to kPrefix as the address.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin.path());
        env.insert(QString::fromLatin1(kOpenThenEnd), QString::fromLatin1(kPrefix));
        program.setProcessEnvironment(env);
        // Discarded so the child run's messages do not mix into this run's output.
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        // Any one case: the child run ends in its start, once it has opened the address.
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("requestWithoutEntriesOpensNothing")});
        // The child must end on its own within 60 seconds while the script still waits. "started"
        // then exists and "opened" does not, so the opener was started and not waited for.
        QVERIFY(program.waitForFinished(60000));
        QVERIFY(QFileInfo::exists(started));
        QVERIFY(!QFileInfo::exists(opened)); // the program ended before the browser
        // Creating "go" releases the script. "opened" appearing afterwards shows the script was
        // still alive after the program that started it had ended.
        QFile goOn(go);
        QVERIFY(goOn.open(QIODevice::WriteOnly));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(opened); }, 20000));
    }

    // Works without the exit screen. Opening before any address is built opens nothing, and
    // sending with every stored entry empty stops at the name with that one message. It is also
    // the case the child run names, where initTestCase skips it.
    void requestWithoutEntriesOpensNothing()
    {
        shell::OpenReferralPage();  // nothing built yet
        shell::SendReferral();      // every entry empty
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Please Enter Your Name")});
        QVERIFY(seams().shell->opened.isEmpty());
    }

    // Entering a box, by click or Tab, empties it when it holds its placeholder. Leaving puts the
    // placeholder back when the box is empty or blank, and otherwise keeps the text.
    void placeholdersGoAndComeBackWithTheFocus()
    {
        shell::frmExitScreen* s = openExitScreen();
        testing::clickInto(testing::control<QLineEdit>(s, "txtName"));
        QCOMPARE(focused(s), testing::control<QLineEdit>(s, "txtName"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QString());
        QTest::keyClick(testing::control<QLineEdit>(s, "txtName"), Qt::Key_Tab);
        QCOMPARE(focused(s), testing::control<QLineEdit>(s, "txtEmail"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QStringLiteral("Your Name"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), QString());
        QTest::keyClicks(testing::control<QLineEdit>(s, "txtEmail"), QStringLiteral("a@b.c"));
        QTest::keyClick(testing::control<QLineEdit>(s, "txtEmail"), Qt::Key_Tab);
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), QStringLiteral("a@b.c"));
        QCOMPARE(focused(s), testing::control<QLineEdit>(s, "txtFriendName"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendName")->text(), QString());
        QTest::keyClicks(testing::control<QLineEdit>(s, "txtFriendName"), QStringLiteral("   "));
        QTest::keyClick(testing::control<QLineEdit>(s, "txtFriendName"), Qt::Key_Tab);
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendName")->text(),
                 QStringLiteral("Friend's Name")); // blank counts as empty
        QCOMPARE(focused(s), testing::control<QLineEdit>(s, "txtFriendEmail"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtFriendEmail")->text(), QString());

        // The placeholder in blanks counts as the placeholder; a box holding something else keeps it.
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(s, "txtName"), QStringLiteral(" Your Name  ")));
        testing::clickInto(testing::control<QLineEdit>(s, "txtEmail"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QStringLiteral(" Your Name  "));
        // Entering a box that holds its placeholder with spaces round it empties it too.
        testing::clickInto(testing::control<QLineEdit>(s, "txtName"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QString());
        testing::clickInto(testing::control<QLineEdit>(s, "txtEmail"));
        // Lower case is not the placeholder, so it stays on leaving and on entering again.
        QVERIFY(testing::typeInto(testing::control<QLineEdit>(s, "txtName"), QStringLiteral("your name")));
        testing::clickInto(testing::control<QLineEdit>(s, "txtEmail"));
        testing::clickInto(testing::control<QLineEdit>(s, "txtName"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QStringLiteral("your name"));
    }

    // Focus moving because another window took it or gave it back, or because a popup did.
    void messageBoxOrProgramSwitchIsNoEnteringOrLeaving_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("popup") << int(Qt::PopupFocusReason);
    }
    // Focus events with these reasons are sent straight to the boxes. Neither may change the text,
    // so a message box or a switch to another program leaves a box as it was.
    void messageBoxOrProgramSwitchIsNoEnteringOrLeaving()
    {
        QFETCH(int, reason);
        shell::frmExitScreen* s = openExitScreen();
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QApplication::sendEvent(testing::control<QLineEdit>(s, "txtName"), &in);
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QStringLiteral("Your Name"));
        testing::clickInto(testing::control<QLineEdit>(s, "txtEmail")); // entering it empties it
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), QString());
        // Leaving for this reason does not put the placeholder back, though the box is empty.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(testing::control<QLineEdit>(s, "txtEmail"), &out);
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), QString());
    }

    // From the friend's e-mail box, Tab goes to Submit and then to the message box.
    void tabReachesTheHiddenMessageBox()
    {
        shell::frmExitScreen* s = openExitScreen();
        testing::clickInto(testing::control<QLineEdit>(s, "txtFriendEmail"));
        QTest::keyClick(testing::control<QLineEdit>(s, "txtFriendEmail"), Qt::Key_Tab);
        QCOMPARE(focused(s), testing::control<QPushButton>(s, "cmdSubmit"));
        QTest::keyClick(testing::control<QPushButton>(s, "cmdSubmit"), Qt::Key_Tab);
        QCOMPARE(focused(s), testing::control<QPlainTextEdit>(s, "txtMessage"));
        QCOMPARE(s->MessageText(), QStringLiteral("Your Message\r\n"));  // not its placeholder: kept
        QTest::keyClick(testing::control<QPlainTextEdit>(s, "txtMessage"), Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A then Delete empties the message box.
        QTest::keyClick(testing::control<QPlainTextEdit>(s, "txtMessage"), Qt::Key_Delete);
        QCOMPARE(s->MessageText(), QString());
        QTest::keyClick(testing::control<QPlainTextEdit>(s, "txtMessage"), Qt::Key_Tab); // leaves it: no tab typed in
        QVERIFY(focused(s) != testing::control<QPlainTextEdit>(s, "txtMessage"));
        // Leaving it empty puts back the placeholder without the line break, which Submit refuses,
        // unlike the initial text.
        QCOMPARE(s->MessageText(), QStringLiteral("Your Message"));

        // typeIn with kUntouched does not enter the message box, so the placeholder put back on
        // leaving is what Submit sees.
        QVERIFY(typeIn(s, QStringLiteral("Ann"), QStringLiteral("a@b.c"), kUntouched, QStringLiteral("Bob"),
                       QStringLiteral("c@d.e")));
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Please Enter Your Message")});
        QVERIFY(seams().shell->opened.isEmpty());
    }

    void typedSpaceInAnAddressIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("txtEmail") << "txtEmail";
        QTest::newRow("txtFriendEmail") << "txtFriendEmail";
    }
    void typedSpaceInAnAddressIsRefused()
    {
        QFETCH(QString, box);
        shell::frmExitScreen* s = openExitScreen();
        auto* edit = s->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        testing::clickInto(edit);
        // Wherever the box leaves the focus, it comes back to the address box.
        seams().messages->whileShown = [s] {
            testing::control<QPushButton>(s, "cmdClose")->setFocus(Qt::OtherFocusReason);
        };
        // The space is dropped, not typed: "a b" ends as "ab", with one message for the one space.
        QTest::keyClicks(edit, QStringLiteral("a b"));
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Email Address Cannot Contain Space")});
        const testing::ShownMessage& m = seams().messages->shown[0];
        QCOMPARE(m.icon, platform::MsgIcon::Critical);
        QCOMPARE(m.buttons, platform::MsgButtons::Ok);
        QCOMPARE(m.title, QStringLiteral("Selvanthe"));
        QCOMPARE(m.parent, static_cast<QWidget*>(s));
        QCOMPARE(focused(s), edit);

        // The name boxes take spaces.
        testing::clickInto(testing::control<QLineEdit>(s, "txtName"));
        QTest::keyClicks(testing::control<QLineEdit>(s, "txtName"), QStringLiteral("A B"));
        QCOMPARE(testing::control<QLineEdit>(s, "txtName")->text(), QStringLiteral("A B"));
        // Still one message: the name box took its space without a word.
        QCOMPARE(seams().messages->shown.size(), 1);
    }

    // A pasted space gets past the per-key refusal with no message. Submit does not look for
    // spaces inside an address, so the space is sent percent-encoded as %20.
    void pastedSpaceGetsPastTheKeyRule()
    {
        shell::frmExitScreen* s = openExitScreen();
        // The e-mail box is left empty here, gets its placeholder back on leaving, and is emptied
        // again by the click below before the paste.
        QVERIFY(typeIn(s, QStringLiteral("Ann"), QString(), kUntouched, QStringLiteral("Bob"), QStringLiteral("c@d.e")));
        testing::clickInto(testing::control<QLineEdit>(s, "txtEmail"));
        QGuiApplication::clipboard()->setText(QStringLiteral("a b@c.d"));
        QVERIFY(testing::key(Qt::Key_V, Qt::ControlModifier));
        QCOMPARE(testing::control<QLineEdit>(s, "txtEmail")->text(), QStringLiteral("a b@c.d"));
        QVERIFY(seams().messages->shown.isEmpty());
        testing::click(testing::control<QPushButton>(s, "cmdSubmit"));
        QCOMPARE(seams().shell->opened.size(), 1);
        QVERIFY(seams().shell->opened[0].contains(QStringLiteral("&taf2=a%20b%40c.d&")));
    }
};

// The class is declared in this .cpp, so its Q_OBJECT code comes from tst_referfriend.moc,
// included below.
SELVANTHE_TEST_MAIN(TestReferFriend)
#include "tst_referfriend.moc"
