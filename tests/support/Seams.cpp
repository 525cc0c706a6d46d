/*
 * Gives tests fakes of the desktop services that record each call and answer from queues or fields
 * a test fills in. installSeams makes them once per process and hands ownership to the platform's
 * setters, keeping raw pointers in one global Seams. resetSeams must run only after that: it
 * clears the records, restores default answers and points the settings store at a fresh file.
 */
#include "Seams.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace testing {

// The box is recorded and whileShown runs before an answer is taken, so a hook sees its own box in
// shown. With no queued answer, Yes/No boxes give No and any other box gives Ok.
platform::MsgResult FakeMessageBoxes::show(QWidget* parent, const QString& text, platform::MsgIcon icon,
                                           platform::MsgButtons buttons, const QString& title)
{
    shown.append({text, icon, buttons, title, parent});
    if (whileShown)
        whileShown();
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No : platform::MsgResult::Ok;
}

// An empty answer queue yields an empty name, which callers take as a cancelled dialog.
QString FakeFileDialogs::saveFileName(QWidget*, const platform::FileDialogRequest& r)
{
    requests.append(r);
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString FakeFileDialogs::openFileName(QWidget*, const platform::FileDialogRequest& r)
{
    requests.append(r);
    return answers.isEmpty() ? QString() : answers.dequeue();
}

// When immediate, fn runs inside this call, before after() returns; otherwise it waits with a
// guarded pointer to its context.
void FakeScheduler::after(int ms, QObject* context, std::function<void()> fn)
{
    requestedDelays.append(ms);
    if (immediate)
        fn();
    else
        pending_.append({context, std::move(fn)});
}

void FakeScheduler::runPending()
{
    // Swapping the list out first means callbacks that schedule again land in a new list and wait
    // for the next call, not this pass. A callback whose context was destroyed is dropped.
    const QList<Pending> now = std::exchange(pending_, {});
    for (const Pending& p : now)
        if (p.context)
            p.fn();
}

platform::PrinterList FakePrintSystem::printers()
{
    // With real set, the hooks run after the real answer, so a test can change the service between
    // two questions.
    if (real) {
        const platform::PrinterList list = real->printers();
        if (afterList)
            afterList();
        return list;
    }
    platform::PrinterList list;
    list.service = service;
    // A service that does not answer lists no printers even if queues is filled; the default is
    // the first queue only when there is one and hasDefault holds.
    if (service == platform::ServiceAnswer::Answered) {
        list.printers = queues;
        if (!queues.isEmpty() && hasDefault)
            list.defaultPrinter = queues.constFirst();
    }
    return list;
}

platform::QueueLayout FakePrintSystem::defaultLayout(const QString& printer)
{
    if (real) {
        const platform::QueueLayout layout = real->defaultLayout(printer);
        if (afterLayout)
            afterLayout();
        return layout;
    }
    // Every printer gets A4 portrait with 10 mm margins, under the fake's service answer.
    return {service, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10))};
}

platform::QueueState FakePrintSystem::queueState(const QString& printer)
{
    if (real)
        return real->queueState(printer);
    platform::QueueState unknown;
    unknown.service = service;
    // An unlisted queue, or a silent service, gives an empty state that carries only the service
    // answer.
    return service == platform::ServiceAnswer::Answered && queues.contains(printer) ? state : unknown;
}

platform::PrintJobAnswer FakePrintSystem::submit(const QString& printer, const QString& pdfFile, const QString& title,
                                                 const QList<QPair<QByteArray, QByteArray>>& options)
{
    if (real)
        return real->submit(printer, pdfFile, title, options);
    QFile file(pdfFile);
    // The PDF's bytes are read now, so a caller may delete the file afterwards; an unreadable file
    // is kept as empty bytes, and refused jobs are recorded too.
    jobs.append({printer, title, pdfFile, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), options});
    platform::PrintJobAnswer answer;
    if (!refusal.isEmpty()) {
        answer.reason = refusal;
        return answer;
    }
    answer.accepted = true;
    // The id counts every recorded job, refused ones included: a third submit after one refusal
    // gets 3.
    answer.jobId = static_cast<int>(jobs.size());
    return answer;
}

namespace {
Seams* g_seams = nullptr;
QTemporaryDir* g_temp = nullptr;
// Numbers the settings files, so each reset writes settings-1.ini, settings-2.ini and so on.
int g_settingsSerial = 0;
} // namespace

Seams& installSeams()
{
    if (g_seams)
        return *g_seams;
    g_temp = new QTemporaryDir;
    g_seams = new Seams;
    auto messages = std::make_unique<FakeMessageBoxes>();
    auto files = std::make_unique<FakeFileDialogs>();
    auto shell = std::make_unique<FakeShell>();
    auto random = std::make_unique<FakeRandom>();
    auto scheduler = std::make_unique<FakeScheduler>();
    auto screen = std::make_unique<FakeScreen>();
    auto clock = std::make_unique<FakeClock>();
    auto exit = std::make_unique<FakeExit>();
    auto guard = std::make_unique<FakeInstanceGuard>();
    auto print = std::make_unique<FakePrintSystem>();
    *g_seams = {messages.get(), files.get(), shell.get(), random.get(), scheduler.get(), screen.get(),
                clock.get(),    exit.get(),  guard.get(), print.get(),  QString(),    g_temp->path()};
    // The raw pointers were stored above, before ownership moved into the platform.
    platform::setMessageBoxes(std::move(messages));
    platform::setFileDialogs(std::move(files));
    platform::setShell(std::move(shell));
    platform::setRandom(std::move(random));
    platform::setScheduler(std::move(scheduler));
    platform::setScreenMetrics(std::move(screen));
    platform::setClock(std::move(clock));
    platform::setProcessExit(std::move(exit));
    platform::setInstanceGuard(std::move(guard));
    platform::setPrintSystem(std::move(print));
    resetSeams();
    return *g_seams;
}

Seams& seams() { return installSeams(); }

void resetSeams()
{
    Seams& s = *g_seams;
    s.messages->shown.clear();
    s.messages->answers.clear();
    s.messages->whileShown = nullptr;
    s.files->answers.clear();
    s.files->requests.clear();
    s.shell->opened.clear();
    s.shell->onOpen = nullptr;
    s.random->values.clear();
    s.random->fallback = 0.0;
    s.random->reseeds = 0;
    s.random->taken = 0;
    // Immediate mode is restored first; leftovers of the previous test then run if their context
    // still lives.
    s.scheduler->immediate = true;
    s.scheduler->runPending();
    s.scheduler->requestedDelays.clear();
    *s.screen = FakeScreen();
    *s.clock = FakeClock();
    s.exit->exits = 0;
    s.guard->anotherRunning = false;
    s.guard->releases = 0;
    // Dropping the real guard makes previousInstance answer from the flag again.
    s.guard->real.reset();
    *s.print = FakePrintSystem();
    s.settingsFile = QDir(s.tempDir).filePath(QStringLiteral("settings-%1.ini").arg(++g_settingsSerial));
    platform::setSettingsStore(platform::makeIniSettingsStore(s.settingsFile));
}

} // namespace testing
