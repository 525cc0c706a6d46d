// Every picture the program asks for: the folders beside the program and the built-in resources.
// They must exist, decode at their sizes, show what the manifest says, and differ from their neighbours.
#include "platform/PictureFiles.h"
#include "tarot/CardTable.h"
#include "tarot/SpreadLayouts.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

// ProgramDir comes from a compile-time definition, and Folder joins every relative picture path
// onto it, so each test reads the pictures from the place the built program reads them.
const QString ProgramDir = QStringLiteral(SELVANTHE_RUNTIME_DIR);
// These are the five rune-set folders. windowPictures, everyCardAndStoneNamedByItsTable and
// stonesDiffer walk them in this order, and stonesDiffer compares each set with the one after it
// in this list.
const QStringList SetFolders = {QStringLiteral("gold"), QStringLiteral("ice"), QStringLiteral("jade"),
                                QStringLiteral("spirit"), QStringLiteral("stone")};
// The runes tool's names, in stone-number order.
const QStringList RuneNames = {
    QStringLiteral("Algiz"),  QStringLiteral("Ansuz"),   QStringLiteral("Berkano"), QStringLiteral("Blank"),
    QStringLiteral("Dagaz"),  QStringLiteral("Ehwas"),   QStringLiteral("Eihwas"),  QStringLiteral("Fehu"),
    QStringLiteral("Gebo"),   QStringLiteral("Hagalaz"), QStringLiteral("Ingwaz"),  QStringLiteral("Isa"),
    QStringLiteral("Jera"),   QStringLiteral("Kenaz"),   QStringLiteral("Laguz"),   QStringLiteral("Mannaz"),
    QStringLiteral("Nauthiz"), QStringLiteral("Othala"), QStringLiteral("Perthro"), QStringLiteral("Raidho"),
    QStringLiteral("Sowilo"), QStringLiteral("Thurisaz"), QStringLiteral("Tiwas"),  QStringLiteral("Uruz"),
    QStringLiteral("Wunjo")};

// Joins with a forward slash on every platform, which QFile and QImage accept.
QString Folder(const QString& rel) { return ProgramDir + QLatin1Char('/') + rel; }

// One manifest line holds four fields: file, kind, id and text. One file may appear on several
// lines under different kinds, such as "robe", "place" or "glyph". Lines whose file is "-" are
// skipped by manifestNamesEveryPicture and twins.
struct Entry {
    QString file, kind, id, text;
};

// Reads the whole file at once and returns its lines in file order. An unreadable file gives an
// empty list, which the count floors in manifestNamesEveryPicture and twins, and the glyph count
// of 25, then reject.
QList<Entry> ReadManifest(const QString& path)
{
    QList<Entry> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : f.readAll().split('\n')) {
        // Empty lines and lines starting with '#' carry no entry.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Each line is decoded as UTF-8 before splitting on tabs. The text field may itself hold
        // commas or semicolons, which later tests split further.
        const QStringList parts = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // A line with three or five tab-separated fields is dropped silently, not reported.
        if (parts.size() == 4)
            entries.append({parts[0], parts[1], parts[2], parts[3]});
    }
    return entries;
}

const QList<Entry>& Manifest()
{
    // A function-local static is parsed once, on first use, and shared by every test. The pointers
    // Find and glyphs take into it therefore stay valid for the whole run.
    static const QList<Entry> entries = ReadManifest(Folder(QStringLiteral("picture-manifest.txt")));
    return entries;
}

// Returns the first line for the file in manifest order, or null if there is none. An empty kind
// matches any kind, while Find("cards/o61.jpg", "robe") passes over that file's other lines to
// reach its robe line.
const Entry* Find(const QString& file, const QString& kind = {})
{
    for (const Entry& e : Manifest())
        if (e.file == file && (kind.isEmpty() || e.kind == kind))
            return &e;
    return nullptr;
}

// A null image is returned as it is, so callers can still test isNull. Otherwise the image is
// converted to RGB32, so Difference and Crispness can read every scanline as an array of QRgb
// whatever the file's format.
QImage Load(const QString& path)
{
    QImage img(path);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// Mean absolute difference per channel, 0..255.
double Difference(const QImage& a, const QImage& b)
{
    // Pictures of different sizes score the maximum of 255. This includes a null picture against a
    // decoded one, so a missing file never passes as alike.
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x])) +
                   std::abs(qBlue(pa[x]) - qBlue(pb[x]));
    }
    // Divides the summed channel differences by three channels times the pixel count. For example,
    // two 2 x 1 pictures that differ only by 30 in one pixel's red give 30 / (3 * 2 * 1) = 5. Two
    // null pictures have equal 0 x 0 sizes and produce 0 / 0.
    return sum / (3.0 * a.width() * a.height());
}

// The threshold on Difference's 0..255 scale above which two pictures count as distinct. A uniform
// shift of 3 in every channel of every pixel scores 3 and passes; a shift of 2 does not.
constexpr double ClearlyDifferent = 2.0;

// How much a picture changes from one pixel to the next across, on average per channel: crisp edges
// change at once, enlarged ones spread over several pixels.
double Crispness(const QImage& a)
{
    // Only horizontal neighbours in the same row are compared, so vertical edges are the ones that
    // count.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 1; x < a.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(p[x - 1])) + std::abs(qGreen(p[x]) - qGreen(p[x - 1])) +
                   std::abs(qBlue(p[x]) - qBlue(p[x - 1]));
    }
    // Each row has width - 1 neighbour pairs. For a row of black, white, white, the sum is 3 *
    // 255, giving 765 / (3 * 2 * 1) = 127.5. Pictures one pixel wide, or empty, score 0.
    return a.width() > 1 ? sum / (3.0 * (a.width() - 1) * a.height()) : 0;
}

} // namespace

// Each private slot runs as one test. A slot ending in _data supplies rows for the slot with the
// same name without that suffix.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void folderPictures_data();
    void folderPictures();
    void windowPictures_data();
    void windowPictures();
    void manifestNamesEveryPicture();
    void identity_data();
    void identity();
    void everyCardAndStoneNamedByItsTable();
    void glyphs();
    void cardFacesDiffer();
    void courtSuitsWearTheirOwnColours();
    void cardCornerStaysLight();
    void stonesDiffer();
    void spreadPicturesDiffer();
    void spreadRectangles();
    void twins();
};

void TestPictures::folderPictures_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("size");
    // Both decks, "o" and "m", hold tarot::CardCount faces numbered from 0, all 144 x 250.
    for (const char* deck : {"o", "m"}) {
        QStringList files;
        for (int n = 0; n < tarot::CardCount; ++n)
            files << QStringLiteral("cards/%1%2.jpg").arg(QLatin1String(deck)).arg(n);
        QTest::newRow(deck) << files << QSize(144, 250);
    }
    QStringList spreads;
    for (int k = 0; k < tarot::SpreadCount; ++k)
        spreads << QStringLiteral("pic/c%1.jpg").arg(k);
    // There is one spread picture per tarot::SpreadCount layout, numbered from 0 like the layouts
    // spreadRectangles reads.
    QTest::newRow("spreads") << spreads << QSize(256, 320);
}

void TestPictures::folderPictures()
{
    QFETCH(QStringList, files);
    QFETCH(QSize, size);
    for (const QString& rel : files) {
        // Load gives a null image for a missing or undecodable file. That case gets its own
        // message, apart from a wrong size.
        const QImage img = Load(Folder(rel));
        QVERIFY2(!img.isNull(), qPrintable(rel + QStringLiteral(" is missing or does not decode")));
        QVERIFY2(img.size() == size, qPrintable(rel));
    }
}

void TestPictures::windowPictures_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    // list(pattern, first, last) fills %1 with each number from first to last inclusive. For
    // example, list(".../%1.jpg", 1, 25) gives 25 paths, 1.jpg to 25.jpg.
    auto list = [](const QString& pattern, int first, int last) {
        QStringList l;
        for (int i = first; i <= last; ++i)
            l << pattern.arg(i);
        return l;
    };
    // Each set folder becomes one row of 25 stones numbered from 1, all 113 x 151.
    for (const QString& set : SetFolders)
        QTest::newRow(qPrintable(QStringLiteral("stones ") + set))
            << list(Folder(QStringLiteral("stones/") + set + QStringLiteral("/%1.jpg")), 1, 25) << QSize(113, 151)
            << false;
    QTest::newRow("blank place") << QStringList {Folder(QStringLiteral("stones/blank-place.jpg"))} << QSize(113, 151)
                                 << false;
    QTest::newRow("sign stones") << list(Folder(QStringLiteral("runictarot/signstone-%1.jpg")), 1, 12)
                                 << QSize(113, 151) << false;
    QTest::newRow("planet stones") << list(Folder(QStringLiteral("runictarot/planetstone-%1.jpg")), 1, 7)
                                   << QSize(113, 151) << false;
    QTest::newRow("runic cards") << list(Folder(QStringLiteral("runictarot/card-%1.jpg")), 1, 17) << QSize(142, 250)
                                 << false;
    // The set and spread choices are numbered from 0, so this row holds ten files, five of each,
    // all 63 x 84.
    QTest::newRow("set and spread choices") << list(Folder(QStringLiteral("runes/set-%1.jpg")), 0, 4) +
                                                   list(Folder(QStringLiteral("runes/spread-%1.jpg")), 0, 4)
                                            << QSize(63, 84) << false;
    // This row mixes a compiled-in resource path starting with ":/" with folder files. Its alpha
    // column makes windowPictures demand an alpha channel and a transparent top-left pixel.
    QTest::newRow("icons") << QStringList {QStringLiteral(":/pictures/icons/program.png"),
                                           Folder(QStringLiteral("icons/tool-tarot.png")),
                                           Folder(QStringLiteral("icons/tool-runes.png")),
                                           Folder(QStringLiteral("icons/tool-runic.png")),
                                           Folder(QStringLiteral("cursor/hand.png"))}
                           << QSize(32, 32) << true;
    // The windows' icon at the sizes of the icon theme, the 32 being the program's picture above.
    for (int size : {16, 24, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringList {QStringLiteral(":/pictures/desktop/icon-%1.png").arg(size)} << QSize(size, size) << true;
    // Single-file rows check pictures that appear once, each at its own size.
    QTest::newRow("title") << QStringList {Folder(QStringLiteral("tarot/title.jpg"))} << QSize(500, 334) << false;
    QTest::newRow("placeholder") << QStringList {Folder(QStringLiteral("cards/placeholder.jpg"))} << QSize(144, 250)
                                 << false;
    QTest::newRow("card back") << QStringList {Folder(QStringLiteral("cards/back.jpg"))} << QSize(32, 54) << false;
}

void TestPictures::windowPictures()
{
    QFETCH(QStringList, files);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    for (const QString& path : files) {
        // Existence is checked first, so a missing file is reported as missing rather than as a
        // null image. QFile::exists also answers for ":/" resource paths.
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is missing")));
        // Constructed directly rather than through Load, so the picture keeps its own format and
        // hasAlphaChannel reflects the file.
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QVERIFY2(img.size() == size, qPrintable(path));
        if (alpha) {
            QVERIFY2(img.hasAlphaChannel(), qPrintable(path));
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // transparent around the drawing
        }
    }
    // Pictures with no size of their own still have to be there and decode.
    const QImage panel(Folder(QStringLiteral("panels/side-panel.jpg")));
    // The side panel is checked only for a fixed width of 219 and a height of at least 600, since
    // its height may vary.
    QCOMPARE(panel.width(), 219);
    QVERIFY(panel.height() >= 600);
    // front.jpg has no fixed size, so it only has to decode.
    QVERIFY(!QImage(Folder(QStringLiteral("tarot/front.jpg"))).isNull());
}

// The manifest beside the program names every picture the folders hold and every one compiled in, and
// each picture it names is there: a test that looks a picture up in it looks at what the program reads.
void TestPictures::manifestNamesEveryPicture()
{
    // Gathers each distinct file name once. A file listed under several kinds counts once, and "-"
    // lines name no file.
    QStringList named;
    for (const Entry& e : Manifest())
        if (e.file != QLatin1String("-") && !named.contains(e.file))
            named << e.file;
    // A floor on the count, so a manifest that was read short fails here and does not merely match
    // a short listing.
    QVERIFY(named.size() > 300);
    QStringList drawn;
    // Walks both the folder beside the program and the compiled-in resource tree; QDirIterator
    // accepts the ":/" root.
    for (const QString& root : {ProgramDir, QStringLiteral(":/pictures")}) {
        QDirIterator it(root, {QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Folder files become relative to ProgramDir, so "<dir>/cards/o0.jpg" becomes
            // "cards/o0.jpg", the form the manifest uses. Resource files keep their full
            // ":/pictures/..." path.
            const QString file = root == ProgramDir ? QDir(ProgramDir).relativeFilePath(path) : path;
            // The twins stand beside their pictures; the desktop's icons are the theme's, not the windows'.
            if (!file.contains(QLatin1String("@2x.")) && !file.startsWith(QLatin1String(":/pictures/desktop/")))
                drawn << file;
        }
    }
    // Both lists are sorted, so the order of files in the manifest and in the directory walk plays
    // no part. QCOMPARE then shows where the two lists first part.
    drawn.sort();
    named.sort();
    QCOMPARE(drawn, named);
}

void TestPictures::identity_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    // The same seven card numbers are checked in both decks, with the same expected id and text.
    for (const char* d : {"o", "m"}) {
        const QString deck = QLatin1String(d);
        // The lambda captures deck by reference. For deck "o" and n 21, it adds a row named "o21"
        // with file "cards/o21.jpg", id "21" and the given title.
        auto row = [&](int n, const char* title) {
            QTest::newRow(qPrintable(deck + QString::number(n)))
                << QStringLiteral("cards/%1%2.jpg").arg(deck).arg(n) << QString::number(n) << QString::fromLatin1(title);
        };
        row(0, "Death");
        row(6, "The Fool");
        row(21, "Wheel Fortune");
        row(22, "Two of Cups");
        row(25, "Three of Cups");
        row(76, "Queen of Wands");
        row(77, "Two of Pentacles");
    }
    // For the runic pictures, the expected id is not the number in the file name: card-5.jpg must
    // carry id 11.
    QTest::newRow("runic card 5") << QStringLiteral("runictarot/card-5.jpg") << QStringLiteral("11")
                                  << QStringLiteral("The Hanged Man");
    QTest::newRow("runic card 16") << QStringLiteral("runictarot/card-16.jpg") << QStringLiteral("21")
                                   << QStringLiteral("Wheel Fortune");
    QTest::newRow("sign stone 1") << QStringLiteral("runictarot/signstone-1.jpg") << QStringLiteral("8")
                                  << QStringLiteral("Fehu");
    QTest::newRow("sign stone 3") << QStringLiteral("runictarot/signstone-3.jpg") << QStringLiteral("6")
                                  << QStringLiteral("Ehwaz");
    QTest::newRow("planet stone 6") << QStringLiteral("runictarot/planetstone-6.jpg") << QStringLiteral("22")
                                    << QStringLiteral("Thurisaz");
    QTest::newRow("planet stone 7") << QStringLiteral("runictarot/planetstone-7.jpg") << QStringLiteral("4")
                                    << QStringLiteral("Blank");
    QTest::newRow("set 2") << QStringLiteral("runes/set-2.jpg") << QStringLiteral("2") << QStringLiteral("Jade");
    QTest::newRow("rune spread 3") << QStringLiteral("runes/spread-3.jpg") << QStringLiteral("3")
                                   << QStringLiteral("Norn");
    QTest::newRow("spread 9") << QStringLiteral("pic/c9.jpg") << QStringLiteral("9")
                              << QStringLiteral("The Romany/ Gypsy Spread");
}

void TestPictures::identity()
{
    QFETCH(QString, file);
    QFETCH(QString, id);
    QFETCH(QString, text);
    // Find without a kind takes the file's first manifest line. The id and text checked are
    // therefore those of whichever line for the file comes first.
    const Entry* e = Find(file);
    QVERIFY2(e, qPrintable(file + QStringLiteral(" is not in the manifest")));
    QCOMPARE(e->id, id);
    QCOMPARE(e->text, text);
}

void TestPictures::everyCardAndStoneNamedByItsTable()
{
    for (const char* deck : {"o", "m"})
        for (int n = 0; n < tarot::CardCount; ++n) {
            const Entry* e = Find(QStringLiteral("cards/%1%2.jpg").arg(QLatin1String(deck)).arg(n));
            QVERIFY(e);
            // Each card's manifest text must equal the title table's entry exactly, so a change to
            // either side shows up here.
            QCOMPARE(e->text, tarot::CardTitle(n));
        }
    // Image n of a set is the stone with StoneNumber n, whose name is text n - 1.
    for (const QString& set : SetFolders)
        for (int n = 1; n <= 25; ++n) {
            const Entry* e = Find(QStringLiteral("stones/%1/%2.jpg").arg(set).arg(n));
            QVERIFY(e);
            QCOMPARE(e->id, QString::number(n));
            // RuneNames is indexed from 0 while stones are numbered from 1. So stone 8 must carry
            // RuneNames[7], which is "Fehu".
            QCOMPARE(e->text, RuneNames[n - 1]);
        }
}

void TestPictures::glyphs()
{
    // Glyph lines are gathered in manifest order. The loop below requires that order to follow
    // RuneNames, with ids running from 1 to 25.
    QList<const Entry*> glyphs;
    for (const Entry& e : Manifest())
        if (e.kind == QLatin1String("glyph"))
            glyphs.append(&e);
    QCOMPARE(glyphs.size(), 25);
    for (int i = 0; i < 25; ++i) {
        // A glyph's text has three ';'-separated parts: the rune's name, a number, and a rectangle
        // given as "x,y,w,h" or "none".
        const QStringList parts = glyphs[i]->text.split(QLatin1Char(';'));
        QCOMPARE(parts.size(), 3);
        QCOMPARE(glyphs[i]->id, QString::number(i + 1));
        QCOMPARE(parts[0], RuneNames[i]);
        // Blank is the one rune with no glyph, so its number must be 0 and its rectangle "none".
        if (RuneNames[i] == QLatin1String("Blank")) {
            QCOMPARE(parts[1], QStringLiteral("0"));
            QCOMPARE(parts[2], QStringLiteral("none"));
            continue;
        }
        QVERIFY(parts[1].toInt() > 0);
        // The stone's labels start at y 114; upright and mirrored glyphs must both clear them.
        const QStringList r = parts[2].split(QLatin1Char(','));
        QCOMPARE(r.size(), 4);
        // The bottom is inclusive, y + h - 1. So y 40 with h 50 gives rows 40 to 89.
        const int top = r[1].toInt(), bottom = r[1].toInt() + r[3].toInt() - 1;
        QVERIFY2(top >= 37 && bottom <= 113, qPrintable(RuneNames[i] + QLatin1Char(' ') + parts[2]));
        // Flipping a 151-row stone top to bottom sends row y to 150 - y. The band 40..89 becomes
        // 61..110, and both bands must stay within 37..113.
        QVERIFY2(151 - 1 - bottom >= 37 && 151 - 1 - top <= 113, qPrintable(RuneNames[i]));
    }
}

void TestPictures::cardFacesDiffer()
{
    for (int n = 0; n < tarot::CardCount; ++n) {
        const QImage o = Load(Folder(QStringLiteral("cards/o%1.jpg").arg(n)));
        const QImage m = Load(Folder(QStringLiteral("cards/m%1.jpg").arg(n)));
        // The neighbour wraps around, so the last card is also compared with card 0.
        const int next = (n + 1) % tarot::CardCount;
        const QString label = QStringLiteral("card %1").arg(n);
        QVERIFY2(Difference(o, m) > ClearlyDifferent, qPrintable(label + QStringLiteral(": o and m alike")));
        QVERIFY2(Difference(o, Load(Folder(QStringLiteral("cards/o%1.jpg").arg(next)))) > ClearlyDifferent,
                 qPrintable(label + QStringLiteral(": o like its neighbour")));
        QVERIFY2(Difference(m, Load(Folder(QStringLiteral("cards/m%1.jpg").arg(next)))) > ClearlyDifferent,
                 qPrintable(label + QStringLiteral(": m like its neighbour")));
        // A reversed card is shown turned: the turn has to show.
        QVERIFY2(Difference(o, o.mirrored(true, true)) > ClearlyDifferent, qPrintable(label));
        QVERIFY2(Difference(m, m.mirrored(true, true)) > ClearlyDifferent, qPrintable(label));
    }
    // The placeholder must not look like a real face; the fifth card of each deck stands in for
    // all of them.
    const QImage placeholder = Load(Folder(QStringLiteral("cards/placeholder.jpg")));
    for (const char* face : {"cards/o5.jpg", "cards/m5.jpg"})
        QVERIFY(Difference(placeholder, Load(Folder(QLatin1String(face)))) > ClearlyDifferent);
}

// The four courts of a rank, side by side, tell their suits apart by colour at a glance: in each deck the
// robes of the four suits (the Knight's horse cloth) are four colours.
void TestPictures::courtSuitsWearTheirOwnColours()
{
    // The suits are in alphabetical order, the same order in which each rank's four cards follow
    // one another.
    const QStringList suits = {QStringLiteral("Cups"), QStringLiteral("Pentacles"), QStringLiteral("Swords"),
                               QStringLiteral("Wands")};
    for (const char* deck : {"o", "m"}) {
        for (int rank = 0; rank < 4; ++rank) { // King, Knight, Page, Queen: four numbers in a row from 61
            QList<QColor> robes;
            for (int suit = 0; suit < 4; ++suit) {
                // For example, rank 1 and suit 2 give card 61 + 4 + 2 = 67, whose title must end
                // in "Swords".
                const int n = 61 + 4 * rank + suit;
                const QString file = QStringLiteral("cards/%1%2.jpg").arg(QLatin1String(deck)).arg(n);
                QVERIFY2(tarot::CardTitle(n).endsWith(suits[suit]), qPrintable(file));
                const Entry* robe = Find(file, QStringLiteral("robe"));
                QVERIFY2(robe, qPrintable(file + QStringLiteral(" names no robe")));
                // A robe line's text is an "x,y" point to sample on the card.
                const QStringList at = robe->text.split(QLatin1Char(','));
                const QImage img = Load(Folder(file));
                // Because && short-circuits, the coordinates are read only once the text is known
                // to hold exactly two fields.
                QVERIFY2(at.size() == 2 && img.rect().contains(at[0].toInt(), at[1].toInt()), qPrintable(file));
                robes << img.pixelColor(at[0].toInt(), at[1].toInt());
            }
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j) {
                    const QColor a = robes[i], b = robes[j];
                    // The Euclidean distance in RGB. For example, (255,0,0) against (255,128,0) is
                    // 128, well over the 50 required.
                    const double apart = std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
                    // All six pairs of the four suits are checked, so no two suits of one rank may
                    // share a colour.
                    QVERIFY2(apart > 50, qPrintable(QStringLiteral("%1: %2 and %3 of rank %4 wear %5 and %6")
                                                        .arg(QLatin1String(deck), suits[i], suits[j])
                                                        .arg(61 + 4 * rank)
                                                        .arg(a.name(), b.name())));
                }
        }
    }
}

void TestPictures::cardCornerStaysLight()
{
    // The card-layout window prints the position number in magenta over the top-left 41 x 33 pixels.
    QStringList files;
    for (const char* deck : {"o", "m"})
        for (int n = 0; n < tarot::CardCount; ++n)
            files << Folder(QStringLiteral("cards/%1%2.jpg").arg(QLatin1String(deck)).arg(n));
    // The runic cards are 142 wide, so the 41 x 33 corner fits them as well as the 144-wide faces.
    for (int i = 1; i <= 17; ++i)
        files << Folder(QStringLiteral("runictarot/card-%1.jpg")).arg(i);
    for (const QString& path : files) {
        const QImage img = Load(path);
        QVERIFY(!img.isNull());
        double lightness = 0;
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 41; ++x) {
                const QColor c = img.pixelColor(x, y);
                // A pixel counts as magenta-like when red and blue are both above 150 while green
                // is below 110. Any such pixel in the corner fails the card.
                const bool magentaLike = c.red() > 150 && c.blue() > 150 && c.green() < 110;
                QVERIFY2(!magentaLike, qPrintable(path));
                lightness += c.lightness();
            }
        // The mean HSL lightness over the 41 * 33 = 1353 corner pixels must exceed 170 out of 255.
        QVERIFY2(lightness / (41 * 33) > 170, qPrintable(path + QStringLiteral(": corner too dark")));
    }
}

void TestPictures::stonesDiffer()
{
    // Stones that can lie reversed are mirrored top to bottom; the mirror has to show, even for the
    // runes whose glyph is symmetric that way.
    const QList<int> canLieReversed = {1, 2, 3, 6, 7, 8, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25};
    for (const QString& set : SetFolders) {
        for (int n = 1; n <= 25; ++n) {
            // The %1 and %2 placeholders pass through Folder unchanged and are filled afterwards.
            const QImage stone = Load(Folder(QStringLiteral("stones/%1/%2.jpg")).arg(set).arg(n));
            const QString label = set + QLatin1Char(' ') + QString::number(n);
            // Stone 25 has no next stone. Unlike the cards, the stones do not wrap around to stone
            // 1.
            if (n < 25)
                QVERIFY2(Difference(stone, Load(Folder(QStringLiteral("stones/%1/%2.jpg")).arg(set).arg(n + 1))) >
                             ClearlyDifferent,
                         qPrintable(label));
            // mirrored(false, true) flips top to bottom only, matching how a reversed stone is
            // drawn.
            if (canLieReversed.contains(n))
                QVERIFY2(Difference(stone, stone.mirrored(false, true)) > ClearlyDifferent, qPrintable(label));
        }
    }
    // The same stone differs from set to set.
    for (int t = 0; t + 1 < SetFolders.size(); ++t)
        QVERIFY(Difference(Load(Folder(QStringLiteral("stones/%1/8.jpg")).arg(SetFolders[t])),
                           Load(Folder(QStringLiteral("stones/%1/8.jpg")).arg(SetFolders[t + 1]))) > ClearlyDifferent);
    // The empty place is plain white.
    const QImage blank = Load(Folder(QStringLiteral("stones/blank-place.jpg")));
    // Samples every tenth pixel in both directions. Each sample must have lightness above 250 out
    // of 255.
    for (int y = 0; y < blank.height(); y += 10)
        for (int x = 0; x < blank.width(); x += 10)
            QVERIFY(QColor(blank.pixel(x, y)).lightness() > 250);
}

void TestPictures::spreadPicturesDiffer()
{
    // Consecutive tarot spread pictures must be clearly distinct; a failure reports the lower
    // index.
    for (int k = 0; k + 1 < tarot::SpreadCount; ++k)
        QVERIFY2(Difference(Load(Folder(QStringLiteral("pic/c%1.jpg").arg(k))),
                            Load(Folder(QStringLiteral("pic/c%1.jpg").arg(k + 1)))) > ClearlyDifferent,
                 qPrintable(QString::number(k)));
    // The five rune spread choices face a looser threshold of 1.0 instead of ClearlyDifferent.
    for (int i = 0; i + 1 < 5; ++i)
        QVERIFY(Difference(Load(Folder(QStringLiteral("runes/spread-%1.jpg")).arg(i)),
                           Load(Folder(QStringLiteral("runes/spread-%1.jpg")).arg(i + 1))) > 1.0);
}

void TestPictures::spreadRectangles()
{
    for (int k = 0; k < tarot::SpreadCount; ++k) {
        const QString file = QStringLiteral("pic/c%1.jpg").arg(k);
        QList<QRect> rects;
        // Gathers this picture's place lines in manifest order. Each id must equal the running
        // count, so the places must be listed 0, 1, 2 and so on without gaps.
        for (const Entry& e : Manifest())
            if (e.file == file && e.kind == QLatin1String("place")) {
                const QStringList r = e.text.split(QLatin1Char(','));
                QCOMPARE(e.id, QString::number(rects.size()));
                rects.append(QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()));
            }
        const QList<tarot::CardPlace>& layout = tarot::SpreadLayout(k);
        // Each CardPlace of the layout must have exactly one rectangle.
        QCOMPARE(rects.size(), layout.size());
        const QImage img = Load(Folder(file));
        for (int i = 0; i < rects.size(); ++i) {
            QVERIFY2(img.rect().contains(rects[i]), qPrintable(file));
            for (int j = i + 1; j < rects.size(); ++j)
                QVERIFY2(rects[i].intersects(rects[j]) == (k == tarot::CelticCrossSpread && i == 0 && j == 1),
                         qPrintable(QStringLiteral("%1: %2 and %3").arg(file).arg(i).arg(j)));
            // The card, not the cloth, is drawn there: the backs are violet, the cloth green.
            const QColor c = img.pixelColor(rects[i].center().x(), rects[i].top() + rects[i].height() / 7);
            QVERIFY2(c.blue() > c.green(), qPrintable(QStringLiteral("%1 place %2").arg(file).arg(i)));
        }
        // The drawing follows the table: one scale, one offset, for every card.
        const bool crossing = k == tarot::CelticCrossSpread;
        if (rects.size() > 1) {
            // Scale from the two places farthest apart, then every other place must agree with it.
            int far = 1;
            // span(i) is the larger of the horizontal and vertical distances in layout units
            // between place i and place 0.
            auto span = [&](int i) {
                return std::max(std::abs(layout[i].left - layout[0].left), std::abs(layout[i].top - layout[0].top));
            };
            // far starts at place 1, and a later place replaces it only on a strictly larger span,
            // so a tie keeps the lower index.
            for (int i = 2; i < rects.size(); ++i)
                if (span(i) > span(far))
                    far = i;
            // Measures along whichever axis separates far from place 0 more in the layout, so the
            // divisor is the larger layout distance.
            const bool alongX = std::abs(layout[far].left - layout[0].left) >= std::abs(layout[far].top - layout[0].top);
            // For example, layout lefts of 0 and 1000 with drawn lefts of 10 and 110 give a scale
            // of 100 / 1000 = 0.1.
            const double scale = alongX ? double(rects[far].left() - rects[0].left()) / (layout[far].left - layout[0].left)
                                        : double(rects[far].top() - rects[0].top()) / (layout[far].top - layout[0].top);
            QVERIFY(scale > 0);
            for (int i = 1; i < rects.size(); ++i) {
                const double dx = (layout[i].left - layout[0].left) * scale;
                const double dy = (layout[i].top - layout[0].top) * scale;
                const QPoint d = rects[i].topLeft() - rects[0].topLeft();
                // Each place's offset from place 0 must match its layout offset times the scale to
                // within 2 pixels. With a scale of 0.1, a layout offset of 500 must be drawn 48 to
                // 52 pixels away.
                QVERIFY2(std::abs(d.x() - dx) <= 2 && std::abs(d.y() - dy) <= 2,
                         qPrintable(QStringLiteral("%1 place %2").arg(file).arg(i)));
                // Every place must be as wide as place 0 to within a pixel, except the Celtic
                // Cross's crossing card.
                if (!(crossing && i == 1))
                    QVERIFY(std::abs(rects[i].width() - rects[0].width()) <= 1);
            }
        }
        if (crossing)
            QVERIFY(rects[1].width() > rects[1].height());
    }
}

// Every picture but the pointer has a twin for dense screens: twice the pixels each way; the same picture
// (made smaller again, it is nearer to its own picture than to the one before it of that size); and drawn
// afresh rather than enlarged (its edges are crisper than an enlargement's).
void TestPictures::twins()
{
    // Each file is handled once even when it has several manifest lines.
    QStringList seen;
    QHash<QSize, QImage> lastOfSize;  // the picture seen last of each size
    for (const Entry& e : Manifest()) {
        if (e.file == QLatin1String("-") || seen.contains(e.file))
            continue;
        seen << e.file;
        // Resource paths starting with ':' are used as they are; everything else is joined to the
        // program folder.
        const QString path = e.file.startsWith(QLatin1Char(':')) ? e.file : Folder(e.file);
        // platform::TwinFile gives the path of the twin for a picture's path.
        const QString twinPath = platform::TwinFile(path);
        // A cursor picture must have no twin at all.
        if (e.kind == QLatin1String("cursor")) {
            QVERIFY2(!QFile::exists(twinPath), qPrintable(twinPath));
            continue;
        }
        const QImage picture = Load(path);
        const QImage twin = Load(twinPath);
        QVERIFY2(!twin.isNull(), qPrintable(twinPath + QStringLiteral(" is missing or does not decode")));
        // Multiplying a QSize by 2 doubles both sides, so a 144 x 250 picture needs a 288 x 500
        // twin.
        QVERIFY2(twin.size() == picture.size() * 2, qPrintable(twinPath));

        const QImage smaller = twin.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double same = Difference(smaller, picture);
        // Once scaled back down, the twin must stay within a mean difference of 16 of its own
        // picture.
        QVERIFY2(same < 16, qPrintable(QStringLiteral("%1 differs from its picture by %2").arg(twinPath).arg(same)));
        // value() gives a null image when no earlier picture had this size. The comparison is also
        // skipped when the earlier picture is nearly the same as this one, since nearness would
        // then prove nothing.
        const QImage before = lastOfSize.value(picture.size());
        if (!before.isNull() && Difference(before, picture) > ClearlyDifferent) {
            const double other = Difference(smaller, before);
            QVERIFY2(same < other, qPrintable(QStringLiteral("%1 is nearer the picture before it (%2) than its own (%3)")
                                                  .arg(twinPath).arg(other).arg(same)));
        }
        // insert replaces the earlier entry, so each size keeps only the most recent picture.
        lastOfSize.insert(picture.size(), picture);

        // Pictures with an edge anywhere, in the photographic format: icons are judged by their size alone,
        // their transparent surroundings would dominate.
        const QImage enlarged = picture.scaled(twin.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (path.endsWith(QLatin1String(".jpg")) && Crispness(picture) > 0.5)
            QVERIFY2(Crispness(twin) > 1.15 * Crispness(enlarged),
                     qPrintable(QStringLiteral("%1 is no crisper than its picture enlarged (%2 against %3)")
                                    .arg(twinPath)
                                    .arg(Crispness(twin))
                                    .arg(Crispness(enlarged))));
    }
    // The same floor as manifestNamesEveryPicture, so an empty or short manifest cannot pass by
    // checking nothing.
    QVERIFY(seen.size() > 300);
}

// QTEST_MAIN makes the application object and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this source file.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
