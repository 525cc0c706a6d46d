#pragma once
// Text written as runs, each in one style, into paragraphs aligned as the rich text box aligns them. A
// reading is written so, and whatever takes the runs (the reading pane, a test's record) is a RunSink.
#include <QString>

namespace platform {

// An underlined run of blanks alone on its paragraph is a rule across the text.
enum class RunStyle { Plain, Bold, Underlined };

class RunSink {
public:
    virtual ~RunSink() = default;
    virtual void Append(const QString& crlfText, RunStyle style) = 0;
    // The paragraph's alignment, numbered as the rich text box numbers it.
    enum Alignment { AlignLeft = 0, AlignCenter = 2 };
    virtual void SetAlignment(int alignment) = 0;
};

} // namespace platform
