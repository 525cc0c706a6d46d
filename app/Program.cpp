#include "app/Program.h"

#include "app/Registry.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "shell/Startup.h"
#include "shell/frmStartup.h"

#include <QApplication>

#include <dlfcn.h>

namespace app {

StartAhead::StartAhead()
    : fonts_([] {
          // Looked up rather than linked: where the toolkit reads its fonts otherwise, there is nothing to do.
          using Init = int (*)();
          if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
              init();
      }),
      guard_([] { platform::instanceGuard().previousInstance(); })
{
}

StartAhead::~StartAhead() { wait(); }

void StartAhead::wait()
{
    for (std::thread* t : {&fonts_, &guard_})
        if (t->joinable())
            t->join();
}

bool StartProgram()
{
    // Before the first message box: "already running" and the update question come before any window.
    QApplication::setWindowIcon(shell::ProgramIcon());
    // Closing the main window leads to the exit screen; the program ends only through QuitApplication.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        application->setQuitOnLastWindowClosed(false);
    RegisterAllForms();
    auto* startup = platform::Forms::Get<shell::frmStartup>();
    return startup && startup->continuesRunning();
}

} // namespace app
