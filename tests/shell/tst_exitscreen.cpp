// The exit screen: reached by every way of closing the main window, shown once and on top, its support
// message, its texts and links, and the end of the program when it is left.
#include "FindControl.h"
#include "TestMain.h"
#include "UserInput.h"

#include "FakeToolWindows.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/Quit.h"
#include "shell/frmExitScreen.h"
#include "shell/frmMDI.h"
#include "shell/frmStartup.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

using testing::seams;

namespace {

// Builds the page address the shell seam is expected to record: a fixed prefix with the key
// appended as Latin-1. The home-page and catalogue cases differ only in that tail.
QString page(const char* key)
{
    return QStringLiteral("https://www.selvanthe.example/selvanthe/ssd.php?page=") + QLatin1String(key);
}

// The program as the user has it: the start-up window hidden, the main window open.
shell::frmMDI* startProgram()
{
    // The returned form is dropped; the call is made for the loading it does. The start-up form
    // then stays loaded but hidden, which is why the first case counts it among the two loaded
    // forms.
    platform::Forms::Get<shell::frmStartup>();
    shell::frmMDI* mdi = shell::MDI();
    // A null main window is passed back for the caller to check. Activating it gives clicks and
    // menu keys the window they would reach in use.
    if (mdi)
        QApplication::setActiveWindow(mdi);
    return mdi;
}

// Peek only looks the form up, so this is null until something has loaded the exit screen.
shell::frmExitScreen* exitScreen() { return platform::Forms::Peek<shell::frmExitScreen>(); }

shell::frmExitScreen* openExitScreen()
{
    startProgram();
    // This click loads the exit screen, and that load draws the support message. A case that wants
    // a given message must queue its random value before calling openExitScreen.
    testing::click(testing::control<QPushButton>(shell::MDI(), "cmdMdiExit"));
    return exitScreen();
}

} // namespace

// log collects what the fake tool windows report, such as their unloading, so the order of closing
// can be compared as a list of strings.
class TestExitScreen : public QObject {
    Q_OBJECT
    QStringList log;

private slots:
    void init()
    {
        // The cases compare seam counters (exits, reseeds, releases, opened pages) with small
        // absolute numbers, so each case must start from a fresh program.
        testing::freshProgram();
        log.clear();
        // Registered after the log is cleared, so the fakes of this case report into an empty log.
        testing::registerFakeToolWindows(&log);
    }

    void closingTheMainWindowShowsTheExitScreenOnce_data()
    {
        // road picks one of the three ways of closing the main window. The numbers 0, 1 and 2 are
        // matched by the if-chain in the case below.
        QTest::addColumn<int>("road");
        QTest::newRow("close box") << 0;
        QTest::newRow("Exit button") << 1;
        QTest::newRow("File Exit") << 2;
    }
    void closingTheMainWindowShowsTheExitScreenOnce()
    {
        QFETCH(int, road);
        shell::frmMDI* mdi = startProgram();
        QVERIFY(mdi);
        // Opens a tool window first, so closing the main window has one to unload. The log is
        // cleared afterwards so that only what closing adds is compared.
        testing::click(testing::control<QPushButton>(mdi, "cmdSelectOption", 1));
        log.clear();
        // Two values are queued. The exit screen's load should take exactly one, 0.5, which picks
        // message 2 as in the drawing case's table. The second value staying unused shows the
        // screen was loaded once.
        seams().random->values << 0.5 << 0.0;
        if (road == 0)
            mdi->close();
        else if (road == 1)
            testing::click(testing::control<QPushButton>(mdi, "cmdMdiExit"));
        else
            QVERIFY(testing::chooseMenu(mdi->findChild<QAction*>(QStringLiteral("mnuExit"))));

        // Exactly one unload is logged: the open tool window goes once, whichever road was taken.
        QCOMPARE(log, QStringList{QStringLiteral("unload:frmTarotOpen")});
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmMDI")));
        shell::frmExitScreen* screen = exitScreen();
        QVERIFY(screen);
        QVERIFY(screen->isVisible());
        QVERIFY(screen->isWindow());
        QVERIFY(screen->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Selvanthe v1.15"));
        QCOMPARE(testing::control<platform::Label>(screen, "lblExitCaption")->text(),
                 QStringLiteral("Selvanthe v1.15"));
        shell::frmStartup* startup = platform::Forms::Peek<shell::frmStartup>();
        QVERIFY(startup);
        // The icon the start-up window holds.
        const QImage icon = testing::control<platform::PictureBox>(startup, "picStartupIcon")->picture().toImage();
        // A null icon here would let the pixel comparison below pass on two empty images.
        QVERIFY(!icon.isNull());
        // Comparing QImage values compares pixels, so the exit screen must show the very picture
        // the start-up window holds.
        QCOMPARE(testing::control<platform::PictureBox>(screen, "picExitIcon")->picture().toImage(), icon);
        QList<QSize> iconSizes = screen->windowIcon().availableSizes();
        // availableSizes gives no promised order, so the sizes are sorted by width before being
        // compared with the seven square sizes expected.
        std::sort(iconSizes.begin(), iconSizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(iconSizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        // Loaded once: one message drawn, and the program still runs.
        QCOMPARE(seams().random->reseeds, 1);
        QCOMPARE(seams().random->values.size(), 1);
        // SupportMessage(2) is the text the queued 0.5 selects.
        QCOMPARE(testing::control<platform::Label>(screen, "Label2")->text(), shell::SupportMessage(2));
        // Showing the exit screen does not end the process; only leaving it does, as the case
        // below checks.
        QCOMPARE(seams().exit->exits, 0);
        QCOMPARE(platform::Forms::Loaded().size(), 2);  // the hidden start-up window and the exit screen
    }

    // Quitting outside the main window's close path ends the process without loading the exit
    // screen, and leaves no form loaded at all.
    void quittingFromElsewhereDoesNotShowTheExitScreen()
    {
        startProgram();
        // Called directly: it ends the process, here an exception that must not cross Qt's event delivery.
        QVERIFY_THROWS_EXCEPTION(testing::ProcessEnded, shell::QuitApplication());
        // The exit seam records the one exit even though the call ended by throwing.
        QCOMPARE(seams().exit->exits, 1);
        QVERIFY(!platform::Forms::IsLoaded(QStringLiteral("frmExitScreen")));
        QVERIFY(platform::Forms::Loaded().isEmpty());
    }

    // Both ways of leaving must end the process and release the guard once each. A second exit or
    // release would show as a count of 2.
    void leavingEndsTheProgramOnce_data()
    {
        QTest::addColumn<bool>("exitButton");
        QTest::newRow("E&xit") << true;
        QTest::newRow("close box") << false;
    }
    void leavingEndsTheProgramOnce()
    {
        QFETCH(bool, exitButton);
        shell::frmExitScreen* screen = openExitScreen();
        QVERIFY(screen);
        // Called directly: the end of the process is an exception here, which must not cross Qt's event
        // delivery.
        if (exitButton)
            QVERIFY_THROWS_EXCEPTION(testing::ProcessEnded, screen->cmdClose_Click());
        else  // what the close box does
            QVERIFY_THROWS_EXCEPTION(testing::ProcessEnded, platform::Forms::Unload(screen));
        QCOMPARE(seams().exit->exits, 1);
        QVERIFY(platform::Forms::Loaded().isEmpty());
        QCOMPARE(seams().guard->releases, 1);
    }

    void supportMessageIsDrawnFromTheSharedGenerator_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        // x is the generator's value and n the expected message. The rows sit on the edges of
        // quarters: 0.2499 still gives 0, 0.25 gives 1, 0.5 gives 2, 0.75 gives 3. 0.9999999 stays
        // at 3, so the index never leaves the four messages.
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("0.2499") << 0.2499 << 0;
        QTest::newRow("0.25") << 0.25 << 1;
        QTest::newRow("0.5") << 0.5 << 2;
        QTest::newRow("0.75") << 0.75 << 3;
        QTest::newRow("0.9999999") << 0.9999999 << 3;
    }
    void supportMessageIsDrawnFromTheSharedGenerator()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        const QString f = QStringLiteral("forum.selvanthe.example");
        // The host constant must match the host written into the expected texts. A change to it
        // then fails here, rather than as four mismatching messages.
        QCOMPARE(QString::fromLatin1(shell::kForumHost), f);
        const QString messages[4] = {
            QStringLiteral("Quendra Softwares, such as this can be created and maintained only with your support. "
                           "The best way to support Quendra Vale is to visit ") +
                f + QStringLiteral(" regularly and take part in the discussions and other activities on the board."),
            QStringLiteral("Visit ") + f + QStringLiteral(" regularly. Support ") + f +
                QStringLiteral(" by taking part in the discussions and other activities. These softwares cannot be "
                               "supported and maintained, without you regularly visiting ") +
                f,
            f + QStringLiteral(" is a FREE online discussion forum for all things quendra. To help ") + f +
                QStringLiteral(" develop and maintain this software visit Quendravale regularly."),
            f + QStringLiteral(" needs your help. All you need to do is visit ") + f +
                QStringLiteral(" regularly and take part in the various discussions and activites to help us "
                               "maintain and develop more Quendra Softwares.")};
        // Message 1 names the host three times; the count guards the hand-written expectation
        // against a dropped occurrence.
        QCOMPARE(messages[1].count(f), 3);
        // Queued before the screen opens, because its loading draws the message.
        seams().random->values << x;
        shell::frmExitScreen* screen = openExitScreen();
        QCOMPARE(testing::control<platform::Label>(screen, "Label2")->text(), messages[n]);
        QVERIFY(testing::control<platform::Label>(screen, "Label2")->wordWrap());
        QVERIFY(testing::control<platform::Label>(screen, "Label2")->font().bold());
        // The queue is empty afterwards, so exactly one value was drawn.
        QVERIFY(seams().random->values.isEmpty());
    }

    void textsAndPlaces()
    {
        shell::frmExitScreen* screen = openExitScreen();
        QCOMPARE(testing::control<QCheckBox>(screen, "Check1")->text(),
                 QStringLiteral("Click Here To Visit forum.selvanthe.example Now"));
        QCOMPARE(testing::control<QPushButton>(screen, "cmdClose")->text(), QStringLiteral("E&xit"));
        QCOMPARE(testing::control<QGroupBox>(screen, "Frame2")->title(), QStringLiteral("Refer A Friend"));
        QCOMPARE(testing::control<QGroupBox>(screen, "Frame6")->title(), QStringLiteral("Download Quendra Softwares"));
        QCOMPARE(testing::control<platform::Clickable>(screen, "lblGoToHome")->text(),
                 QStringLiteral("Click Here To Visit Quendra Softwares"));
        QCOMPARE(testing::control<QPushButton>(screen, "cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
        // The caption's point size is fixed at 18, and the label must be at least as large as its
        // size hint in both directions, so the text is not clipped.
        QCOMPARE(testing::control<platform::Label>(screen, "lblExitCaption")->font().pointSizeF(), 18.0);
        // Sized to its caption rather than to the design's too-small place.
        QVERIFY(testing::control<platform::Label>(screen, "lblExitCaption")->width() >=
                testing::control<platform::Label>(screen, "lblExitCaption")->sizeHint().width());
        QVERIFY(testing::control<platform::Label>(screen, "lblExitCaption")->height() >=
                testing::control<platform::Label>(screen, "lblExitCaption")->sizeHint().height());
        QCOMPARE(testing::control<platform::Label>(screen, "Label3")->parentWidget(),
                 testing::control<QGroupBox>(screen, "Frame6"));
        QCOMPARE(testing::control<QLineEdit>(screen, "txtName")->parentWidget(),
                 testing::control<QGroupBox>(screen, "Frame2"));
        // Inner size as designed, centred on the screen.
        QCOMPARE(platform::tw(screen->width()), 11115.0);
        QCOMPARE(platform::tw(screen->height()), 4725.0);
        // Centred on a 19200 by 15360 twip screen, the left edge is expected at (19200 − 11115) /
        // 2 = 4042.5 and the top at (15360 − 4725) / 2 = 5317.5. 15 twips of slack allow for
        // rounding to whole pixels.
        QVERIFY(qAbs(screen->Left() - (19200 - 11115) / 2.0) <= 15);
        QVERIFY(qAbs(screen->Top() - (15360 - 4725) / 2.0) <= 15);
        // The message box lies beyond the frame, unseen, but stays in the tab order.
        QCOMPARE(platform::topTw(testing::control<QPlainTextEdit>(screen, "txtMessage")), 3600.0);
        QVERIFY(platform::topTw(testing::control<QPlainTextEdit>(screen, "txtMessage")) >=
                platform::heightTw(testing::control<QGroupBox>(screen, "Frame2")));
        QVERIFY(!testing::control<QPlainTextEdit>(screen, "txtMessage")->isHidden());
        QVERIFY(testing::control<QPlainTextEdit>(screen, "txtMessage")->tabChangesFocus());
    }

    void promotionParagraphKeepsItsSpacesAndApostrophe()
    {
        const QString first = QStringLiteral(
            "If you have enjoyed this software you will surely be interested in our other Quendra Softwares. From a "
            "single software, we have now grown to become the world\u2019s largest resource of quendra softwares. Be "
            "it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our "
            "users a wide choice depending on their interests.");
        const QString second = QStringLiteral(
            "All the programs in the Quendra Softwares suite are simple and easy to use. They are not only fun to use "
            "but also very informative. Try them out today and share your experience with your friends and family. ");
        shell::frmExitScreen* screen = openExitScreen();
        const QString text = testing::control<platform::Label>(screen, "Label3")->text();
        // The two paragraphs must be joined by exactly 61 spaces. The size and ending checks catch
        // any trimming or collapsing of that run, or of the single final space.
        QCOMPARE(text, first + QString(61, QLatin1Char(' ')) + second);
        QCOMPARE(text.size(), first.size() + 61 + second.size());
        // U+2019, the typographic apostrophe, must survive in the shown text.
        QVERIFY(text.contains(QChar(0x2019)));
        QVERIFY(text.endsWith(QStringLiteral("family. ")) && !text.endsWith(QStringLiteral("  ")));
        // Plain text, so the run of spaces and the apostrophe are shown as given and not read as
        // markup.
        QCOMPARE(testing::control<platform::Label>(screen, "Label3")->textFormat(), Qt::PlainText);
        QVERIFY(testing::control<platform::Label>(screen, "Label3")->wordWrap());
    }

    // Each way of ticking Check1 — mouse, Space after Tab, a screen reader's toggle — opens the
    // home page once and leaves the box unticked. The list of opened pages therefore grows by one
    // each time.
    void visitBoxOpensTheHomePageAndUnticks()
    {
        shell::frmExitScreen* screen = openExitScreen();
        // Activated first, so the click and the later key presses reach this window.
        QApplication::setActiveWindow(screen);
        testing::click(testing::control<QCheckBox>(screen, "Check1"));
        QCOMPARE(seams().shell->opened, QStringList{page("home-page")});
        QVERIFY(!testing::control<QCheckBox>(screen, "Check1")->isChecked());
        QVERIFY(testing::tabTo(testing::control<QCheckBox>(screen, "Check1")));
        QVERIFY(testing::key(Qt::Key_Space));
        QCOMPARE(seams().shell->opened, (QStringList{page("home-page"), page("home-page")}));
        QVERIFY(!testing::control<QCheckBox>(screen, "Check1")->isChecked());
        // Ticked by a screen reader through the bus: the page once more, and the box is empty again.
        QVERIFY(testing::actAsReader(testing::control<QCheckBox>(screen, "Check1"),
                                     QAccessibleActionInterface::toggleAction()));
        QCOMPARE(seams().shell->opened, (QStringList {page("home-page"), page("home-page"), page("home-page")}));
        QVERIFY(!testing::control<QCheckBox>(screen, "Check1")->isChecked());
        // Unticked in code: no page.
        testing::control<QCheckBox>(screen, "Check1")->setChecked(false);
        QCOMPARE(seams().shell->opened.size(), 3);
    }

    void catalogueLinkOpensTheSoftwarePage()
    {
        shell::frmExitScreen* screen = openExitScreen();
        // A right click on the link opens nothing. Only the plain click below opens the software
        // page, and the exit screen stays loaded after it.
        testing::click(testing::control<platform::Clickable>(screen, "lblGoToHome"), Qt::RightButton);
        QVERIFY(seams().shell->opened.isEmpty());
        testing::click(testing::control<platform::Clickable>(screen, "lblGoToHome"));
        QCOMPARE(seams().shell->opened, QStringList{page("quendrasoftwares")});
        QVERIFY(platform::Forms::IsLoaded(QStringLiteral("frmExitScreen")));
    }
};

// The macro supplies this test program's entry point for the class. The moc include below gives
// the class the meta-object its slots need.
SELVANTHE_TEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
