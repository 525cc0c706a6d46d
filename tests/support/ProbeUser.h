#pragma once
// The user a test's other processes run as, for the tests that start copies of the program or of its
// guard beside the test: where the test runs as the superuser, for whom no folder is closed, a user of no
// standing (one of its own for each test process, so that runs side by side never meet in the system's
// temporary folder, nor in the user's lock there); otherwise the test's own user.
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class QProcess;

namespace testing {

uid_t probeUser();
// Runs the process as the probe's user.
void runAsProbeUser(QProcess& process);
// Whether the probe's user may search a folder (or run a program): asked of the system as that user, so
// every folder above it counts, as it does for the probe itself. A build under a private home (a
// container's /root is 0700) is out of reach for a user of no standing.
bool probeUserCanReach(const QString& path);
// Where the folders the probe's user works in are made: the test's own temporary folder where that user
// can reach it, else the system's.
QString probeArea();

// A folder of the test's own, made where the probe's user can reach it.
class ProbeFolder : public QTemporaryDir {
public:
    ProbeFolder();
};

// A program as the probe's user can start it: where it was built, or else a copy in a folder that user
// can reach, made once for the run.
QString probeProgram(const QString& built);
// Hands a folder to the probe's user, so that it may write there.
bool giveToProbeUser(const QString& folder);
// Lets the probe's user through a folder the test made (QTemporaryDir makes it for its owner alone).
bool openToProbeUser(const QString& folder);
// Closes a folder to writing for the probe's user, whoever that is: its owner too, so also where the test
// runs as an ordinary user, who is the probe's user and owns the folder.
bool closeToProbeUser(const QString& folder);

} // namespace testing
