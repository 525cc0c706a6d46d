/*
 * Drives the program to each window by clicking its buttons, each road starting from the one
 * before it: tarotManual goes through tarotSetUp, tarotQuerent and tarotEntry. A road stops with
 * null as soon as Forms::Peek finds no window for a step, so the later clicks are never made.
 */
#include "FindControl.h"
#include "Roads.h"

#include "TestMain.h"
#include "UserInput.h"

#include "platform/Forms.h"
#include "platform/RichTextBox.h"
#include "runes/RuneTables.h"
#include "runes/frmRunesReadingEntry.h"
#include "runes/frmRunesReadingSelect.h"
#include "runictarot/frmRunicTarotDisplay.h"
#include "runictarot/frmRunicTarotMain.h"
#include "runictarot/RunicTarotState.h"
#include "shell/frmMDI.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotManual.h"
#include "tarot/frmTarotOpen.h"
#include "tarot/TarotState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testing {

void freshProgramAndTools()
{
    freshProgram();
    tarot::ResetStateForTests();
    runes::ResetRunesState();
    runictarot::ResetRunicTarotState();
}

shell::frmMDI* openMain()
{
    auto* mdi = platform::Forms::Get<shell::frmMDI>();
    mdi->Show();
    QApplication::setActiveWindow(mdi);
    mdi->activateWindow();
    (void)QTest::qWaitForWindowActive(mdi);
    return mdi;
}

platform::RichTextBox* readingPane() { return control<platform::RichTextBox>(shell::MDI(), "RTB"); }

tarot::frmTarotOpen* tarotEntry()
{
    // The main window's option buttons share one name and are told apart by index: 0 opens the
    // runes, 1 the tarot and 2 the runic tarot.
    click(testing::control<QPushButton>(openMain(), "cmdSelectOption", 1));
    return platform::Forms::Peek<tarot::frmTarotOpen>();
}

tarot::frmTarotFront* tarotQuerent()
{
    tarot::frmTarotOpen* open = tarotEntry();
    if (!open)
        return nullptr;
    // The timer's handler is called directly, so the road does not wait for the timer to fire.
    open->Timer1_Timer(); // the three seconds have passed
    click(testing::control<QPushButton>(open, "cmdContd"));
    return platform::Forms::Peek<tarot::frmTarotFront>();
}

tarot::frmTarot* tarotSetUp()
{
    tarot::frmTarotFront* front = tarotQuerent();
    if (!front)
        return nullptr;
    click(testing::control<QPushButton>(front, "cmdNext"));
    return platform::Forms::Peek<tarot::frmTarot>();
}

tarot::frmTarotManual* tarotManual()
{
    tarot::frmTarot* setUp = tarotSetUp();
    if (!setUp)
        return nullptr;
    click(testing::control<QPushButton>(setUp, "cmdManual"));
    return platform::Forms::Peek<tarot::frmTarotManual>();
}

runes::frmRunesReadingEntry* runesEntry()
{
    click(testing::control<QPushButton>(openMain(), "cmdSelectOption", 0));
    return platform::Forms::Peek<runes::frmRunesReadingEntry>();
}

runes::frmRunesReadingSelect* runeSetScreen()
{
    runes::frmRunesReadingEntry* entry = runesEntry();
    if (!entry)
        return nullptr;
    click(testing::control<QPushButton>(entry, "cmdNext"));
    return platform::Forms::Peek<runes::frmRunesReadingSelect>();
}

runictarot::frmRunicTarotMain* runicDetails()
{
    click(testing::control<QPushButton>(openMain(), "cmdSelectOption", 2));
    return platform::Forms::Peek<runictarot::frmRunicTarotMain>();
}

runictarot::frmRunicTarotDisplay* runicReading()
{
    runictarot::frmRunicTarotMain* details = runicDetails();
    if (!details)
        return nullptr;
    // Clicking the name box first gives it the focus, so the typed name goes into it and not
    // wherever the focus was before.
    click(testing::control<QLineEdit>(details, "txtName"));
    type(QStringLiteral("ann"));
    click(testing::control<QPushButton>(details, "cmdRunicAstrology"));
    return platform::Forms::Peek<runictarot::frmRunicTarotDisplay>();
}

} // namespace testing
