#include "shell/ToolSwitch.h"

#include "platform/Forms.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Quit.h"
#include "shell/frmMDI.h"

#include <QPointer>

#include <array>

namespace shell {

namespace {

QStringList& unloadOrder()
{
    static QStringList order;
    return order;
}

// The entry of the tool of an index; none for an index no tool has.
ToolEntry* entry(int tool)
{
    static std::array<ToolEntry, kToolCount> entries;
    return tool >= 0 && tool < kToolCount ? &entries[static_cast<size_t>(tool)] : nullptr;
}

} // namespace

void SetToolWindowUnloadOrder(QStringList order) { unloadOrder() = std::move(order); }

void SetToolEntry(int tool, ToolEntry toolEntry)
{
    if (ToolEntry* e = entry(tool))
        *e = std::move(toolEntry);
}

const QStringList& ToolWindowUnloadOrder() { return unloadOrder(); }

void UnloadToolWindows()
{
    for (const QString& name : ToolWindowUnloadOrder())
        platform::Forms::Unload(name);
}

void SwitchToTool(int tool)
{
    const ToolEntry* chosen = entry(tool);
    if (!chosen || IsBusy() || IsQuitting())
        return;
    frmMDI* mdi = MDI();
    if (!mdi)
        return;
    UnloadToolWindows();
    mdi->ShowWelcomePanel(false);
    mdi->HideReadingPane();
    mdi->ShowRunesSidePanel(false);
    mdi->ShowRunesStepBar(false);

    QPointer<platform::Form> window = platform::Forms::Get(chosen->window);
    if (!window)
        return;
    window->Show();
    // The load routine may have ended the tool (or the program) already.
    if (!window || window->isUnloading() || IsQuitting())
        return;
    // Centred across the work area, and across what is left of it by whatever the tool shows beside it.
    window->CentreInWorkArea();
    if (chosen->onOpen)
        chosen->onOpen(*mdi);
}

void RunToolSwitch(int controlIndex)
{
    if (controlIndex >= 0 && controlIndex < 2 * kToolCount)
        SwitchToTool(controlIndex % kToolCount);
}

} // namespace shell
