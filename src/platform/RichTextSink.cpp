#include "platform/RichTextSink.h"

#include "platform/RichTextBox.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLength>

#include <algorithm>

namespace platform {

static_assert(int(RunSink::AlignLeft) == int(RichTextBox::AlignLeft) &&
                  int(RunSink::AlignCenter) == int(RichTextBox::AlignCenter),
              "a run sink numbers a paragraph's alignment as the rich text box does");

namespace {

bool blanksAlone(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

} // namespace

RichTextBoxSink::RichTextBoxSink(RichTextBox* box) : box_(box)
{
    if (box_) {
        edit_ = QTextCursor(box_->document());
        edit_.beginEditBlock();
    }
}

RichTextBoxSink::~RichTextBoxSink()
{
    if (edit_.isNull())
        return;
    // The box's caret ends after the text, in the last run's format, as typing on would continue it.
    if (written_)
        box_->setTextCursor(edit_);
    edit_.endEditBlock();
}

void RichTextBoxSink::moveToEnd()
{
    // A fresh position forgets the format of the run before: the next run starts from the text's own.
    edit_.setPosition(box_->TextLength());
    written_ = true;
}

void RichTextBoxSink::Append(const QString& crlfText, RunStyle style)
{
    if (!box_)
        return;
    moveToEnd();
    const int start = edit_.position();
    QTextCharFormat bold;
    bold.setFontWeight(style == RunStyle::Bold ? QFont::Bold : QFont::Normal);
    edit_.mergeCharFormat(bold);
    QTextCharFormat underlined;
    underlined.setFontUnderline(style == RunStyle::Underlined);
    edit_.mergeCharFormat(underlined);
    QTextCharFormat format = edit_.charFormat();
    // A rule's blanks draw nothing, yet shaping them was a fifth of what writing a reading cost: more
    // than half its characters are the rules' blanks. Blanks look the same unshaped; the runs after a
    // rule go back to being shaped.
    if (style == RunStyle::Underlined)
        format.setFontStyleStrategy(QFont::PreferNoShaping);
    else
        format.clearProperty(QTextFormat::FontStyleStrategy);
    RichTextBox::InsertText(edit_, crlfText, format);
    edit_.setCharFormat(format);
    if (style != RunStyle::Underlined)
        return;
    // Set only now that the rule's own line break is in: a block made from a ruled block would draw a
    // line of its own.
    QTextDocument* doc = box_->document();
    const int end = box_->TextLength();
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() <= end; b = b.next()) {
        if (b.position() < start || !blanksAlone(b.text()))
            continue;
        QTextBlockFormat ruled;
        ruled.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                          QTextLength(QTextLength::PercentageLength, 100));
        QTextCursor(b).mergeBlockFormat(ruled);
    }
}

void RichTextBoxSink::SetAlignment(int alignment)
{
    if (!box_)
        return;
    moveToEnd();
    QTextBlockFormat aligned;
    aligned.setAlignment(RichTextBox::ToQtAlignment(alignment));
    edit_.mergeBlockFormat(aligned);
}

} // namespace platform
