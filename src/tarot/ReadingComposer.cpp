/*
 * Composes a tarot reading into a run sink: a header for a spread, then for each position its
 * text, the card's title and interpretation and a rule, and finally a closing line. Position texts
 * come from State().ReadingSpreadName. WriteCardReadings sets that name before writing, taking the
 * tarot spread name or, when that is empty, the opened spread name, so WritePositionMeaning
 * depends on that being done first. A list without storage is detected by catching the
 * out-of-range error its UBound throws.
 */
#include "tarot/ReadingComposer.h"

#include "shell/InArray.h"
#include "tarot/CardTable.h"
#include "tarot/PositionTexts.h"
#include "tarot/ReadingTexts.h"
#include "tarot/SpreadCatalogue.h"

namespace tarot {

bool IsArrayInitialized(const CardList& list)
{
    // Only SubscriptOutOfRange is caught; any other error from UBound still propagates.
    try {
        (void)list.UBound();
        return true;
    } catch (const platform::SubscriptOutOfRange&) {
        return false;
    }
}

void WriteSpreadHeader(ReadingSink& sink, const QString& spreadName)
{
    const QString crlf = reading::LineBreak();
    sink.Append(reading::BannerLine() + crlf + crlf, RunStyle::Bold);
    sink.SetAlignment(ReadingSink::AlignCenter);
    sink.Append(reading::VisitLine() + crlf, RunStyle::Bold);
    sink.Append(reading::SiteLine() + crlf, RunStyle::Bold);
    sink.Append(reading::NowLine() + crlf, RunStyle::Bold);
    sink.SetAlignment(ReadingSink::AlignLeft);
    sink.Append(reading::Rule() + crlf, RunStyle::Underlined);

    // A negative index means no spread matched, so the header ends after the first rule.
    const int spread = catalogue::FindSpread(spreadName);
    if (spread < 0)
        return;
    sink.Append(reading::SpreadHeading(spread), RunStyle::Bold);
    sink.Append(reading::DescriptionRun(spread), RunStyle::Plain);
    sink.Append(reading::Rule() + crlf + crlf, RunStyle::Underlined);
}

void WritePositionMeaning(ReadingSink& sink, int position)
{
    const std::optional<PositionText> text = PositionTextOf(State().ReadingSpreadName, position);
    if (!text)
        return;
    sink.Append(text->heading, RunStyle::Bold);
    sink.Append(text->lineBreak ? reading::LineBreak() + text->meaning : text->meaning, RunStyle::Plain);
}

namespace {

bool ReadReversed(std::int32_t card, const CardList& reversed)
{
    // A list without storage holds no card; asking it would be an error, not a "no".
    return IsArrayInitialized(reversed) && shell::IsInArray(card, reversed);
}

// The spread whose position texts the reading pane writes.
QString SpreadRead()
{
    const TarotState& s = State();
    // An empty tarot spread name falls back to the opened spread, the same choice
    // CardAtPositionName makes.
    return s.TarotSpreadName.isEmpty() ? s.OpenedSpreadName : s.TarotSpreadName;
}

} // namespace

QString CardTitleAsWritten(std::int32_t card, bool reversed)
{
    return reversed ? CardReversedTitle(card) : CardTitle(card);
}

QString CardAtPositionName(int position, std::int32_t card, bool reversed)
{
    QString heading;
    if (const std::optional<PositionText> text = PositionTextOf(SpreadRead(), position))
        heading = text->heading.trimmed();
    // Separators are stripped repeatedly with trimming between, so "Past - :" becomes "Past".
    while (heading.endsWith(QLatin1Char(':')) || heading.endsWith(QLatin1Char('-')))
        heading = heading.chopped(1).trimmed();
    if (heading.isEmpty())
        heading = QStringLiteral("Card %1").arg(position + 1);
    return heading + QStringLiteral(", ") + CardTitleAsWritten(card, reversed);
}

void WriteCardReadings(ReadingSink& sink, const CardList& cards, const CardList& reversed)
{
    TarotState& s = State();
    // This is set before any position is written, so WritePositionMeaning reads the same spread
    // the pane names.
    s.ReadingSpreadName = SpreadRead();

    const QString crlf = reading::LineBreak();
    const int upper = IsArrayInitialized(cards) ? cards.UBound() : -1;
    // For example, UBound 10 reads 0..9 outside manual mode. A list without storage gives upper
    // -1, so the loop does not run.
    const int last = s.ManualMode ? upper : upper - 1;
    for (int i = 0; i <= last; ++i) {
        const std::int32_t card = cards(i);
        // A number that is not a card gets no texts, but its rule is still written below.
        if (IsCardNumber(card)) {
            const bool isReversed = ReadReversed(card, reversed);
            WritePositionMeaning(sink, i);
            // A reversed card 0 gets a single line break before its title instead of two; the
            // title itself is the same.
            if (isReversed && card == 0)
                sink.Append(crlf + CardReversedTitle(card), RunStyle::Bold);
            else
                sink.Append(crlf + crlf + CardTitleAsWritten(card, isReversed), RunStyle::Bold);
            sink.Append(crlf + (isReversed ? CardReversedText(card) : CardUprightText(card)), RunStyle::Plain);
        }
        sink.Append(crlf + reading::Rule() + crlf, RunStyle::Underlined);
    }
    // The closing line is written even when no position was read.
    sink.Append(crlf + reading::ClosingLine() + crlf, RunStyle::Bold);
}

} // namespace tarot
