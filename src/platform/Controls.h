#pragma once
// The vocabulary the windows make their controls with: labels, buttons, frames, panels, picture places,
// clickables, text boxes, drop-down lists and notices, each with its design name, its rectangle in twips,
// its font and its colours. Whatever every control of a kind must do on this desktop lives here, not in the
// windows.
#include <QAbstractButton>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <optional>

class QComboBox;
class QPainter;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

class PictureBox;

// A rectangle of the design, in twips.
struct TwRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The font a control of the design asks for, by the design's family name; where the machine lacks that
// family, the toolkit's fallback serves.
QFont DesignFont(const QString& family, double points, bool bold = false, bool underline = false);
// The family nearly every window of the design uses.
QFont Verdana(double points, bool bold = false, bool underline = false);

// How a control looks. What is left unset, the control takes from its parent or its style. A font alone
// stands for a look: MakeLabel(..., Verdana(8.25)); the rest is added in a chain:
// Look(Verdana(9, true)).Fore(Qt::white).Wrap().
struct Look {
    std::optional<QFont> font;
    QColor fore;               // caption or text colour
    QColor back;               // face or background colour
    Qt::Alignment align = {};  // labels: where the text sits; none gives the label's own default
    // Labels and captions: the text runs over several lines by design, so it may stand narrower than its
    // one line; without it, it asks for its one line's width where the room beside it allows. Either
    // wraps its words where it stands narrower than its one line.
    bool wrap = false;

    Look() = default;
    Look(const QFont& f) : font(f) {}  // a font alone is a look
    Look& Fore(const QColor& c) { fore = c; return *this; }
    Look& Back(const QColor& c) { back = c; return *this; }
    Look& Align(Qt::Alignment a) { align = a; return *this; }
    Look& Wrap(bool on = true) { wrap = on; return *this; }
};

// A label of the design. Its design rectangle is where it starts, not a cage: the fonts the design names
// do not exist on every desktop, so the layout of its container (DesignLayout) grows it until its whole
// text shows. It tells the layout what it needs as the toolkit asks: its size hint is its text on one
// line, its height for a width that of its text wrapped there; and its words wrap wherever it stands
// narrower than its one line, so it never shows its text cut where it was given the room it asked for.
// A new text, font or place is laid out when the toolkit next asks for layout, before the label is next
// painted.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& text, QWidget* parent = nullptr);
    // Whether its text runs over several lines by design (Look::wrap): it then may stand narrower than
    // its one line. It wraps its words where it stands narrower than its one line either way.
    void setWordWrap(bool on);

    QSize sizeHint() const override;
    // As wide as its longest word, one line high.
    QSize minimumSizeHint() const override;
};

// Whatever the user clicks that is not a push button: a picture, a caption, a link, a banner, a panel. It
// shows what a picture place or a label of the design shows (a picture at its top-left corner, or
// stretched over it; a text laid out as the label lays it out, in its font and colours, growing to its
// text as a Label does) and is a button to the toolkit: a click is a press and a release inside it, Space,
// Enter and Return press it while it has the focus, which it shows with a dashed frame of its own, and a
// screen reader finds it by its role (a button or a link) and its name (its caption, or what it shows,
// given with setAccessibleName). The second press of its own double-click is no click, nor is a
// double-click's second press that lands on it when it came on view after the first: a double-click never
// reaches past the screen its first click opened. The ground a link stands on, which acts as the link does
// wherever it is clicked (Role::Ground), is no second link to a screen reader: it reads the link on it.
class Clickable : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
public:
    enum class Role { Button, Link, Ground };
    explicit Clickable(QWidget* parent = nullptr, Role role = Role::Button);

    Role role() const { return role_; }

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    void setStretch(bool on);

    // Its caption, shown as written: an ampersand is no access key.
    void setText(const QString& text);
    Qt::Alignment alignment() const { return align_; }
    void setAlignment(Qt::Alignment align);
    // Whether its caption runs over several lines by design, as for a Label; its words wrap where it
    // stands narrower than its one line either way.
    void setWordWrap(bool on);

    // A caption tells what it needs as a Label does: its one line, and its height for a width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The size of its caption laid out in that width of its inside, its words wrapped.
    QSize captionSize(int width) const;
    void paintContent(QPainter& painter) const;
    void paintFocusFrame(QPainter& painter) const;

    Role role_;
    QPixmap picture_;
    bool stretch_ = false;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignVCenter;
    QElapsedTimer onView_;           // since it last came on view
    quint64 lastPress_ = 0, pressBefore_ = 0;
    bool pressed_ = false;
};

// A frame with a caption around a group of controls. Its layout (DesignLayout) keeps what it holds clear
// of its caption and border, and grows it downward as far as what it holds needs.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

// A panel that tells the user something while it is on view ("Please Wait ..."). A screen reader speaks
// it as it comes on view, read from the labels it holds, and is told when it goes.
class Notice : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    // What it says: the text of its labels, one after the other.
    QString said() const;
};

Label* MakeLabel(QWidget* parent, const QString& name, const QString& text, const TwRect& at, const Look& look = {});
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const TwRect& at,
                        const Look& look = {});
// A button whose caption wraps over several lines.
QPushButton* MakeWrappingButton(QWidget* parent, const QString& name, const QString& caption, const TwRect& at,
                                const Look& look = {});
// A frame with a caption around a group of controls.
Frame* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const TwRect& at,
                 const Look& look = {});
// A plain panel without a border or caption.
QFrame* MakePanel(QWidget* parent, const QString& name, const TwRect& at, const Look& look = {});
PictureBox* MakePicture(QWidget* parent, const QString& name, const TwRect& at);
// A caption that acts on a click (a link or a banner), dressed as MakeLabel dresses a label. A link is a
// Tab stop after its window's own ones (Form::KeepLinksLast), taken by Tab alone, so a click leaves it
// looking as it did; a caption of another role (a second place to click a choice that is a Tab stop of
// its own) is none. A screen reader reaches and presses each.
Clickable* MakeLink(QWidget* parent, const QString& name, const QString& text, const TwRect& at, const Look& look = {},
                    Clickable::Role role = Clickable::Role::Link);
// A picture that acts on a click; it is a Tab stop. Its accessible name tells what it shows.
Clickable* MakeClickablePicture(QWidget* parent, const QString& name, const TwRect& at, const QString& shows);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& text, const TwRect& at,
                       const Look& look = {});
// A list to choose from, not to type in.
QComboBox* MakeDropDown(QWidget* parent, const QString& name, const TwRect& at, const Look& look = {});
// A panel that tells the user something while it is on view, hidden until it is shown.
Notice* MakeNotice(QWidget* parent, const QString& name, const TwRect& at, const Look& look = {});

// Names a control that no caption on screen names, by what a sighted user takes it for from where it
// stands ("Month of Birth" for the middle of three lists under a date's label): a label kept out of sight
// is its buddy, which a screen reader reads as the control's label, as it reads a label on view.
QLabel* NameOutOfSight(QWidget* control, const QString& name);

// What a screen reader learns of the program's own controls and windows: the clickables, the picture
// places, the notices and the windows (a top-level one is the desktop's frame, or a dialog where it is
// a dialog box, modal while it is shown modal). Installed once, by the first clickable, notice or window
// made.
void InstallAccessibility();

// The first control inside root that Tab stops at, in the focus order; null when there is none.
QWidget* FirstTabStop(QWidget* root);

// How far apart two colours are for the eye, from 1 (the same) to 21 (black and white), as the web's
// accessibility rules measure it; text reads where it is 4.5 or more.
double Contrast(const QColor& a, const QColor& b);
// The wanted text colour where it reads on the background; otherwise black or white, whichever reads better.
QColor ReadableOn(const QColor& wanted, const QColor& back);

// A label that sizes itself to its text: its design size becomes the size its text takes on one line,
// from where it stands.
void SizeToText(QLabel* label);

// Gives a control made elsewhere its name, place, font and colours, as the makers above do.
void Dress(QWidget* control, const QString& name, const TwRect& at, const Look& look);

} // namespace platform
