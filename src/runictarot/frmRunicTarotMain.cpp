/*
 * Collects a querent's name and date of birth and turns them into a runic tarot reading. Form_Load
 * fills the day, month and year lists, so it must run before Generate can pick a date. Generate
 * checks the details, writes the name and date into the shared state, finds the sun sign, and
 * hands that sign's reading and pictures to the reading window. It then hides this window and
 * shows the reading. Open loads a saved details file into the same controls and runs Generate.
 * Typed names pass NameRule inside the ruled text box, and anything it refuses is reported through
 * tellRefused.
 */
#include "runictarot/frmRunicTarotMain.h"

#include "platform/RuledTextBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runes/RuneTables.h"
#include "runictarot/DetailsFile.h"
#include "platform/Controls.h"
#include "platform/PictureFolders.h"
#include "runictarot/FormParts.h"
#include "runictarot/RunicTarotState.h"
#include "runictarot/RunicTarotScreens.h"
#include "runictarot/RunicTarotTexts.h"
#include "runictarot/SignTable.h"
#include "runictarot/SunSign.h"
#include "runictarot/frmRunicTarotDisplay.h"
#include "shell/frmMDI.h"
#include "shell/HelpMenu.h"
#include "shell/modHelp.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <string_view>

namespace runictarot {

// The form's name is tied at compile time to kDetailsForm, so a rename that makes the two differ
// stops the build.
static_assert(std::string_view(frmRunicTarotMain::kFormName) == kDetailsForm);

namespace {

using platform::Look;
using platform::Verdana;

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
using platform::bgr;

// Background of the form, the middle panel and every entry control.
const QColor kGreen(192, 255, 192);
const QColor kOrange(255, 192, 128);
const QColor kGrey(192, 192, 192);
const QColor kEntryText(0, 64, 64);

// Builds "runictarot/<stem>-<n>.jpg" for n from 1 to count and passes the list to
// platform::PictureFiles. For example, stem "card" with count 3 gives card-1.jpg, card-2.jpg and
// card-3.jpg. A count of 0 or less gives an empty list.
QStringList picturePaths(const char* stem, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("runictarot/%1-%2.jpg").arg(QString::fromLatin1(stem)).arg(i);
    return platform::PictureFiles(out);
}

// The three date lists share a top of 960 and a height of 315 twips; only their left edge and
// width differ.
QComboBox* dateList(QWidget* parent, const char* name, double l, double w)
{
    QComboBox* box = platform::MakeDropDown(parent, QString::fromLatin1(name), {l, 960, w, 315},
                                            Look(Verdana(8.25)).Back(kGreen).Fore(kEntryText));
    return box;
}

// Selects the item whose text is the value exactly; a value that is no item leaves the list alone.
void selectItem(QComboBox* list, const QString& value)
{
    // findText gives -1 when no item matches, so only a real match moves the selection.
    const int i = list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        list->setCurrentIndex(i);
}

// Only blanks, not every kind of white space, are taken off the ends of the name.
QString trimBlanks(const QString& text)
{
    // For example, "  ANN " becomes "ANN". A name of blanks only becomes empty, because from
    // catches up with to.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.sliced(from, to - from);
}

void showWelcomePanel(bool shown)
{
    // With no MDI shell window there is no welcome panel, and nothing happens.
    if (shell::frmMDI* mdi = shell::MDI())
        mdi->ShowWelcomePanel(shown);
}

} // namespace

frmRunicTarotMain::frmRunicTarotMain() : Form(QString::fromLatin1(kFormName))
{
    SetCaption(QString::fromLatin1(kWindowCaption));
    SetClientSizeTw(7335, 4695);
    platform::setBackColor(this, kGreen);

    QFrame* top = platform::MakePanel(this, QStringLiteral("fraTop"), {0, 0, 7335, 615}, Look().Back(kOrange));
    // The forum advert across the top opens the home page when clicked.
    Label61 = parts::makeLink(top, QStringLiteral("Label61"), ForumAdvert(), {75, 120, 7140, 585},
                              Look(Verdana(9, true, true)).Fore(QColor(0, 64, 0)).Align(kTopLeft).Wrap(),
                              [this] { Label61_Click(); });

    QFrame* middle = platform::MakePanel(this, QStringLiteral("fraMiddle"), {0, 600, 7335, 2415}, Look().Back(kGreen));
    Label7 = platform::MakeLabel(middle, QStringLiteral("Label7"), WelcomeText(), {600, 120, 6375, 615},
                                 Look(Verdana(8.25, true)).Fore(QColor(0, 0, 255)).Align(kTopLeft).Wrap());
    cmdOpen = platform::MakeWrappingButton(
        middle, QStringLiteral("cmdOpen"),
        QStringLiteral("Click Here To Open Previously Saved Runic Tarot Interpretation"), {120, 840, 1575, 1455},
        Verdana(9, true));
    platform::setBackColor(cmdOpen, kGrey);
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });

    fraDetails = platform::MakeFrame(middle, QStringLiteral("fraDetails"), QStringLiteral("Enter Your Details"),
                                     {1800, 840, 5415, 1455}, Look(Verdana(8.25)).Back(kOrange));

    Label1 = platform::MakeLabel(fraDetails, QStringLiteral("Label1"), QStringLiteral("Name:-"), {120, 360, 705, 195},
                                 Look(Verdana(8.25, true)).Fore(Qt::black).Align(kTopLeft).Wrap(false));
    // Every name the box takes fits a details file, and every name a details file holds fits the box.
    txtName = new platform::RuledTextBox(NameRule, fraDetails, MaxNameLength);
    platform::Dress(txtName, QStringLiteral("txtName"), {1680, 240, 3615, 375},
                    Look(Verdana(8.25)).Back(kGreen).Fore(kEntryText));
    // The box emits refused when it leaves out part of a typed or pasted change; the message comes
    // from tellRefused.
    connect(txtName, &platform::RuledTextBox::refused, this, [this](platform::Refusal what) { tellRefused(what); });

    Label3 = platform::MakeLabel(fraDetails, QStringLiteral("Label3"), QStringLiteral("Date Of Birth:-"),
                                 {120, 1080, 1395, 195},
                                 Look(Verdana(8.25, true)).Fore(Qt::black).Align(kTopLeft).Wrap(false));
    Label4 = platform::MakeLabel(fraDetails, QStringLiteral("Label4"), QStringLiteral("Date"), {1680, 720, 735, 195},
                                 Look(Verdana(8.25, false, true)).Fore(Qt::black).Align(kTopLeft).Wrap(false));
    Label5 = platform::MakeLabel(fraDetails, QStringLiteral("Label5"), QStringLiteral("Month"), {2520, 720, 1575, 195},
                                 Look(Verdana(8.25, false, true)).Fore(Qt::black).Align(kTopLeft).Wrap(false));
    Label6 = platform::MakeLabel(fraDetails, QStringLiteral("Label6"), QStringLiteral("Year"), {4200, 720, 1095, 195},
                                 Look(Verdana(8.25, false, true)).Fore(Qt::black).Align(kTopLeft).Wrap(false));
    // The lists stay empty until Form_Load fills them.
    cmbDate = dateList(fraDetails, "cmbDate", 1680, 735);
    cmbMonth = dateList(fraDetails, "cmbMonth", 2520, 1575);
    cmbYear = dateList(fraDetails, "cmbYear", 4200, 1095);

    cmdRunicAstrology = platform::MakeButton(this, QStringLiteral("cmdRunicAstrology"),
                                             QStringLiteral("Generate My &Runic Tarot Reading"), {10, 3195, 4935, 585},
                                             Verdana(8.25, true));
    cmdExit = platform::MakeButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"), {5100, 3195, 2220, 585},
                                   Verdana(8.25, true));
    for (QPushButton* b : {cmdRunicAstrology, cmdExit})
        platform::setBackColor(b, kGrey);
    connect(cmdRunicAstrology, &QPushButton::clicked, this, [this] { cmdRunicAstrology_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    QFrame* bottom = platform::MakePanel(this, QStringLiteral("fraBottom"), {0, 3840, 7335, 855}, Look().Back(kOrange));
    const Look offer = Look(Verdana(8.25, true, true)).Fore(QColor(0, 0, 255)).Align(kTopLeft).Wrap();
    lblFullBrand = parts::makeLink(bottom, QStringLiteral("lblFullBrand"), FullBrandOffer(), {120, 165, 7065, 615},
                                   offer, [this] { lblFullBrand_Click(); });
    lblCobrand = parts::makeLink(bottom, QStringLiteral("lblCobrand"), CoBrandOffer(), {120, 165, 7065, 615}, offer,
                                 [this] { lblCobrand_Click(); });
    platform::setBackColor(lblCobrand, kOrange);  // it lies on the full-brand offer and hides it
    lblCobrand->raise();
    // Wholly under the co-brand offer, the full-brand offer is out of every road: no click, Tab or screen
    // reader reaches it.
    lblFullBrand->hide();

    // The labels name the name box and the lists for a screen reader.
    Label1->setBuddy(txtName);
    Label4->setBuddy(cmbDate);
    Label5->setBuddy(cmbMonth);
    Label6->setBuddy(cmbYear);
    // Tab runs name, day, month, year, Generate, Open, Exit. This differs from the order the
    // controls were made, in which Open comes first.
    setTabOrder(txtName, cmbDate);
    setTabOrder(cmbDate, cmbMonth);
    setTabOrder(cmbMonth, cmbYear);
    setTabOrder(cmbYear, cmdRunicAstrology);
    setTabOrder(cmdRunicAstrology, cmdOpen);
    setTabOrder(cmdOpen, cmdExit);

    // The picture indices in each Reading select from these three lists in FillSunSignReading. The
    // sun card and the planet card both come from IMGTarotCard.
    IMGStoneList = platform::ImageList(picturePaths("signstone", pictureCount(PictureList::Stones)),
                                       pictureSize(PictureList::Stones));
    IMGTarotCard = platform::ImageList(picturePaths("card", pictureCount(PictureList::TarotCards)),
                                       pictureSize(PictureList::TarotCards));
    IMGStoneListWithPlanet =
        platform::ImageList(picturePaths("planetstone", pictureCount(PictureList::StonesWithPlanet)),
                            pictureSize(PictureList::StonesWithPlanet));

    // The menus are built after the controls, so each menu item can call the same handler its
    // button calls.
    buildMenus();
}

void frmRunicTarotMain::buildMenus()
{
    QMenu* file = AddBarMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    AddMenuItem(file, QStringLiteral("mnuPreviouslySavedRunicAstrology"),
                QStringLiteral("Open Previously Saved Runic Tarot Interpretation"),
                [this] { mnuPreviouslySavedRunicAstrology_Click(); });
    AddMenuItem(file, QStringLiteral("mnuGenerateRunicAstrology"), QStringLiteral("Generate My &Runic Tarot Reading"),
                [this] { mnuGenerateRunicAstrology_Click(); });
    AddMenuItem(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); });
    shell::AddHelpMenu(*this);
    // Donate is a bare command on the menu bar, with no dropdown.
    AddBarCommand(QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), [] { shell::OpenDonatePage(); });
    // Switched off in the design and never offered.
    AddBarCommand(QStringLiteral("mnuMakeMoneyOnline"), QStringLiteral("Make Money &Online"),
                  [] { shell::OpenFullBrandPage(); })
        ->setVisible(false);
}

void frmRunicTarotMain::Form_Load()
{
    CentreInWorkArea();
    // The day list always holds 1 to 31 whatever month is chosen. ValidateDetails rejects the
    // impossible pairs. A day's index is the day minus 1.
    for (QStringView month : monthNames())
        cmbMonth->addItem(month.toString());
    for (int day = 1; day <= 31; ++day)
        cmbDate->addItem(QString::number(day));
    for (int year = FirstBirthYear; year <= LastBirthYear; ++year)
        cmbYear->addItem(QString::number(year));
    // Each list starts on its first item, so a date is always selected.
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(0);
}

// Shows the welcome panel again, undoing the hide that Generate does.
void frmRunicTarotMain::Form_Unload() { showWelcomePanel(true); }

// Capital letters pass unchanged, and small letters are raised by 32 to their capitals: 'q' (113)
// becomes 'Q' (81). Backspace (8), carriage return (13) and space (32) pass as they are. Anything
// else, such as a digit or '-', gives 0 and is refused.
char32_t frmRunicTarotMain::NameRule(char32_t code)
{
    if (code >= 'A' && code <= 'Z')
        return code;
    if (code >= 'a' && code <= 'z')
        return code - 32;
    if (code == 8 || code == 13 || code == 32)
        return code;
    return 0;
}

void frmRunicTarotMain::tellRefused(platform::Refusal what)
{
    // A change past the box's length is left out whole, and told as a refused letter is.
    const QString tooLong = QStringLiteral("Please Enter A Name Of At Most %1 Letters !").arg(MaxNameLength);
    const QString alphabet = QString::fromLatin1(kMsgOnlyAlphabet);
    // With no length breach, only the letters message is shown. With a length breach plus refused
    // characters, both messages are shown on two lines. With a length breach alone, only the
    // length message is shown.
    const QString text = !what.length ? alphabet : what.characters ? alphabet + QLatin1Char('\n') + tooLong : tooLong;
    platform::MsgBox(text, platform::MsgIcon::Information);
}

bool frmRunicTarotMain::ValidateDetails()
{
    // An empty name is caught first, and the name box gets the focus back.
    if (txtName->text().isEmpty()) {
        platform::MsgBox(QString::fromLatin1(kMsgEnterName));
        txtName->setFocus();
        return false;
    }
    // This checks text that got into the box without passing the rule as it was typed.
    if (const platform::Refusal breach = txtName->breaches(); breach.any()) {
        tellRefused(breach);
        txtName->setFocus();
        return false;
    }
    // Both indices count from 0. Month indices 3, 5, 8 and 10 are treated as 30-day months and
    // index 1 as the short month. A day index above 29 is the 31st, and above 28 in month 1 it is
    // the 30th or 31st. Day 29 of month 1 is accepted for every year. A bad date moves no focus.
    const int month = cmbMonth->currentIndex();
    const int day = cmbDate->currentIndex();
    const bool thirtyDays = month == 3 || month == 5 || month == 8 || month == 10;
    if ((thirtyDays && day > 29) || (month == 1 && day > 28)) {
        platform::MsgBox(QString::fromLatin1(kMsgCorrectDate), platform::MsgIcon::Information);
        return false;
    }
    return true;
}

void frmRunicTarotMain::FindSunSign()
{
    // A sign lookup that comes back empty keeps whatever sign the state already held.
    const QString sign = sunSignAt(cmbMonth->currentIndex(), cmbDate->currentIndex());
    if (!sign.isEmpty())
        State().SunSign = sign;
}

void frmRunicTarotMain::FillSunSignReading()
{
    // With no reading for the stored sign, or no reading window, nothing is handed over.
    const std::optional<Reading> r = readingFor(State().SunSign);
    if (!r)
        return;
    auto* d = platform::Forms::Get<frmRunicTarotDisplay>();
    if (!d)
        return;
    d->ShowReading({*r, IMGStoneList.ListImage(r->stonePicture), IMGTarotCard.ListImage(r->cardPicture),
                    IMGStoneListWithPlanet.ListImage(r->planetStonePicture),
                    IMGTarotCard.ListImage(r->planetCardPicture)});
}

QString frmRunicTarotMain::BirthDateShown() const
{
    return cmbMonth->currentText() + QLatin1Char('/') + cmbDate->currentText() + QLatin1Char('/') +
           cmbYear->currentText();
}

// FindSunSign must run before FillSunSignReading, because the latter reads State().SunSign. The
// name is stored with only its outer blanks removed.
void frmRunicTarotMain::cmdRunicAstrology_Click()
{
    if (!ValidateDetails())
        return;
    runes::SetQuerentName(trimBlanks(txtName->text()));
    // The year and day are parsed from the shown item text. For the items Form_Load adds, toInt
    // gives the plain number.
    State().RunicBirthYear = static_cast<qint16>(cmbYear->currentText().trimmed().toInt());
    State().RunicBirthMonth = cmbMonth->currentText().trimmed();
    State().RunicBirthDay = static_cast<qint16>(cmbDate->currentText().trimmed().toInt());
    FindSunSign();
    FillSunSignReading();
    // This window hides and the reading window is shown in its place, with the welcome panel
    // hidden as well.
    Hide();
    if (platform::Form* display = platform::Forms::Get<frmRunicTarotDisplay>())
        display->Show();
    showWelcomePanel(false);
}

void frmRunicTarotMain::cmdOpen_Click()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Select the source file");
    request.filter = QStringLiteral("Brannoch (*.brn)");
    request.defaultSuffix = QStringLiteral("brn");
    request.overwritePrompt = false;
    const QString path = platform::fileDialogs().openFileName(this, request);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The whole file is read and checked before anything on screen changes.
    const std::optional<BirthDetails> details =
        hasDetailsFileSuffix(path) ? loadDetailsFile(path) : std::nullopt;
    if (!details) {
        platform::MsgBox(QString::fromLatin1(kMsgCheckFile), platform::MsgIcon::Critical);
        return;
    }
    // The name stays as the file holds it, small letters and all: it is no input.
    txtName->setStoredText(details->name);
    // A day, month or year that matches no list item leaves that list on its current item.
    // Generate then checks whatever the lists show.
    selectItem(cmbDate, QString::number(details->day));
    selectItem(cmbMonth, details->month);
    selectItem(cmbYear, QString::number(details->year));
    cmdRunicAstrology_Click();
}

void frmRunicTarotMain::cmdExit_Click() { platform::Forms::Unload(this); }

void frmRunicTarotMain::Label61_Click() { shell::OpenHomePage(); }
void frmRunicTarotMain::lblCobrand_Click() { shell::OpenCoBrandPage(); }
void frmRunicTarotMain::lblFullBrand_Click() { shell::OpenFullBrandPage(); }

} // namespace runictarot
