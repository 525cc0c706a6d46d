/*
 * The querent screen, laid out in twips: boxes for name and country that take only name
 * characters, three lists for the date of birth, a question box, buttons and menus. Next checks
 * the two letter boxes, passes the details to the set-up screen and hides this screen. Open
 * Previous Record reads a saved reading file, replaces the opened-reading part of the shared
 * TarotState and lays the reading out in a fresh card-layout window. Reset clears the entries, and
 * unloading brings the main window's welcome panel back.
 */
#include "tarot/frmTarotFront.h"

#include "platform/Controls.h"
#include "platform/ImageList.h"
#include "platform/PictureBox.h"
#include "platform/RuledTextBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/frmMDI.h"
#include "shell/HelpMenu.h"
#include "shell/modHelp.h"
#include "shell/Quit.h"
#include "tarot/HandOver.h"
#include "tarot/QuerentInput.h"
#include "tarot/ReadingFile.h"
#include "tarot/TarotScreens.h"
#include "tarot/TarotState.h"
#include "tarot/frmAuto.h"
#include "tarot/frmTarot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace tarot {

namespace {
// Character rule for the name and country boxes: it keeps the character when IsNameKey accepts it
// and gives 0 otherwise. Characters above 0xFFFF are never passed to IsNameKey, so they always
// give 0.
char32_t nameKeyRule(char32_t c) { return c <= 0xFFFF && IsNameKey(int(c)) ? c : 0; }
} // namespace

frmTarotFront::frmTarotFront() : Form(QString::fromLatin1(kFormName))
{
    SetCaption(QString::fromLatin1(kToolCaption));
    SetClientSizeTw(9120, 4455);

    Label6 = MakeForumBanner(this, 120, 60, 8880, 285, [this] { Label6_Click(); });

    Image1 = new platform::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(platform::FolderPicture(QStringLiteral("tarot/front.jpg"), QSize(320, 240)));
    platform::setGeometryTw(Image1, 120, 480, 3600, 2700);

    lblName = platform::MakeLabel(this, QStringLiteral("lblName"), QStringLiteral("Name"), {3960, 510, 1380, 255});
    // Name and country use letterBox, so each gets nameKeyRule and a refusal message; the question
    // box below is a plain editor with no such rule.
    txtName = letterBox(QStringLiteral("txtName"), {5400, 480, 3600, 315});

    lblCountry = platform::MakeLabel(this, QStringLiteral("lblCountry"), QStringLiteral("Country"),
                                     {3960, 930, 1380, 255});
    txtCountry = letterBox(QStringLiteral("txtCountry"), {5400, 900, 3600, 315});

    lblAge = platform::MakeLabel(this, QStringLiteral("lblAge"), QStringLiteral("Date of Birth"),
                                 {3960, 1350, 1380, 255});
    cmbDate = platform::MakeDropDown(this, QStringLiteral("cmbDate"), {5400, 1320, 840, 315});
    cmbMonth = platform::MakeDropDown(this, QStringLiteral("cmbMonth"), {6300, 1320, 1560, 315});
    cmbYear = platform::MakeDropDown(this, QStringLiteral("cmbYear"), {7920, 1320, 1080, 315});
    // Each of the three date lists shows twelve entries at most before it scrolls.
    for (QComboBox* list : {cmbDate, cmbMonth, cmbYear})
        list->setMaxVisibleItems(12);

    lblQuestion = platform::MakeLabel(this, QStringLiteral("lblQuestion"), QStringLiteral("Question"),
                                      {3960, 1770, 1380, 255});
    txtQuestion = new QPlainTextEdit(this);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of typing a tab into the question.
    txtQuestion->setTabChangesFocus(true);
    platform::setGeometryTw(txtQuestion, 5400, 1740, 3600, 1440);
    // The labels name their boxes for a screen reader.
    lblName->setBuddy(txtName);
    lblCountry->setBuddy(txtCountry);
    lblQuestion->setBuddy(txtQuestion);
    // The date's label stands beside the day's list; the month's and the year's are named as they read.
    lblAge->setBuddy(cmbDate);
    platform::NameOutOfSight(cmbMonth, QStringLiteral("Month of Birth"));
    platform::NameOutOfSight(cmbYear, QStringLiteral("Year of Birth"));

    cmdOpen = platform::MakeButton(this, QStringLiteral("cmdOpen"), QStringLiteral("&Open Previous Record"),
                                   {120, 3480, 3600, 420});
    cmdNext = platform::MakeButton(this, QStringLiteral("cmdNext"), QStringLiteral("&Next"), {5400, 3480, 1120, 420});
    cmdReset = platform::MakeButton(this, QStringLiteral("cmdReset"), QStringLiteral("&Reset"),
                                    {6640, 3480, 1120, 420});
    cmdCancel = platform::MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Exit"),
                                     {7880, 3480, 1120, 420});
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    QMenu* file = AddBarMenu(QStringLiteral("mnuFile"), QStringLiteral("File"));
    AddMenuItem(file, QStringLiteral("mnuReset"), QStringLiteral("&Reset"), [this] { cmdReset_Click(); });
    AddMenuItem(file, QStringLiteral("mnuNext"), QStringLiteral("N&ext"), [this] { cmdNext_Click(); });
    AddMenuSeparator(file, QStringLiteral("mnuFileSep"));
    AddMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { cmdCancel_Click(); });
    shell::AddHelpMenu(*this, {.menu = QStringLiteral("mnuHelpMenu"),
                               .caption = QStringLiteral("Help"),
                               .online = QStringLiteral("mnuHelp"),
                               .onlineCaption = QStringLiteral("Onine &Help"),
                               .visit = QStringLiteral("mnuOnline"),
                               .visitCaption = QStringLiteral("Visit Us &Online"),
                               .firstLine = QStringLiteral("mnuHelpSep1"),
                               .updateCaption = QStringLiteral("Check For Software Update"),
                               .secondLine = QStringLiteral("mnuHelpSep2"),
                               .about = QStringLiteral("mnuSoftware"),
                               .aboutCaption = QStringLiteral("About &Software")});
    AddBarCommand(QStringLiteral("mnuDon"), QStringLiteral("Donate"), [] { shell::OpenDonatePage(); });
    // Alt+O belongs to the screen's own Open Previous Record.
    AddBarCommand(QStringLiteral("mnuMakeMoney"), QStringLiteral("Make &Money Online"),
                  [] { shell::OpenFullBrandPage(); });
}

void frmTarotFront::Form_Load()
{
    CentreInWorkArea();
    cmbDate->addItems(DayEntries());
    cmbMonth->addItems(MonthEntries());
    cmbYear->addItems(YearEntries());
    // resetDate selects entries by index, so it has to follow the three addItems calls; on lists
    // that are still empty those indices would select nothing.
    resetDate();
    txtName->clear();
    txtCountry->clear();
    txtQuestion->clear();
}

void frmTarotFront::resetDate()
{
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    // The year list starts at kDefaultYearIndex, while the day and the month start at their first
    // entry.
    cmbYear->setCurrentIndex(kDefaultYearIndex);
}

void frmTarotFront::Form_Unload()
{
    // MDI() may give null, and then there is no panel to restore.
    if (shell::frmMDI* mdi = shell::MDI())
        mdi->ShowWelcomePanel(true);
}

platform::RuledTextBox* frmTarotFront::letterBox(const QString& name, const platform::TwRect& at)
{
    // Characters that the rule turns down raise refused, and that refusal brings the message and
    // the focus back to this box.
    auto* box = new platform::RuledTextBox(nameKeyRule, this);
    platform::Dress(box, name, at, {});
    connect(box, &platform::RuledTextBox::refused, this, [this, box] { refuse(box); });
    return box;
}

void frmTarotFront::refuse(QLineEdit* box)
{
    // Only txtName gets the Name wording; any other box passed here gets the Country wording.
    platform::MsgBox(box == txtName ? QStringLiteral("Name cannot contain Numbers and Special Characters")
                                    : QStringLiteral("Country cannot contain Numbers and Special Characters"),
                     platform::MsgIcon::Information);
    box->setFocus();
}

void frmTarotFront::cmdNext_Click()
{
    // Every road into the boxes keeps to their rule; this holds for a road that one day might not.
    for (platform::RuledTextBox* box : {txtName, txtCountry})
        if (box->breaches().any()) {
            // The first failing box, name before country, gets the message, and nothing is handed
            // over.
            refuse(box);
            return;
        }
    // Touching the set-up screen loads it when needed, and its load resets the reading's state: it has to
    // happen before the boxes are written.
    frmTarot* setUp = platform::Forms::Get<frmTarot>();
    // If the set-up screen cannot be had, this screen stays as it is.
    if (!setUp)
        return;
    // The three date list texts are joined into one date-of-birth string by DateOfBirthText.
    setUp->SetQuerent({txtName->text(),
                       DateOfBirthText(cmbDate->currentText(), cmbMonth->currentText(), cmbYear->currentText()),
                       txtCountry->text(), txtQuestion->toPlainText()});
    setUp->Show();
    // The screen is hidden rather than unloaded, so it stays loaded with its entries as they were
    // typed.
    Hide();
    if (shell::frmMDI* mdi = shell::MDI())
        mdi->ShowWelcomePanel(false);
}

void frmTarotFront::cmdReset_Click()
{
    txtName->clear();
    txtCountry->clear();
    txtQuestion->clear();
    resetDate();
    txtName->setFocus();
}

void frmTarotFront::cmdCancel_Click() { platform::Forms::Unload(this); }

void frmTarotFront::cmdOpen_Click()
{
    // While the shell reports itself busy, the click is ignored.
    if (shell::IsBusy())
        return;
    TarotState& s = State();
    // Whatever road this takes, no later layout may mistake itself for the opened reading.
    struct ClearOpenedFlag {
        TarotState& state;
        // The destructor runs on every return below, early or late. So ReadingOpenedFromFile is
        // true only from its setting further down until this method ends, which is while the fresh
        // layout is built and DONE1 runs.
        ~ClearOpenedFlag() { state.ReadingOpenedFromFile = false; }
    } clearOpenedFlag{s};

    shell::frmMDI* mdi = shell::MDI();
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Select the source file");
    request.filter = QStringLiteral("Selvanthe (*.slv)");
    request.defaultSuffix = QStringLiteral("slv");
    request.overwritePrompt = false;
    // The dialog is parented to the main window when there is one, and to this screen otherwise.
    const QString path = platform::fileDialogs().openFileName(mdi ? static_cast<QWidget*>(mdi) : this, request);
    // A cancelled dialog gives an empty path, and the state is left untouched.
    if (path.isEmpty())
        return;

    // The whole file is read and checked before anything of it is taken.
    std::optional<OpenedReading> opened;
    // A path without the reading-file suffix, a file that cannot be read, or bytes that do not
    // parse all leave opened empty.
    if (HasReadingFileSuffix(path)) {
        if (const std::optional<QByteArray> bytes = ReadReadingFileBytes(path))
            opened = ParseReadingFile(*bytes, s.OpenedSpreadName, s.DeckLetter);
    }
    if (!opened) {
        // On this road nothing in TarotState has been changed yet.
        platform::MsgBox(QStringLiteral("Please Check The File."), platform::MsgIcon::Critical);
        return;
    }

    s.DeckLetter = opened->deckLetter;
    s.OpenedSpreadName = opened->spreadName;
    // Both lists carry their spare last slot.
    const int count = static_cast<int>(opened->cards.size());
    // With the spare slot, a file of 10 cards gives ReDim(10); slots 0 to 9 get the cards and slot
    // 10 stays spare.
    s.OpenedCards.ReDim(count);
    for (int i = 0; i < count; ++i)
        s.OpenedCards(i) = opened->cards[i];
    const int reversedCount = static_cast<int>(opened->reversed.size());
    // The reversed list is sized from its own count, which may differ from the card count,
    // including zero.
    s.OpenedReversedCards.ReDim(reversedCount);
    for (int i = 0; i < reversedCount; ++i)
        s.OpenedReversedCards(i) = opened->reversed[i];
    // Nothing of an earlier reading's choice may deal, clear or turn cards of this one.
    s.AutoCastChosen = false;
    s.ManualChosen = false;
    s.MinorArcanaOnly = false;
    s.MajorArcanaOnly = false;
    s.AllowReversed = false;
    s.ManualMode = false;
    // This is set last, so the layout window built just below sees a reading opened from a file.
    s.ReadingOpenedFromFile = true;

    // A fresh window, so that no place of an earlier, larger layout stays on view.
    QPointer<platform::Form> window = beginFreshCardLayout();
    auto* layout = qobject_cast<frmAuto*>(window.data());
    // If the window built is not a frmAuto, the method returns without showing the reading pane,
    // and the state above stays as written.
    if (!layout)
        return;
    layout->DONE1(count);

    ShowReadingPane();
    // The file holds no querent: the bar must not show an earlier reading's.
    CopyQuerentBar(QString(), QString(), QString(), QString());
    if (mdi) {
        mdi->ShowWelcomePanel(false);
        // The main window is shown, so the laid-out reading comes into view.
        mdi->Show();
    }
}

// The banner opens the home page.
void frmTarotFront::Label6_Click() { shell::OpenHomePage(); }

} // namespace tarot
