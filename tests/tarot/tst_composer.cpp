// The reading composer: the runs of a reading exactly as written, the header of every spread, the blocks
// per position, the reversed test, and the real reading pane's formats, rules and caret.
#include "FindControl.h"
#include "Roads.h"
#include "TestMain.h"

#include "platform/RichTextBox.h"
#include "platform/RichTextSink.h"
#include "shell/frmMDI.h"
#include "tarot/CardTable.h"
#include "tarot/PositionTexts.h"
#include "tarot/SpreadCatalogue.h"
#include "tarot/TarotState.h"
#include "tarot/modInfo.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using tarot::RunStyle;

namespace {

// One recorded Append call: the text and style passed, plus the alignment that was in force when
// it came, so a reading can be compared run by run.
struct Run {
    QString text;
    RunStyle style;
    int alignment;
};

// Stands in for the reading pane: it stores every Append instead of drawing it. SetAlignment only
// changes the alignment field, so each later run records the alignment set last, and a run
// appended before any SetAlignment gets the default.
class RecordingSink : public tarot::ReadingSink {
public:
    void Append(const QString& text, RunStyle style) override { runs.append({text, style, alignment}); }
    void SetAlignment(int a) override { alignment = a; }
    QList<Run> runs;
    // Starts at left, which matches the first expected banner run in the One Card test.
    int alignment = platform::RichTextBox::AlignLeft;
    // Concatenates the runs in order. The tests compare this string with the real pane's Text()
    // and with PositionPrompt.
    QString text() const
    {
        QString all;
        for (const Run& r : runs)
            all += r.text;
        return all;
    }
};

const QString CRLF = QStringLiteral("\r\n");
// A rule is 512 blanks. Runs are recognised as rules by their Underlined style, and in the real
// pane a block whose whole text equals RULE must carry a trailing horizontal ruler.
const QString RULE = QString(512, QLatin1Char(' '));
const QString SITE = QStringLiteral("https://www.selvanthe.example");
// Fixed banner and closing texts. The tests compare them verbatim against the first header run and
// the last run of a reading.
const QString BANNER = QStringLiteral("forum.selvanthe.example the most popular online discussion forum. A place to "
                                      "learn, to share and to make new friends.");
const QString CLOSING = QStringLiteral("Thank You for using Selvanthe. Come spend some time with us online at "
                                       "https://www.selvanthe.example. The best online discussion forum for every "
                                       "esoteric.");

// ReDim takes an upper bound, not a size, so ReDim(n - 1) gives n slots. For an empty list this
// calls ReDim(-1), which leaves the list allocated but empty (see isArrayInitialized). Callers
// usually append a trailing 0 slot, which automatic mode does not turn into a block.
tarot::CardList listOf(const QList<int>& values)
{
    tarot::CardList l;
    l.ReDim(static_cast<int>(values.size()) - 1);
    for (int i = 0; i < values.size(); ++i)
        l(i) = values[i];
    return l;
}

// A header's runs end with the rule that closes it.
int headerRunCount(const QList<Run>& runs)
{
    // Remembers the last underlined run that starts with the rule. The header's rules begin with
    // RULE, while block rules begin with CRLF, so only header rules match. For a full header, runs
    // 4 and 7 match and the result is 8; for a short header the result is 5; with no rule it is 0.
    int last = -1;
    for (int i = 0; i < runs.size(); ++i)
        if (runs[i].style == RunStyle::Underlined && runs[i].text.startsWith(RULE))
            last = i;
    return last + 1;
}

RecordingSink readingOf(const QString& spread, const tarot::CardList& cards, const tarot::CardList& reversed)
{
    // WriteCardReadings takes the spread from state rather than from its arguments, so
    // TarotSpreadName must be set before the readings are written.
    tarot::State().TarotSpreadName = spread;
    RecordingSink sink;
    tarot::WriteSpreadHeader(sink, spread);
    tarot::WriteCardReadings(sink, cards, reversed);
    return sink;
}

// The runs after the header, split into blocks at each rule; the closing run is left out.
QList<QList<Run>> blocksOf(const QList<Run>& runs, int headerRuns)
{
    QList<QList<Run>> blocks;
    QList<Run> current;
    // Stops before the final run so the closing text is left out. Each Underlined run ends a
    // block. For One Card, the header uses runs 0 to 7, so runs 8 to 12 form one block of five.
    for (int i = headerRuns; i < runs.size() - 1; ++i) {
        current.append(runs[i]);
        if (runs[i].style == RunStyle::Underlined) {
            blocks.append(current);
            current.clear();
        }
    }
    return blocks;
}

} // namespace

// Each slot is a QtTest test function. Many write into the shared tarot state, which is why init
// resets it.
class TestComposer : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before every test function, so ManualMode and the spread names set by one
    // test do not leak into the next.
    void init()
    {
        testing::freshProgram();
        tarot::ResetStateForTests();
    }

    void oneCardReadingIsExactlyItsFourteenRuns()
    {
        // Card 18 sits in the first slot and a trailing 0 fills the spare slot. With no reversed
        // list, the card reads upright.
        const RecordingSink sink = readingOf(QStringLiteral("One Card"), listOf({18, 0}), tarot::CardList());
        const int L = platform::RichTextBox::AlignLeft, C = platform::RichTextBox::AlignCenter;
        // Fourteen runs in order: five banner runs (three of them centred), then the heading, the
        // description and the header rule, then one block of five runs (position heading, meaning,
        // title, upright text, rule), and finally the closing.
        const QList<Run> expected = {
            {BANNER + CRLF + CRLF, RunStyle::Bold, L},
            {QStringLiteral("Visit ") + CRLF, RunStyle::Bold, C},
            {SITE + QStringLiteral(" ") + CRLF, RunStyle::Bold, C},
            {QStringLiteral("Now ") + CRLF, RunStyle::Bold, C},
            {RULE + CRLF, RunStyle::Underlined, L},
            {QStringLiteral("Spread Type - One Card"), RunStyle::Bold, L},
            {CRLF + tarot::catalogue::SpreadDescription(1) + CRLF + CRLF, RunStyle::Plain, L},
            {RULE + CRLF + CRLF, RunStyle::Underlined, L},
            {QStringLiteral("Card 1:  "), RunStyle::Bold, L},
            {QStringLiteral("This represents the most important factor that affects the issue in hand."),
             RunStyle::Plain, L},
            {CRLF + CRLF + QStringLiteral("The Sun"), RunStyle::Bold, L},
            {CRLF + tarot::CardUprightText(18), RunStyle::Plain, L},
            {CRLF + RULE + CRLF, RunStyle::Underlined, L},
            {CRLF + CLOSING + CRLF, RunStyle::Bold, L},
        };
        // The sizes are compared first so that the indexed loop below stays in range.
        QCOMPARE(sink.runs.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(sink.runs[i].text, expected[i].text);
            QCOMPARE(sink.runs[i].style, expected[i].style);
            QCOMPARE(sink.runs[i].alignment, expected[i].alignment);
        }
        // These checks keep the exact comparison above from passing only because both catalogue
        // texts happen to be empty.
        QVERIFY(!tarot::catalogue::SpreadDescription(1).isEmpty());
        QVERIFY(!tarot::CardUprightText(18).isEmpty());
    }

    // The real pane: the same characters, bold and underline where the runs say, three centred lines
    // and a drawn line on exactly the rule blocks.
    void realPaneHoldsTheRunsFormats()
    {
        // The recording is the reference. The same two calls then go through RichTextBoxSink into
        // a real box, whose text must match it character for character.
        const RecordingSink recorded = readingOf(QStringLiteral("One Card"), listOf({18, 0}), tarot::CardList());
        platform::RichTextBox box;
        platform::RichTextBoxSink sink(&box);
        tarot::WriteSpreadHeader(sink, QStringLiteral("One Card"));
        tarot::WriteCardReadings(sink, listOf({18, 0}), tarot::CardList());
        QCOMPARE(box.Text(), recorded.text());

        QList<RunStyle> styleAt;
        for (const Run& r : recorded.runs)
            for (int k = 0; k < platform::RichTextBox::toDocumentText(r.text).size(); ++k)
                styleAt.append(r.style);
        int centred = 0, ruled = 0, rules = 0;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            // Only the three banner lines may be centred. The count is checked after the loop.
            if (b.blockFormat().alignment() & Qt::AlignHCenter) {
                ++centred;
                QVERIFY(b.text() == QLatin1String("Visit ") || b.text() == SITE + QLatin1Char(' ') ||
                        b.text() == QLatin1String("Now "));
            }
            const bool isRule = b.text() == RULE;
            rules += isRule ? 1 : 0;
            // The ruler property must appear exactly on the blocks whose text is the rule, and
            // nowhere else.
            const bool hasRuler = b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            QCOMPARE(hasRuler, isRule);
            ruled += hasRuler ? 1 : 0;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // Every character of each fragment is checked against the style its run asked for.
                for (int pos = f.position(); pos < f.position() + f.length(); ++pos) {
                    const RunStyle want = styleAt[pos];
                    // Bold is tested as a weight at or above QFont::Bold, not as an exact match.
                    QCOMPARE(f.charFormat().fontWeight() >= QFont::Bold, want == RunStyle::Bold);
                    QCOMPARE(f.charFormat().fontUnderline(), want == RunStyle::Underlined);
                    // Only a rule's blanks go unshaped: the reading's words keep their kerning.
                    QCOMPARE(bool(f.charFormat().fontStyleStrategy() & QFont::PreferNoShaping),
                             want == RunStyle::Underlined);
                }
            }
        }
        // One Card gives two header rules plus one block rule, which makes three.
        QCOMPARE(centred, 3);
        QCOMPARE(rules, 3);
        QCOMPARE(ruled, 3);
    }

    void ruleIsDrawnAcrossThePane()
    {
        platform::RichTextBox box;
        // A fixed size with wrapping at the widget width makes the rule lay out across the pane,
        // and the tall height keeps the whole header on screen.
        box.resize(600, 2000);
        box.setLineWrapMode(QTextEdit::WidgetWidth);
        platform::RichTextBoxSink sink(&box);
        // Only the header is written, so exactly two rules are expected.
        tarot::WriteSpreadHeader(sink, QStringLiteral("Two Cards"));
        box.show();
        // Lets the shown widget lay out and paint before the viewport is grabbed.
        QCoreApplication::processEvents();
        const QImage shot = box.viewport()->grab().toImage();
        // The background is sampled just above the bottom edge at mid width, below the header text
        // in this tall pane.
        const QColor background = shot.pixelColor(shot.width() / 2, shot.height() - 2);
        int rulesSeen = 0;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            if (b.text() != RULE)
                continue;
            const QRectF r = box.document()->documentLayout()->blockBoundingRect(b);
            bool line = false;
            // Scans the rows inside the rule block's bounding rect. A row counts as the line when
            // at least nine tenths of its pixels differ in lightness from the background by more
            // than 40; on a 600-pixel-wide grab that means 540 pixels.
            for (int y = int(r.top()); y <= int(r.bottom()) && y < shot.height() && !line; ++y) {
                int dark = 0;
                for (int x = 0; x < shot.width(); ++x)
                    if (qAbs(shot.pixelColor(x, y).lightness() - background.lightness()) > 40)
                        ++dark;
                line = dark >= shot.width() * 9 / 10;
            }
            QVERIFY2(line, "a rule paints a line over the pane's width");
            ++rulesSeen;
        }
        QCOMPARE(rulesSeen, 2);
    }

    // Each known name's table row number is passed as its catalogue index for SpreadDescription,
    // so the row order must follow the catalogue. The four extra names (empty, "-1", lower case,
    // trailing space) must all get the short header, which shows the match is exact.
    void headers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");  // empty: the short header
        QTest::addColumn<int>("shape");        // 0 other, 1 blank line before the rule, 2 wheel
        QTest::addColumn<int>("index");
        const QList<std::tuple<const char*, const char*, int>> rows = {
            {"Celtic Cross", "Spread Type - Celtic Cross Spread", 0},
            {"One Card", "Spread Type - One Card", 1},
            {"Two Cards", "Spread Type - Two Cards", 1},
            {"Three Cards", "Spread Type - Three Cards", 1},
            {"Aldric Fenn Wheel Spread(Tamsett)", "Spread Type - Aldric Fenn Wheel Spread(Tamsett)", 2},
            {"The Line Spread", "Spread Type - The Line Spread", 0},
            {"Seven Card Chakra Layout", "Spread Type - Seven Card Chakra Spread", 0},
            {"Four Seasons Spread(Verloni/Ashby)", "Spread Type - Four Seasons Spread", 0},
            {"Relationship Spread", "Spread Type - Relationship Spread", 0},
            {"The Romany/ Gypsy Spread", "Spread Type - The Romany/ Gypsy Spread", 0},
            {"Zodiac Spread", "Spread Type - Zodiac Spread", 0},
            {"Tree of Life", "Spread Type - Tree of Life", 0},
            {"Numerology Spread", "Spread Type - Numerology Spread", 0},
        };
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(std::get<0>(rows[i])) << QString::fromLatin1(std::get<0>(rows[i]))
                                                << QString::fromLatin1(std::get<1>(rows[i])) << std::get<2>(rows[i]) << i;
        for (const char* name : {"", "-1", "celtic cross", "Celtic Cross "})
            QTest::newRow(qPrintable(QStringLiteral("short '%1'").arg(QLatin1String(name))))
                << QString::fromLatin1(name) << QString() << 0 << -1;
    }

    // Every header starts with the banner and has the rule at run 4. A name that matches no spread
    // stops there with five runs; a known spread adds its heading, its description and a second
    // rule, for eight runs.
    void headers()
    {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QFETCH(int, shape);
        QFETCH(int, index);
        RecordingSink sink;
        tarot::WriteSpreadHeader(sink, name);
        QCOMPARE(sink.runs[0].text, BANNER + CRLF + CRLF);
        QCOMPARE(sink.runs[4].text, RULE + CRLF);
        if (heading.isEmpty()) {
            QCOMPARE(sink.runs.size(), 5);
            return;
        }
        QCOMPARE(sink.runs.size(), 8);
        QCOMPARE(sink.runs[5].text, heading);
        QCOMPARE(sink.runs[5].style, RunStyle::Bold);
        const QString d = tarot::catalogue::SpreadDescription(index);
        QVERIFY(!d.isEmpty());
        // Shape 1 adds a blank line before the rule, and shape 2 moves the extra break in front of
        // the description. For example, a shape 1 description d is written as CRLF d CRLF CRLF.
        const QString description = shape == 1 ? CRLF + d + CRLF + CRLF
                                    : shape == 2 ? CRLF + CRLF + d + CRLF
                                                 : CRLF + d + CRLF;
        QCOMPARE(sink.runs[6].text, description);
        QCOMPARE(sink.runs[6].style, RunStyle::Plain);
        QCOMPARE(sink.runs[7].text, RULE + CRLF + CRLF);
        QCOMPARE(sink.runs[7].style, RunStyle::Underlined);
    }

    // In automatic mode the last slot makes no block, so four slots give three blocks; manual mode
    // writes every slot. With no storage, no blocks are written in either mode. A card outside 0
    // to 77 leaves only the closing rule, and a slot past the spread's positions has no position
    // text, so its block is three runs.
    void blocks_data()
    {
        QTest::addColumn<bool>("allocated");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QList<int>>("runsPerBlock");  // 5 a full block, 3 without position text, 1 rule only
        QTest::newRow("automatic n+1 gives n") << true << QList<int>{3, 4, 5, 0} << false << QList<int>{5, 5, 5};
        QTest::newRow("manual n+1 gives n+1") << true << QList<int>{3, 4, 5, 0} << true << QList<int>{5, 5, 5, 3};
        QTest::newRow("automatic single gives none") << true << QList<int>{7} << false << QList<int>{};
        QTest::newRow("no storage gives none") << false << QList<int>{} << false << QList<int>{};
        QTest::newRow("no storage, manual") << false << QList<int>{} << true << QList<int>{};
        QTest::newRow("card 78 is a rule only") << true << QList<int>{3, 78, 5, 0} << false << QList<int>{5, 1, 5};
        QTest::newRow("card -1 is a rule only") << true << QList<int>{-1, 4, 5, 0} << false << QList<int>{1, 5, 5};
    }

    void blocks()
    {
        QFETCH(bool, allocated);
        QFETCH(QList<int>, cards);
        QFETCH(bool, manual);
        QFETCH(QList<int>, runsPerBlock);
        // Set before the reading is composed, because the number of blocks depends on it. Init
        // resets it afterwards.
        tarot::State().ManualMode = manual;
        const RecordingSink sink =
            readingOf(QStringLiteral("Three Cards"), allocated ? listOf(cards) : tarot::CardList(), tarot::CardList());
        // Looking only at the first eight runs keeps the search inside the header, and eight
        // confirms that Three Cards gets the full header.
        const int header = headerRunCount(sink.runs.mid(0, 8));
        QCOMPARE(header, 8);
        const QList<QList<Run>> blocks = blocksOf(sink.runs, header);
        QCOMPARE(blocks.size(), runsPerBlock.size());
        for (int i = 0; i < blocks.size(); ++i) {
            QCOMPARE(blocks[i].size(), runsPerBlock[i]);
            QCOMPARE(blocks[i].last().text, CRLF + RULE + CRLF);
            // The title and text are indexed from the end, so the check works for both five-run
            // and three-run blocks. cards[i] matches block i because blocks follow the slots in
            // order and none are skipped.
            if (runsPerBlock[i] >= 3) {
                const int c = cards[i];
                QCOMPARE(blocks[i][blocks[i].size() - 3].text, CRLF + CRLF + tarot::CardTitle(c));
                QCOMPARE(blocks[i][blocks[i].size() - 2].text, CRLF + tarot::CardUprightText(c));
            }
        }
        // The bold closing run comes last even when no block was written.
        QCOMPARE(sink.runs.last().text, CRLF + CLOSING + CRLF);
        QCOMPARE(sink.runs.last().style, RunStyle::Bold);
    }

    // The expected flags give one entry per dealt position of Two Cards. Reversed matching is by
    // card value, so a card listed once reverses it at every position it holds, and a listed card
    // that was not dealt changes nothing.
    void reversed_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("reversedKind");  // 0 listed, 1 sized but empty, 2 erased, 3 never sized
        QTest::addColumn<QList<int>>("reversed");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("a card at two positions") << QList<int>{9, 9, 0} << 0 << QList<int>{9} << QList<bool>{true, true};
        QTest::newRow("listed, not dealt") << QList<int>{9, 10, 0} << 0 << QList<int>{40} << QList<bool>{false, false};
        QTest::newRow("listed twice") << QList<int>{9, 10, 0} << 0 << QList<int>{9, 9} << QList<bool>{true, false};
        QTest::newRow("empty list") << QList<int>{0, 10, 0} << 1 << QList<int>{} << QList<bool>{false, false};
        QTest::newRow("erased list") << QList<int>{0, 10, 0} << 2 << QList<int>{} << QList<bool>{false, false};
        QTest::newRow("never sized") << QList<int>{0, 10, 0} << 3 << QList<int>{} << QList<bool>{false, false};
        QTest::newRow("card 0 and another reversed") << QList<int>{0, 5, 0} << 0 << QList<int>{5, 0}
                                                     << QList<bool>{true, true};
    }

    void reversed()
    {
        QFETCH(QList<int>, cards);
        QFETCH(int, reversedKind);
        QFETCH(QList<int>, reversed);
        QFETCH(QList<bool>, expected);
        tarot::CardList list;
        // Builds the four kinds: a list of values, allocated but empty with ReDim(-1), erased
        // after sizing, or never sized. All kinds except the listed one must leave every card
        // upright.
        if (reversedKind == 0)
            list = listOf(reversed);
        else if (reversedKind == 1)
            list.ReDim(-1);
        else if (reversedKind == 2) {
            list.ReDim(3);
            list.Erase();
        }
        const RecordingSink sink = readingOf(QStringLiteral("Two Cards"), listOf(cards), list);
        const QList<QList<Run>> blocks = blocksOf(sink.runs, headerRunCount(sink.runs.mid(0, 8)));
        QCOMPARE(blocks.size(), expected.size());
        for (int i = 0; i < blocks.size(); ++i) {
            const int c = cards[i];
            // In a full Two Cards block, runs 0 and 1 are the position text, so runs 2 and 3 are
            // the card title and the card text.
            const QString title = blocks[i][2].text;
            const QString text = blocks[i][3].text;
            if (expected[i]) {
                // Card 0 reversed alone stands on the line straight after its position text.
                QCOMPARE(title, (c == 0 ? CRLF : CRLF + CRLF) + tarot::CardTitle(c) + QStringLiteral(" - Reversed"));
                // A reversed card gets its reversed text in place of the upright one.
                QCOMPARE(text, CRLF + tarot::CardReversedText(c));
            } else {
                QCOMPARE(title, CRLF + CRLF + tarot::CardTitle(c));
                QCOMPARE(text, CRLF + tarot::CardUprightText(c));
            }
        }
        QCOMPARE(sink.runs.last().text, CRLF + CLOSING + CRLF);
    }

    // ReadingSpreadName is copied from TarotSpreadName and falls back to OpenedSpreadName only
    // when it is empty. So "-1" is kept as it stands, and because it names no spread, no position
    // text is written.
    void readingSpreadNameFallsBackOnlyOnEmpty()
    {
        tarot::TarotState& s = tarot::State();
        s.OpenedSpreadName = QStringLiteral("Three Cards");
        s.TarotSpreadName = QString();
        RecordingSink sink;
        tarot::WriteCardReadings(sink, listOf({4, 0}), tarot::CardList());
        QCOMPARE(s.ReadingSpreadName, QStringLiteral("Three Cards"));
        // No header was written here, so the first run is the position heading of the fallback
        // spread.
        QCOMPARE(sink.runs[0].text, QStringLiteral("Card 1 - Past"));
        s.TarotSpreadName = QStringLiteral("-1");
        RecordingSink other;
        tarot::WriteCardReadings(other, listOf({4, 0}), tarot::CardList());
        QCOMPARE(s.ReadingSpreadName, QStringLiteral("-1"));
        // No position text: the block starts with the title.
        QCOMPARE(other.runs[0].text, CRLF + CRLF + tarot::CardTitle(4));
    }

    // The first five rows must write nothing: One Card has a single position, so position 1 is
    // past its end; unknown, empty and lower-case names do not match; and a negative position is
    // rejected. The last two rows show that heading and meaning formats differ between spreads and
    // are compared verbatim.
    void positionTextEdges_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("One Card 1") << QStringLiteral("One Card") << 1 << QString() << QString();
        QTest::newRow("-1") << QStringLiteral("-1") << 0 << QString() << QString();
        QTest::newRow("empty") << QString() << 0 << QString() << QString();
        QTest::newRow("lower case") << QStringLiteral("seven card chakra layout") << 0 << QString() << QString();
        QTest::newRow("negative") << QStringLiteral("Zodiac Spread") << -1 << QString() << QString();
        QTest::newRow("One Card 0") << QStringLiteral("One Card") << 0 << QStringLiteral("Card 1:  ")
                                    << QStringLiteral("This represents the most important factor that affects the "
                                                      "issue in hand.");
        QTest::newRow("Romany 20") << QStringLiteral("The Romany/ Gypsy Spread") << 20 << QStringLiteral("Card 21")
                                   << CRLF + QStringLiteral("Represent the future.");
    }

    void positionTextEdges()
    {
        QFETCH(QString, spread);
        QFETCH(int, position);
        QFETCH(QString, heading);
        QFETCH(QString, meaning);
        // WritePositionMeaning reads the spread from ReadingSpreadName, not from TarotSpreadName.
        tarot::State().ReadingSpreadName = spread;
        RecordingSink sink;
        tarot::WritePositionMeaning(sink, position);
        if (heading.isEmpty()) {
            QVERIFY(sink.runs.isEmpty());
            return;
        }
        QCOMPARE(sink.runs.size(), 2);
        QCOMPARE(sink.runs[0].text, heading);
        QCOMPARE(sink.runs[0].style, RunStyle::Bold);
        QCOMPARE(sink.runs[1].text, meaning);
        QCOMPARE(sink.runs[1].style, RunStyle::Plain);
    }

    // Every one of the 103 positions: the pane shows what the prompt shows, only the heading bold, and
    // the caller's next text continues on the meaning's line.
    void everyPositionBlockMatchesItsPrompt()
    {
        int positions = 0;
        // Walks every catalogue spread and each of its positions. Each in-range position must have
        // text, and every one is counted toward the total.
        for (int spread = 0; spread < tarot::catalogue::SpreadCount; ++spread) {
            const QString name = tarot::catalogue::SpreadText(spread);
            tarot::State().ReadingSpreadName = name;
            for (int i = 0; i < tarot::catalogue::SpreadCards(spread); ++i) {
                RecordingSink sink;
                tarot::WritePositionMeaning(sink, i);
                const auto text = tarot::PositionTextOf(name, i);
                QVERIFY(text.has_value());
                QCOMPARE(sink.runs.size(), 2);
                QCOMPARE(sink.runs[0].style, RunStyle::Bold);
                QCOMPARE(sink.runs[1].style, RunStyle::Plain);
                QCOMPARE(sink.text(), tarot::PositionPrompt(*text));
                QVERIFY(sink.runs[0].text.startsWith(QStringLiteral("Card %1").arg(i + 1)));
                QVERIFY(!sink.text().endsWith(CRLF));
                ++positions;
            }
            RecordingSink past;
            // The position just past the last card must write nothing.
            tarot::WritePositionMeaning(past, tarot::catalogue::SpreadCards(spread));
            QVERIFY(past.runs.isEmpty());
        }
        QCOMPARE(positions, 103);
    }

    // A list counts as initialized after any ReDim, even ReDim(-1), and stops counting after
    // Erase. The reversed kinds 1 and 2 rely on this difference.
    void isArrayInitialized()
    {
        tarot::CardList never;
        QVERIFY(!tarot::IsArrayInitialized(never));
        tarot::CardList zeros;
        zeros.ReDim(0);
        QVERIFY(tarot::IsArrayInitialized(zeros));
        tarot::CardList none;
        none.ReDim(-1);
        QVERIFY(tarot::IsArrayInitialized(none));
        zeros.Erase();
        QVERIFY(!tarot::IsArrayInitialized(zeros));
    }

    // The main window's pane: a caret moved between the header and the readings redirects nothing.
    void caretMovedBetweenHeaderAndReadingsChangesNothing()
    {
        // The main window must exist, because the calls without a sink write into its reading
        // pane.
        auto* mdi = platform::Forms::Get<shell::frmMDI>();
        QVERIFY(mdi);
        tarot::State().TarotSpreadName = QStringLiteral("Three Cards");
        const tarot::CardList cards = listOf({12, 40, 77, 0});
        tarot::CardList reversed = listOf({40});

        // The first pass writes header and readings with no caret move, giving the reference text.
        testing::readingPane()->SetText(QString());
        tarot::WriteSpreadHeader(QStringLiteral("Three Cards"));
        tarot::WriteCardReadings(cards, reversed);
        const QString straight = testing::readingPane()->Text();

        testing::readingPane()->SetText(QString());
        tarot::WriteSpreadHeader(QStringLiteral("Three Cards"));
        // Selects part of the banner between the header and the readings. The readings must still
        // come out exactly as in the reference.
        testing::readingPane()->SetSelStart(0);
        testing::readingPane()->SetSelLength(5);
        tarot::WriteCardReadings(cards, reversed);
        QCOMPARE(testing::readingPane()->Text(), straight);
        // Checks that the reference really holds the banner, the closing and card 40's reversed
        // title, so the equality above proves something.
        QVERIFY(straight.startsWith(BANNER));
        QVERIFY(straight.endsWith(CLOSING + CRLF));
        QVERIFY(straight.contains(tarot::CardTitle(40) + QStringLiteral(" - Reversed")));
    }
};

// Entry point for the test binary. The moc include below it is needed because Q_OBJECT is declared
// in this .cpp file.
SELVANTHE_TEST_MAIN(TestComposer)
#include "tst_composer.moc"
