#include "platform/RuledTextBox.h"

#include "platform/Input.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace platform {

namespace {

struct Kept {
    QString text;
    int pos = 0; // where a place of the text given comes to lie in what is kept
    bool refused = false;
};

// What a box held to the rule keeps of a text, character by character (a character beyond the basic
// plane is one character, in two code units).
Kept keep(QStringView text, int pos, RuledTextBox::Rule rule)
{
    Kept out;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const char32_t k = rule(c);
        if (k >= 0x20 && k != 0x7F) {
            const QString kept = QString::fromUcs4(&k, 1);
            out.text += kept;
            if (i < pos)
                out.pos += int(kept.size());
        } else {
            out.refused = true;
        }
        i += units;
    }
    return out;
}

// The control character a key gives a box, as on the desktop the design was made for: Ctrl with a letter
// gives that letter's code (copy 3, paste 22), Backspace 8 (with Ctrl or without), Return and Enter 13,
// and a key whose text is a control character (Escape) that character. 0 for a key that gives none: a
// printable character comes in as text, where the validator meets it, and Tab, Delete and the arrows
// move or edit.
char32_t controlCode(const QKeyEvent& e)
{
    const int key = e.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return 0;
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if ((e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    const QString text = e.text();
    if (!text.isEmpty() && (text[0].unicode() < 0x20 || text[0].unicode() == 0x7F))
        return text[0].unicode();
    return 0;
}

} // namespace

class RuledTextBox::Validator final : public QValidator {
public:
    explicit Validator(RuledTextBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override { return box_->take(input, pos); }

private:
    RuledTextBox* box_;
};

RuledTextBox::RuledTextBox(Rule rule, QWidget* parent, int longest) : QLineEdit(parent), rule_(rule), longest_(longest)
{
    setValidator(new Validator(this));
    connect(this, &QLineEdit::textChanged, this, &RuledTextBox::changed);
}

void RuledTextBox::setStoredText(const QString& text)
{
    stored_ = text;
    setText(text);
}

Refusal RuledTextBox::breaches() const
{
    const QString held = text();
    if (held == stored_)
        return {};
    const Kept k = keep(held, 0, rule_);
    return {k.text != held, k.text.size() > longest_};
}

QValidator::State RuledTextBox::take(QString& input, int& pos)
{
    // The box's own text is validated as it changes. A screen reader's new value is first asked about
    // apart from the box (whose text is then another) and set after: it is taken as it is there, and met
    // as it comes in. A stored value stays as it was put in.
    if (input != text() || input == stored_)
        return QValidator::Acceptable;
    Kept k = keep(input, pos, rule_);
    const Refusal what {k.refused, k.text.size() > longest_};
    if (what.length) {
        // The change is left out whole: the box keeps the text it had.
        const qsizetype added = input.size() - last_.size();
        k.text = last_;
        k.pos = int(std::clamp<qsizetype>(pos - added, 0, last_.size()));
    }
    if (what.any())
        pending_ = Pending {what, k.text};
    else if (pending_ && input != pending_->kept)
        pending_.reset(); // one that was never told: no change of the box followed it
    input = k.text;
    pos = k.pos;
    return QValidator::Acceptable;
}

void RuledTextBox::changed(const QString& text)
{
    last_ = text;
    if (pending_ && pending_->kept == text) {
        const Refusal what = pending_->what;
        pending_.reset();
        emit refused(what);
    }
}

void RuledTextBox::keyPressEvent(QKeyEvent* event)
{
    // A menu key that matched no mnemonic types nothing.
    if (IsCommandChord(*event)) {
        if (event->text().isEmpty())
            QLineEdit::keyPressEvent(event);
        return;
    }
    // The validator never sees a key's control character: the rule meets it here.
    if (const char32_t code = controlCode(*event); code && !rule_(code)) {
        emit refused({.characters = true});
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace platform
