#include "tarot/modInfo.h"

namespace tarot {

namespace {

std::function<void(const PaneWrite&)> paneWriter;

// What the composer writes into the reading pane: one sink, one edit of the pane.
void intoPane(const PaneWrite& write)
{
    if (paneWriter)
        paneWriter(write);
}

} // namespace

void SetReadingPane(std::function<void(const PaneWrite&)> writer) { paneWriter = std::move(writer); }

void WriteSpreadHeader(const QString& spreadName)
{
    intoPane([&](ReadingSink& sink) { WriteSpreadHeader(sink, spreadName); });
}

void WritePositionMeaning(int position)
{
    intoPane([&](ReadingSink& sink) { WritePositionMeaning(sink, position); });
}

void WriteCardReadings(const CardList& cards, const CardList& reversed)
{
    intoPane([&](ReadingSink& sink) { WriteCardReadings(sink, cards, reversed); });
}

} // namespace tarot
