// Resident memory over many readings: 200 AutoCasts, every spread in turn with each deck, upright and
// reversed, measured against the resident memory after the first. Whatever a reading keeps (pictures
// decoded, texts laid out) must stay within a bound of its own, not grow with the readings made. The
// readings are made at one pixel to the point, then again, by a second run of the bench, at two (a
// picture there takes four times the memory); QT_SCALE_FACTOR set runs at that factor alone.
#include "AutoCastRoad.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    return 0;
}

// The growth allowed above the first reading's resident memory.
constexpr double kGoalMB = 15;

} // namespace

class BenchReadings : public QObject {
    Q_OBJECT
    bench::AutoCastRoad road;

private slots:
    void initTestCase()
    {
        testing::freshProgram();
        QVERIFY(road.open());
    }

    void residentOver200Readings()
    {
        constexpr int kReadings = 200;
        const QByteArray factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toLatin1();
        std::printf("at a scale factor of %s:\n", factor.constData());
        double first = 0, highest = 0;
        for (int i = 0; i < kReadings; ++i) {
            const int spread = i % tarot::catalogue::SpreadCount;
            const int deck = (i / tarot::catalogue::SpreadCount) % tarot::catalogue::DeckCount;
            road.autoCast(tarot::catalogue::SpreadText(spread), tarot::catalogue::SpreadCards(spread), i % 2 == 1,
                          deck);
            const double now = residentMB();
            if (i == 0)
                first = now;
            highest = std::max(highest, now);
            if (i == 0 || (i + 1) % 25 == 0)
                std::printf("after reading %3d: %6.1f MB resident\n", i + 1, now);
        }
        const double last = residentMB();
        std::printf("first reading %.1f MB, after %d readings %.1f MB (highest %.1f MB): %.1f MB above the first; "
                    "goal at most %.0f MB: %s\n",
                    first, kReadings, last, highest, last - first, kGoalMB,
                    last - first <= kGoalMB ? "met" : "NOT met");
        QCOMPARE(tarot::State().DrawnCards.UBound(),
                 tarot::catalogue::SpreadCards((kReadings - 1) % tarot::catalogue::SpreadCount));
    }

    void residentOver200ReadingsAtTwoPixelsToThePoint()
    {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QSKIP("this run is at the scale factor set alone");
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("residentOver200Readings")});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
    }
};

SELVANTHE_TEST_MAIN(BenchReadings)
#include "bench_readings.moc"
