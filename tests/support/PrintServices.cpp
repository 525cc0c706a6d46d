#include "PrintServices.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace testing {

PrintServerChosen::PrintServerChosen(const QString& server) : kept_("CUPS_SERVER")
{
    qputenv("CUPS_SERVER", server.toLocal8Bit());
    // libcups reads the variable once for each thread and keeps what it read: it is told to read again.
    cupsSetServer(nullptr);
}

PrintServerChosen::~PrintServerChosen()
{
    // The variable is put back as the kept one ends, after this; libcups reads it again when next asked.
    cupsSetServer(nullptr);
}

namespace {

// A socket listening on a port of the loopback the system chose, and the port; -1 when none.
int listenOnTheLoopback(quint16* port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(s, 64) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(s);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return s;
}

} // namespace

SilentPrintService::SilentPrintService()
{
    // Connections wait in the system's queue of the listener, taken by nobody: no word is ever sent.
    socket_ = listenOnTheLoopback(&port_);
}

SilentPrintService::~SilentPrintService()
{
    if (socket_ >= 0)
        ::close(socket_);
}

QString SilentPrintService::server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

FullPrintService::FullPrintService()
{
    // A listener that keeps no connection waiting beyond the first it holds, and takes none: once one
    // waits, the system drops every other that comes, and each runs out of time.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 0) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    port_ = ntohs(address.sin_port);
    // Connections of its own until one is left out: the queue is full then.
    for (int attempt = 0; attempt < 8 && !full_; ++attempt) {
        const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (c < 0)
            return;
        waiting_.append(c);
        if (::connect(c, reinterpret_cast<sockaddr*>(&address), size) == 0)
            continue;
        if (errno != EINPROGRESS)
            return;
        pollfd wait {c, POLLOUT, 0};
        full_ = ::poll(&wait, 1, 1000) == 0;
    }
}

FullPrintService::~FullPrintService()
{
    for (int c : std::as_const(waiting_))
        ::close(c);
    if (socket_ >= 0)
        ::close(socket_);
}

QString FullPrintService::server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

QString PrivateScheduler::program()
{
    for (const QString& path : {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/local/sbin/cupsd")})
        if (QFileInfo(path).isExecutable())
            return path;
    return {};
}

PrivateScheduler::PrivateScheduler(const QList<PrintQueue>& queues) : queues_(queues)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
}

PrivateScheduler::~PrivateScheduler() { end(); }

QString PrivateScheduler::server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

namespace {

// A driver that takes a PDF document as it is, with two pages, the one named its default: Letter and A5,
// each with a quarter of an inch at the sides and half an inch at the top and bottom that it cannot
// print on.
QString driver(const QString& defaultPage)
{
    QString ppd = QStringLiteral(
        "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
        "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n"
        "*ModelName: \"Test\"\n*ShortNickName: \"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n"
        "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n*FileSystem: False\n"
        "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
        "*cupsFilter: \"application/pdf 0 -\"\n");
    const QList<std::pair<QString, QString>> pages {{QStringLiteral("Letter"), QStringLiteral("612 792")},
                                                    {QStringLiteral("A5"), QStringLiteral("420 595")}};
    for (const char* option : {"PageSize", "PageRegion"}) {
        ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: %2\n")
                   .arg(QLatin1String(option), defaultPage);
        for (const auto& [name, size] : pages)
            ppd +=
                QStringLiteral("*%1 %2: \"<</PageSize[%3]>>setpagedevice\"\n").arg(QLatin1String(option), name, size);
        ppd += QStringLiteral("*CloseUI: *%1\n").arg(QLatin1String(option));
    }
    ppd += QStringLiteral("*DefaultImageableArea: %1\n*DefaultPaperDimension: %1\n").arg(defaultPage);
    for (const auto& [name, size] : pages) {
        const QStringList wh = size.split(QLatin1Char(' '));
        ppd += QStringLiteral("*ImageableArea %1: \"18 36 %2 %3\"\n*PaperDimension %1: \"%4\"\n")
                   .arg(name)
                   .arg(wh[0].toInt() - 18)
                   .arg(wh[1].toInt() - 36)
                   .arg(size);
    }
    return ppd + QStringLiteral("*DefaultResolution: 300dpi\n*DefaultFont: Courier\n"
                                "*Font Courier: Standard \"(002.004S)\" Standard ROM\n");
}

} // namespace

bool PrivateScheduler::writeConfiguration(QString* whyNot) const
{
    const QDir root(dir_.path());
    for (const char* folder : {"spool/temp", "log", "cache", "state", "ppd"})
        root.mkpath(QString::fromLatin1(folder));
    auto write = [&](const char* name, const QString& text) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size())
            return true;
        *whyNot = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    };
    // Everything the scheduler keeps or writes stays in the test's folder; it listens on the loopback
    // alone, shares nothing and asks nobody for a password.
    const QString files =
        QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\nRequestRoot %1/spool\n"
                       "TempDir %1/spool/temp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                       "PageLog %1/log/page_log\nPrintcap %1/printcap\nDataDir /usr/share/cups\n"
                       "ServerBin /usr/lib/cups\nFileDevice Yes\nSandboxing Relaxed\n")
            .arg(root.path());
    const QString scheduler = QStringLiteral("Listen 127.0.0.1:%1\nBrowsing No\nLogLevel warn\nDefaultAuthType None\n"
                                             "WebInterface No\n<Location />\nOrder Allow,Deny\nAllow all\n</Location>\n"
                                             "<Policy default>\n<Limit All>\nOrder Allow,Deny\nAllow all\n</Limit>\n"
                                             "</Policy>\n")
                                  .arg(port_);
    QString printers;
    for (const PrintQueue& q : queues_) {
        const QString tag = q.isDefault ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer");
        printers += QStringLiteral("<%1 %2>\nInfo %2\nDeviceURI file:///dev/null\nState %3\n")
                        .arg(tag, q.name, q.stopped ? QStringLiteral("Stopped") : QStringLiteral("Idle"));
        if (!q.message.isEmpty())
            printers += QStringLiteral("StateMessage %1\n").arg(q.message);
        if (!q.media.isEmpty())
            printers += QStringLiteral("Option media %1\n").arg(q.media);
        if (!q.driverPage.isEmpty() &&
            !write(QStringLiteral("ppd/%1.ppd").arg(q.name).toLatin1().constData(), driver(q.driverPage)))
            return false;
        printers += QStringLiteral("Accepting %1\nShared No\n</%2>\n")
                        .arg(q.accepting ? QStringLiteral("Yes") : QStringLiteral("No"), tag);
    }
    return write("cups-files.conf", files) && write("cupsd.conf", scheduler) && write("printers.conf", printers);
}

QString PrivateScheduler::log() const
{
    QFile file(QDir(dir_.path()).filePath(QStringLiteral("log/error_log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool PrivateScheduler::start(QString* whyNot)
{
    if (!dir_.isValid()) {
        *whyNot = QStringLiteral("no folder for the scheduler: ") + dir_.errorString();
        return false;
    }
    // A port free a moment ago may be taken by the time the scheduler asks for it: a few are tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int probe = listenOnTheLoopback(&port_);
        if (probe < 0) {
            *whyNot = QStringLiteral("no port on the loopback: ") + qt_error_string(errno);
            return false;
        }
        ::close(probe);
        if (!writeConfiguration(whyNot))
            return false;
        const QDir root(dir_.path());
        process_.start(program(),
                       {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                        QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
        if (!process_.waitForStarted(10000)) {
            *whyNot = process_.errorString();
            return false;
        }
        // Up when it answers a question; a scheduler that could not listen ends at once.
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            if (http_t* http =
                    httpConnect2("127.0.0.1", port_, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
                httpSetTimeout(http, 5.0, nullptr, nullptr);
                ipp_t* response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
                const bool answered = response != nullptr;
                ippDelete(response);
                httpClose(http);
                if (answered)
                    return true;
            }
            QThread::msleep(50);
            process_.waitForFinished(0);
        }
        *whyNot =
            QStringLiteral("the scheduler did not come up: ") + QString::fromLocal8Bit(process_.readAll()) + log();
        end();
    }
    return false;
}

int PrivateScheduler::documentsHeld() const { return int(heldDocuments().size()); }

QStringList PrivateScheduler::heldDocuments() const
{
    // The scheduler keeps each job's document as d<job>-<number> beside the job's own c<job>.
    const QDir spool(QDir(dir_.path()).filePath(QStringLiteral("spool")));
    QStringList paths;
    for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
        paths << spool.filePath(name);
    return paths;
}

void PrivateScheduler::hang()
{
    if (process_.state() == QProcess::Running)
        ::kill(pid_t(process_.processId()), SIGSTOP);
}

void PrivateScheduler::end()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // A scheduler stopped where it stood takes the signal to end once it goes on.
    ::kill(pid_t(process_.processId()), SIGCONT);
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

} // namespace testing
