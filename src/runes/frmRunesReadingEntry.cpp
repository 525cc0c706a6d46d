/*
 * Collects the querent's name, birth date and question, along with optional rune-set and spread
 * choices, as the first step of the runes wizard. The constructor builds and wires the controls,
 * and Form_Load fills the date lists through InitEntryForm and resets both choices to NotChosen.
 * Ticking an option stores that choice at once. Next stores the date, name and question, keeping
 * placeholder text as empty, and then hands the window to GoToNextStep, which may unload it. An
 * event filter on the name and question boxes selects or clears the placeholder as the user
 * arrives or types.
 */
#include "runes/frmRunesReadingEntry.h"

#include "platform/Controls.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "runes/RuneTables.h"
#include "runes/RunesScreens.h"
#include "runes/RunesWidgets.h"
#include "runes/RunesWizard.h"
#include "shell/modHelp.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <string_view>

using platform::setGeometryTw;

namespace runes {

static_assert(std::string_view(frmRunesReadingEntry::kFormName) == kEntryForm);

namespace {

const QString kEntryBanner = QStringLiteral("Free rune guides at %1")
                                 .arg(QString::fromLatin1(shell::kSiteDisplayAddress));

// The number-to-text conversion of the design leaves a blank where a sign would stand.
QString Numbered(int n) { return QStringLiteral(" ") + QString::number(n); }

// Makes every line break CRLF, folding existing CRLF pairs to LF first so they are not doubled.
// Example: "a\r\nb\nc" becomes "a\r\nb\r\nc".
QString WithCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

frmRunesReadingEntry::frmRunesReadingEntry() : Form(QString::fromLatin1(kFormName))
{
    SetCaption(QStringLiteral("Keldamar"));
    SetClientSizeTw(7995, 6810);

    Label1 = platform::MakeLink(this, QStringLiteral("Label1"), kEntryBanner, {652, 180, 6690, 465},
                                platform::Look(Verdana(9.75, true, true)).Align(Qt::AlignCenter));
    platform::setBackColor(Label1, Qt::white);
    platform::setForeColor(Label1, Qt::red);
    Label1->setCursor(HandCursor());
    connect(Label1, &QAbstractButton::clicked, this, [this] { Label1_Click(); });

    Frame1 = platform::MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Name && Date Of Birth Of Person"),
                                 {300, 990, 7485, 1215}, Verdana(9, true));
    // The name box starts out holding the placeholder. txtName_GotFocus and txtName_KeyDown
    // compare against this same text to select or clear it, and cmdNext_Click stores it as empty.
    txtName = new QLineEdit(QString::fromLatin1(kNamePlaceholder), Frame1);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFont(Verdana(8.25));
    setGeometryTw(txtName, 90, 270, 7245, 315);
    txtName->installEventFilter(this);
    cboDate = platform::MakeDropDown(Frame1, QStringLiteral("cboDate"), {1830, 750, 1065, 315}, Verdana(8.25));
    cboMonth = platform::MakeDropDown(Frame1, QStringLiteral("cboMonth"), {3030, 750, 1935, 315}, Verdana(8.25));
    cboYear = platform::MakeDropDown(Frame1, QStringLiteral("cboYear"), {5130, 750, 2235, 315}, Verdana(8.25));
    // No label stands beside the name box and the lists of the date, only the frame's caption, which would
    // name them all alike: each is named as it reads.
    platform::NameOutOfSight(txtName, QStringLiteral("Name"));
    platform::NameOutOfSight(cboDate, QStringLiteral("Date of Birth"));
    platform::NameOutOfSight(cboMonth, QStringLiteral("Month of Birth"));
    platform::NameOutOfSight(cboYear, QStringLiteral("Year of Birth"));

    Frame2 = platform::MakeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Question that needs to be answered"),
                                 {300, 2370, 7485, 1665}, Verdana(9, true));
    txtQuestion = new QPlainTextEdit(Frame2);
    txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    txtQuestion->setFont(Verdana(8.25));
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the rune-set choice; it is never part of the question.
    txtQuestion->setTabChangesFocus(true);
    // QuestionText later reads this back with CRLF breaks before comparing it with
    // kQuestionPlaceholder, both on focus and on Next.
    txtQuestion->setPlainText(platform::RichTextBox::toDocumentText(QString::fromLatin1(kQuestionPlaceholder)));
    setGeometryTw(txtQuestion, 150, 270, 7215, 1245);
    txtQuestion->installEventFilter(this);

    Frame3 = platform::MakeFrame(this, QStringLiteral("Frame3"), QStringLiteral("Type Of Rune"),
                                 {300, 4200, 7485, 795}, Verdana(9, true));
    Frame4 = platform::MakeFrame(this, QStringLiteral("Frame4"), QStringLiteral("Type Of  Spread"),
                                 {300, 5160, 7485, 795}, Verdana(9, true));
    runeGroup_ = new QButtonGroup(this);
    spreadGroup_ = new QButtonGroup(this);
    const char* const runeCaptions[6] = {"Gold", "Ice", "Jade", "Spirit", "Stone", "Select Later"};
    const char* const spreadCaptions[6] = {"Cross", "Diamond", "Fork", "Norn", "Single", "Select Later"};
    const double runeLefts[6] = {180, 1260, 2400, 3510, 4740, 5940};
    const double spreadLefts[6] = {180, 1260, 2430, 3510, 4740, 5940};
    auto option = [](QGroupBox* frame, const QString& name, const char* caption, double left, double width) {
        auto* o = new QRadioButton(QString::fromLatin1(caption), frame);
        o->setObjectName(name);
        o->setFont(Verdana(8.25));
        platform::setBackColor(o, Qt::white);
        setGeometryTw(o, left, 330, width, 315);
        return o;
    };
    for (int i = 0; i < 6; ++i) {
        // Each option reaches to 60 twips short of the next option's left, and the last to 60
        // short of 7395. Example: the first rune option is 1260 - 180 - 60 = 1020 wide, and the
        // last is 7395 - 5940 - 60 = 1395.
        const double runeWidth = (i < 5 ? runeLefts[i + 1] : 7395) - runeLefts[i] - 60;
        const double spreadWidth = (i < 5 ? spreadLefts[i + 1] : 7395) - spreadLefts[i] - 60;
        optRune[static_cast<size_t>(i)] =
            option(Frame3, QStringLiteral("optRune(%1)").arg(i), runeCaptions[i], runeLefts[i], runeWidth);
        optSpread[static_cast<size_t>(i)] =
            option(Frame4, QStringLiteral("optSpread(%1)").arg(i), spreadCaptions[i], spreadLefts[i], spreadWidth);
        // The button id is the option's index. idToggled passes it on, and optRune_Click and
        // optSpread_Click store it as the choice.
        runeGroup_->addButton(optRune[static_cast<size_t>(i)], i);
        spreadGroup_->addButton(optSpread[static_cast<size_t>(i)], i);
    }
    // Ticked by the user or by the code alike.
    connect(runeGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled fires for the option turned off as well as the one turned on, so only the one
        // turned on stores a choice and moves the group's tab stop.
        if (on) {
            optRune_Click(id);
            keepFocusOrder();
        }
    });
    connect(spreadGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) {
            optSpread_Click(id);
            keepFocusOrder();
        }
    });

    Command2 = platform::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Exit"), {3870, 6150, 1245, 405},
                                    Verdana(8.25));
    Command1 = platform::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Reset"), {5205, 6150, 1245, 405},
                                    Verdana(8.25));
    cmdNext = platform::MakeButton(this, QStringLiteral("cmdNext"), QStringLiteral("&Next"), {6540, 6150, 1245, 405},
                                   Verdana(8.25));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });

    keepFocusOrder();
    txtName->setFocus();
}

void frmRunesReadingEntry::keepFocusOrder()
{
    // Each group is one stop for Tab, at its ticked option, in every state of the window; the arrow keys
    // move among the options of a group.
    for (QButtonGroup* group : {runeGroup_, spreadGroup_})
        for (QAbstractButton* option : group->buttons())
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    // checkedButton() is null while a group has nothing ticked. Null entries are skipped below, so
    // the chain joins their neighbours and setTabOrder never receives a null.
    QWidget* order[] = {txtName,     cboDate,        cboMonth,   cboYear, txtQuestion, runeGroup_->checkedButton(),
                        spreadGroup_->checkedButton(), Command2, Command1, cmdNext};
    QWidget* before = nullptr;
    for (QWidget* w : order) {
        if (!w)
            continue;
        if (before)
            setTabOrder(before, w);
        before = w;
    }
}

void frmRunesReadingEntry::Form_Load()
{
    Move(0, 0);
    try {
        shell::AskForUpdate();
    } catch (const std::exception&) {
        // The reminder is a courtesy; the step opens without it.
    }
    InitEntryForm();
    // A tick through setChecked reaches the click handlers only when the tick changes. The
    // explicit stores put NotChosen in place even when that option was already ticked and no
    // signal came.
    SetRuneType(NotChosen);
    optRune[NotChosen]->setChecked(true);
    SetRuneSpread(NotChosen);
    optSpread[NotChosen]->setChecked(true);
    // The user closing this step leaves the runes tool, as Exit does.
    OnUserClose(this, [] { ExitRunesTool(); });
}

// Clears the date lists before filling them, so calling this again adds no duplicates. It fills 31
// days, 12 long standalone month names in the current locale, and the 121 years from 1900 to 2020.
// Step labels 3 to 8 stay hidden while this step is on view.
void frmRunesReadingEntry::InitEntryForm()
{
    Move(0, 0);
    optRune[NotChosen]->setChecked(true);
    optSpread[NotChosen]->setChecked(true);
    cboDate->clear();
    cboMonth->clear();
    cboYear->clear();
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(Numbered(day));
    const QLocale locale;
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
    for (int year = 1900; year <= 2020; ++year)
        cboYear->addItem(Numbered(year));
    SelectDefaultDate();
    ShowStepLabels(3, 8, false);
}

void frmRunesReadingEntry::SelectDefaultDate()
{
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    // kDefaultYearItem is an index into the year list, where item 0 is 1900.
    cboYear->setCurrentIndex(kDefaultYearItem);
}

void frmRunesReadingEntry::optRune_Click(int index) { SetRuneType(static_cast<qint16>(index)); }

void frmRunesReadingEntry::optSpread_Click(int index) { SetRuneSpread(index); }

// Selecting the whole placeholder lets the first keystroke replace it. Text the user typed is left
// unselected.
void frmRunesReadingEntry::txtName_GotFocus()
{
    if (txtName->text() == QLatin1String(kNamePlaceholder))
        txtName->selectAll();
}

// Runs from eventFilter on every key except Tab and Backtab, before the box handles that key. Any
// such key clears the placeholder, even an arrow or Shift.
void frmRunesReadingEntry::txtName_KeyDown()
{
    if (txtName->text() == QLatin1String(kNamePlaceholder))
        txtName->clear();
}

void frmRunesReadingEntry::txtQuestion_GotFocus()
{
    if (QuestionText() == QLatin1String(kQuestionPlaceholder))
        txtQuestion->selectAll();
}

QString frmRunesReadingEntry::QuestionText() const { return WithCrLf(txtQuestion->toPlainText()); }

// The three lists' visible texts are joined by single blanks. With Numbered's leading blank, day
// 1, January, 1980 is stored as " 1 January  1980".
void frmRunesReadingEntry::cmdNext_Click()
{
    SetBirthDate(cboDate->currentText() + QLatin1Char(' ') + cboMonth->currentText() + QLatin1Char(' ') +
                 cboYear->currentText());
    const QString name = txtName->text();
    // A placeholder is stored as an empty name, and the question below follows the same rule.
    SetQuerentName(name == QLatin1String(kNamePlaceholder) ? QString() : name);
    const QString question = QuestionText();
    SetQuestion(question == QLatin1String(kQuestionPlaceholder) ? QString() : question);
    // This must come last, because the hand-over can unload this window once the next step is on
    // show.
    GoToNextStep(this);
}

// Puts the step back as a fresh load leaves it: both choices NotChosen in storage and on the
// options, the default date, and both placeholders. The lists keep their items.
void frmRunesReadingEntry::Command1_Click()
{
    SetRuneType(NotChosen);
    optRune[NotChosen]->setChecked(true);
    SetRuneSpread(NotChosen);
    optSpread[NotChosen]->setChecked(true);
    SelectDefaultDate();
    txtName->setText(QString::fromLatin1(kNamePlaceholder));
    txtQuestion->setPlainText(platform::RichTextBox::toDocumentText(QString::fromLatin1(kQuestionPlaceholder)));
    // setFocus sends no focus-in event when the box already holds focus, so the placeholder is
    // also selected here directly.
    txtName->setFocus();
    txtName_GotFocus();
}

void frmRunesReadingEntry::Command2_Click() { ExitRunesTool(); }

void frmRunesReadingEntry::Label1_Click() { shell::OpenHomePage(); }

bool frmRunesReadingEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtName) {
        // Tab and Shift+Tab only pass through the box on their way to the next control: the window, not
        // the box, takes them.
        const bool focusKey = event->type() == QEvent::KeyPress &&
                              (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
        if (event->type() == QEvent::KeyPress && !focusKey)
            txtName_KeyDown();
        else if (event->type() == QEvent::FocusIn)
            // The box settles its own selection after the focus arrives (a click that gave it places the
            // caret), and Qt tells no moment after that: the selection is made once the event at hand is
            // done.
            QMetaObject::invokeMethod(
                txtName, [this] { txtName_GotFocus(); }, Qt::QueuedConnection);
    } else if (watched == txtQuestion && event->type() == QEvent::FocusIn) {
        // The question box gets the same deferred selection but no clearing on keys, so typing
        // over its placeholder relies on this selection.
        QMetaObject::invokeMethod(
            txtQuestion, [this] { txtQuestion_GotFocus(); }, Qt::QueuedConnection);
    }
    return Form::eventFilter(watched, event);
}

} // namespace runes
