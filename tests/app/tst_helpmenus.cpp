// Every window's Help menu as the user finds it on the menu bar on view: its caption and name, each entry's
// caption and name in order (a line as "-"), and what each entry opens when it is chosen with the mouse.
#include "FindControl.h"
#include "../runictarot/RunicTestSupport.h"
#include "Roads.h"
#include "TestMain.h"
#include "UserInput.h"

#include "shell/MakerSite.h"
#include "shell/frmAbout.h"
#include "shell/frmMDI.h"
#include "tarot/TarotState.h"
#include "tarot/frmAuto.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotManual.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using testing::seams;

namespace {

// The window a road ends in, by its design name.
platform::Form* reach(const QString& window)
{
    if (window == QLatin1String("frmMDI"))
        return testing::openMain();
    if (window == QLatin1String("frmTarotFront"))
        return testing::tarotQuerent();
    if (window == QLatin1String("frmTarot"))
        return testing::tarotSetUp();
    if (window == QLatin1String("frmTarotManual"))
        return testing::tarotManual();
    if (window == QLatin1String("frmAuto")) {
        tarot::frmTarot* setUp = testing::tarotSetUp();
        if (!setUp)
            return nullptr;
        testing::click(testing::control<QPushButton>(setUp, "cmdAuto"));
        return platform::Forms::Peek<tarot::frmAuto>();
    }
    if (window == QLatin1String("frmRunicTarotMain"))
        return testing::runicDetails();
    if (window == QLatin1String("frmRunicTarotDisplay"))
        return testing::runicReading();
    return nullptr;
}

// The menu bar the user sees: the main window's, which shows the active tool window's menus.
QMenuBar* barOnView() { return testing::control<QMenuBar>(shell::MDI(), "menuBar"); }

// What choosing an entry did: the page handed to the browser, "about box" for the about box shown (and
// closed with its OK), "nothing" for neither, "not chosen" where the bar did not offer the entry.
QString chosen(QAction* entry)
{
    seams().shell->opened.clear();
    bool about = false;
    const QPointer<QTimer> answer = testing::once(
        [] { return platform::Forms::IsLoaded(QStringLiteral("frmAbout")); },
        [&about] {
            about = true;
            testing::click(testing::control<QPushButton>(platform::Forms::Peek<shell::frmAbout>(), "cmdOK"));
        });
    const bool picked = testing::chooseMenu(entry);
    // It answers an about box this entry showed, and no later one.
    delete answer.data();
    if (!picked)
        return QStringLiteral("not chosen");
    if (about)
        return seams().shell->opened.isEmpty() ? QStringLiteral("about box") : QStringLiteral("about box and a page");
    return seams().shell->opened.isEmpty() ? QStringLiteral("nothing") : seams().shell->opened.join(QLatin1Char(' '));
}

} // namespace

class TestHelpMenus : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        rt::freshRunicTarot();
        tarot::ResetStateForTests();
        // AutoCast deals at once, without its pause.
        seams().scheduler->immediate = true;
    }

    void helpMenuOfEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menu"); // the menu's name and caption on the bar
        QTest::addColumn<QStringList>("entries"); // name=caption, in order

        const QStringList standard = {"mnuOnline=&Online Help",
                                      "mnuVisit=&Visit Us Online",
                                      "mnuSep1=-",
                                      "mnuUpdate=Check for Software &Update",
                                      "mnuSep2=-",
                                      "mnuAbout=&About Software"};
        QTest::newRow("main window") << "frmMDI"
                                     << "mnuHelp=&Help" << standard;
        QTest::newRow("runic tarot details") << "frmRunicTarotMain"
                                             << "mnuHelp=&Help" << standard;
        QTest::newRow("runic tarot reading") << "frmRunicTarotDisplay"
                                             << "mnuHelp=&Help"
                                             << QStringList {"mnuOnline=&Online Help",
                                                             "mnuVisit=&Visit Us Online",
                                                             "mnuSep1=-",
                                                             "mnuUpdate=&Check for Software Update",
                                                             "mnuSep2=-",
                                                             "mnuAbout=&About Software"};
        QTest::newRow("tarot querent") << "frmTarotFront"
                                       << "mnuHelpMenu=Help"
                                       << QStringList {"mnuHelp=Onine &Help", "mnuOnline=Visit Us &Online",
                                                       "mnuHelpSep1=-",       "mnuUpdate=Check For Software Update",
                                                       "mnuHelpSep2=-",       "mnuSoftware=About &Software"};
        QTest::newRow("tarot set-up") << "frmTarot"
                                      << "mnuHelpMenu=&Help"
                                      << QStringList {"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                                      "mnuHelpSep1=-",          "mnuUpdate=Check for Software &Update",
                                                      "mnuHelpSep2=-",          "mnuSoftware=&About Software"};
        QTest::newRow("tarot manual reading")
            << "frmTarotManual"
            << "mnuHelp=&Help" << QStringList {"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                               "mnuHelpSep1=-",          "mnuUpdate=Check for Software &Update",
                                               "mnuHelpSep2=-",          "mnuAbout=&About Software"};
        QTest::newRow("tarot card layout") << "frmAuto"
                                           << "mnuHelp=&Help"
                                           << QStringList {"mnuHelpOnline=&Online Help",
                                                           "mnuVisitOnline=&Visit Us Online",
                                                           "mnuHelpSep1=-",
                                                           "mnuUpdate=Check for Software &Update",
                                                           "mnuHelpSep2=-",
                                                           "mnuAbout=About &Software"};
    }
    void helpMenuOfEveryWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        platform::Form* form = reach(window);
        QVERIFY(form);

        // The Help menu on the bar on view, as that window gives it.
        QMenu* help = nullptr;
        for (QAction* a : barOnView()->actions()) {
            if (a->menu() && a->menu()->objectName() == menu.section(QLatin1Char('='), 0, 0)) {
                QCOMPARE(a->text(), menu.section(QLatin1Char('='), 1));
                QVERIFY(form->menuBarActions().contains(a)); // the window's own menu
                help = a->menu();
            }
        }
        QVERIFY(help);
        QStringList shown;
        for (QAction* a : help->actions())
            shown << a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(shown, entries);

        // Each entry chosen through the bar: the help page, the maker's site, the download page, the about box.
        const QStringList opens = {shell::PageAddress("help-web-page"), shell::PageAddress("home-page"),
                                   shell::PageAddress("download-web-page"), QStringLiteral("about box")};
        QStringList got;
        for (QAction* a : help->actions())
            if (!a->isSeparator())
                got << chosen(a);
        QCOMPARE(got, opens);
        // The window is still the one on view, its menus on the bar.
        QCOMPARE(platform::Forms::Peek(window), form);
        QVERIFY(barOnView()->actions().contains(help->menuAction()));
    }
};

SELVANTHE_TEST_MAIN(TestHelpMenus)
#include "tst_helpmenus.moc"
