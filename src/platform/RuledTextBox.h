#pragma once
// A one-line text box held to a rule for each character that comes into it, on every road text comes
// in by: keys, compositions, pastes (keys, its menu, the middle button), drops, and what a screen reader
// or a voice control inserts or sets through the accessibility bus. The rule sits in the box's
// validator, which keeps what the rule takes and leaves out what it refuses; the box then says what it
// left out, once for each change.
#include <QLineEdit>
#include <QValidator>

#include <limits>
#include <optional>

namespace platform {

// What a box left out of a change.
struct Refusal {
    bool characters = false; // characters its rule refuses
    bool length = false; // the whole change, which would have made the text longer than the box holds
    bool any() const { return characters || length; }
};

class RuledTextBox : public QLineEdit {
    Q_OBJECT
public:
    // The character the box keeps for one that comes in: the same, another (a capital for a small letter),
    // or 0 when the box refuses it. A control character comes from a key alone (Ctrl with a letter,
    // Escape, Return, Backspace): one the rule keeps is left to the box's own editing, one it refuses
    // does nothing and is told. Text never keeps a control character.
    using Rule = char32_t (*)(char32_t);

    RuledTextBox(Rule rule, QWidget* parent, int longest = std::numeric_limits<int>::max());

    // Puts a stored value in as it is, past the rule: it is no input of the user's. It counts as
    // following the rule while it stays unchanged; the first change of it meets the rule as a whole.
    void setStoredText(const QString& text);

    // What the text held breaks of the rule (nothing for a stored value put in unchanged): a check before
    // the text is used, which holds for a road that might one day pass the validator by.
    Refusal breaches() const;

signals:
    // A change left something out; the box already shows what it kept.
    void refused(platform::Refusal what);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Validator;
    QValidator::State take(QString& input, int& pos);
    void changed(const QString& text);

    Rule rule_;
    int longest_;
    QString last_; // the text as it stood before the change being validated
    std::optional<QString> stored_;
    // What a change left out, told once the box shows what it kept.
    struct Pending {
        Refusal what;
        QString kept;
    };
    std::optional<Pending> pending_;
};

} // namespace platform
