/*
 * Runs a test's helper processes as a probe user and finds where that user can reach. As root this
 * is a user id of its own per process; otherwise it is the test's own user. probeUserCanReach asks
 * the system by running test -x as that user, and probeArea, ProbeFolder and probeProgram build on
 * its answer.
 */
#include "ProbeUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing {

uid_t probeUser()
{
    // Worked out once per process: as root with pid 123456, this gives 200000 + 23456 = 223456.
    static const uid_t uid = ::getuid() == 0 ? static_cast<uid_t>(200000 + ::getpid() % 100000) : ::getuid();
    return uid;
}

void runAsProbeUser(QProcess& process)
{
    if (::getuid() != 0)
        return;
    const uid_t uid = probeUser();
    // The groups and the gid are dropped before the uid, because after setuid the child could no
    // longer change them. Any failure ends the child with 127 rather than letting it run as root.
    process.setChildProcessModifier([uid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(127);
    });
}

bool probeUserCanReach(const QString& path)
{
    QProcess test;
    runAsProbeUser(test);
    test.start(QStringLiteral("/usr/bin/test"), {QStringLiteral("-x"), path});
    return test.waitForFinished(10000) && test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0;
}

QString probeArea()
{
    static const QString area = probeUserCanReach(QDir::tempPath()) ? QDir::tempPath() : QStringLiteral("/tmp");
    return area;
}

ProbeFolder::ProbeFolder() : QTemporaryDir(probeArea() + QStringLiteral("/selvanthe-test-XXXXXX")) {}

QString probeProgram(const QString& built)
{
    if (probeUserCanReach(built))
        return built;
    static ProbeFolder copies;
    const QString copy = copies.filePath(QFileInfo(built).fileName());
    // The copy is made once per file name, in a folder kept for the whole run. If copying or
    // either chmod fails, the built path is returned unchanged.
    if (!QFileInfo::exists(copy) &&
        (!QFile::copy(built, copy) || ::chmod(QFile::encodeName(copies.path()).constData(), 0755) != 0 ||
         ::chmod(QFile::encodeName(copy).constData(), 0755) != 0))
        return built;
    return copy;
}

bool giveToProbeUser(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    return ::chmod(native.constData(), 0755) == 0 &&
           (::getuid() != 0 || ::chown(native.constData(), probeUser(), probeUser()) == 0);
}

bool openToProbeUser(const QString& folder) { return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0; }

bool closeToProbeUser(const QString& folder) { return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0; }

} // namespace testing
