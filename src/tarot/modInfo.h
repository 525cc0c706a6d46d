#pragma once
// The reading composer on the reading pane: everything is appended at the end of the pane, whatever the
// user has done with the pane's caret in between.
#include "tarot/ReadingComposer.h"

#include <functional>

namespace tarot {

// Names the reading pane, which the composer knows only through this: the composition root gives a
// writer that hands what it is given a sink into the main window's pane, one edit of the pane for each
// (see platform::RichTextBoxSink), and does nothing while there is no pane.
using PaneWrite = std::function<void(ReadingSink&)>;
void SetReadingPane(std::function<void(const PaneWrite&)> writer);

// The composer's texts, into the reading pane (nothing when there is none).
void WriteSpreadHeader(const QString& spreadName);
void WritePositionMeaning(int position);
void WriteCardReadings(const CardList& cards, const CardList& reversed);

} // namespace tarot
