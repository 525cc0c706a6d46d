#include "app/Program.h"
#include "platform/Services.h"
#include "platform/Style.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <vector>

namespace {

// The option as the toolkit reads it: two dashes as one.
QByteArray oneDash(const QByteArray& argument) { return argument.startsWith("--") ? argument.mid(1) : argument; }

// Ends the word list the toolkit reads below: where the toolkit takes it as the value of the option before
// it, that option was given without its own.
const QByteArray kEndOfArguments("-selvanthe-end-of-arguments");

// The command line as the toolkit's application would see it on the offscreen platform, which needs no
// display: "-platform offscreen" first, then the user's arguments, then the end mark. The platform the
// user names, and the options taken only where the platform is X11's (the toolkit's -geometry, -title and
// -icon among them), are left out with their values: the first is for the application that starts, and
// the offscreen platform does not take the others, so would leave them as unknown (Qt has no list of a
// platform's options to ask). Where another platform runs after all, its
// application refuses them in turn, with its display there to do so. One of these options given last,
// with no value after it, is kept aside as missing its value.
class OffscreenArguments {
public:
    OffscreenArguments(int argc, char** argv)
    {
        static const QByteArrayList withValue {"-platform", "-display", "-name", "-visual",
                                               "-geometry", "-title",   "-icon"};
        static const QByteArrayList alone {"-nograb", "-dograb"};
        storage_.emplace_back(argv[0]);
        storage_.emplace_back("-platform");
        storage_.emplace_back("offscreen");
        for (int i = 1; i < argc; ++i) {
            const QByteArray argument(argv[i]);
            if (withValue.contains(oneDash(argument))) {
                if (i + 1 < argc)
                    ++i;
                else
                    withoutValue_ = QString::fromLocal8Bit(argument);
            } else if (!alone.contains(oneDash(argument))) {
                storage_.push_back(argument);
            }
        }
        storage_.push_back(kEndOfArguments);
        for (QByteArray& argument : storage_)
            pointers_.push_back(argument.data());
        pointers_.push_back(nullptr);
        count_ = static_cast<int>(storage_.size());
    }
    int& count() { return count_; }
    char** values() { return pointers_.data(); }
    // The last of the user's arguments given to the toolkit.
    QString last() const { return QString::fromLocal8Bit(storage_[storage_.size() - 2]); }
    // The platform's option given last with no value, or none.
    QString withoutValue() const { return withoutValue_; }

private:
    int count_ = 0;
    std::vector<QByteArray> storage_;
    std::vector<char*> pointers_;
    QString withoutValue_;
};

// A command line refused, told as the toolkit's parser tells an unknown option.
int refuse(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
    return 1;
}

// The toolkit reads its own options only in an application on a platform, and the making of one speaks of
// the platform: of a runtime folder the desktop did not give, of a style it cannot find. What it says there
// is beside the point of a command line it then refuses, and the application that starts says it again; so
// while the offscreen application lasts, only what ends the program is let through.
class QuietWhileReading {
public:
    QuietWhileReading() { toolkits_ = qInstallMessageHandler(pass); }
    ~QuietWhileReading() { qInstallMessageHandler(toolkits_); }
    QuietWhileReading(const QuietWhileReading&) = delete;
    QuietWhileReading& operator=(const QuietWhileReading&) = delete;

private:
    static void pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            toolkits_(type, context, message);
    }
    static inline QtMessageHandler toolkits_ = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    shell::NameProgram();
    platform::settleTemporaryFolder();
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Tarot reading, runes reading and runic tarot in one window."));
    // A word after one dash is one option, as the toolkit reads its own (-reverse, -style): never a run of
    // letters, of which -v would be one.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.addHelpOption();
    options.addVersionOption();

    // --help and --version are answered as a terminal program answers them, with no display: before the
    // application connects to one (a core application only names the program in the usage line).
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool understood = options.parse(arguments);
    if (options.isSet(QStringLiteral("version")) || options.isSet(QStringLiteral("help"))) {
        QCoreApplication terminal(argc, argv);
        if (options.isSet(QStringLiteral("version")))
            options.showVersion();
        options.showHelp();
    }
    // The program takes no word but its options. Where none of its options went unknown, there is no
    // option of the toolkit's either, of which a word could be the value.
    if (understood && !options.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unknown argument '%1'.").arg(options.positionalArguments().constFirst()));
    // The toolkit's own options (-platform, -style, ...) are known only to its application, which takes
    // them out of the command line, and an application on the desktop's platform cannot be made without
    // a display. So a command line with an option the program does not know, or one that asks for the
    // toolkit's options to be listed, is first read by an application on the offscreen platform: an option
    // of the toolkit's without its value, and what is left unknown there or is a word, are told and
    // refused (exit 1), and --help-all is answered (exit 0), before any display is needed. A command line
    // of the toolkit's options alone then goes on to start.
    if (!understood || options.isSet(QStringLiteral("help-all"))) {
        OffscreenArguments offscreen(argc, argv);
        if (!offscreen.withoutValue().isEmpty())
            return refuse(QStringLiteral("Missing value after '%1'.").arg(offscreen.withoutValue()));
        const QuietWhileReading quiet;
        QApplication toolkit(offscreen.count(), offscreen.values());
        QStringList left = toolkit.arguments();
        if (left.isEmpty() || left.constLast() != QString::fromLatin1(kEndOfArguments))
            return refuse(QStringLiteral("Missing value after '%1'.").arg(offscreen.last()));
        left.removeLast();
        options.process(left);
        if (!options.positionalArguments().isEmpty())
            return refuse(QStringLiteral("Unknown argument '%1'.").arg(options.positionalArguments().constFirst()));
    }

    app::StartAhead ahead;
    QApplication app(argc, argv);
    ahead.wait();
    platform::InstallStyle();
    options.process(app);
    if (!app::StartProgram())
        return 0;
    return app.exec();
}
