#pragma once
// Runs of text written into a rich text box, as the reading pane takes a reading.
#include "platform/TextRuns.h"

#include <QTextCursor>

namespace platform {

class RichTextBox;

// Writes into a rich text box through a cursor of its own, always at the end of its text, whatever the
// user has done with the box's caret in between: the box's caret, moved for every piece, would have the
// box lay out and scroll to each piece as it comes. A paragraph an underlined run fills with blanks alone
// is also drawn as a line across the box, since a run of underlined blanks alone paints nothing.
// What one sink writes is one edit of the box: laid out once, when the sink goes, not once for every
// piece of text (a reading is some hundred pieces, each re-laying out the paragraph it grows).
class RichTextBoxSink : public RunSink {
public:
    explicit RichTextBoxSink(RichTextBox* box);
    ~RichTextBoxSink() override;
    RichTextBoxSink(const RichTextBoxSink&) = delete;
    RichTextBoxSink& operator=(const RichTextBoxSink&) = delete;
    void Append(const QString& crlfText, RunStyle style) override;
    void SetAlignment(int alignment) override;

private:
    void moveToEnd();

    RichTextBox* box_;
    QTextCursor edit_;
    bool written_ = false;
};

} // namespace platform
