#pragma once
// The one operation behind the three tool buttons and the three welcome links: close whatever tool is
// open, clear the main window's panels and open the chosen tool's first window, always afresh.
#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

class frmMDI;

// The tools are known by the index of their button and welcome link, 0 to 2 (cmdSelectOption and
// lblCaption 3 to 5), and by nothing else.
inline constexpr int kToolCount = 3;

// What the switch opens for a tool: its first window, and what the main window shows beside it once that
// window is on view (nothing, where none is given).
struct ToolEntry {
    QString window;
    std::function<void(frmMDI&)> onOpen;
};

// The shell knows no tool by name: the composition root hands it the tool windows, in the order they
// are unloaded, and each tool's entry.
void SetToolWindowUnloadOrder(QStringList order);
void SetToolEntry(int tool, ToolEntry entry);

// The tool windows in the order they are unloaded, as handed over.
const QStringList& ToolWindowUnloadOrder();

// Unloads every tool window in that order (a window that is not loaded is passed over).
void UnloadToolWindows();

// The switch for cmdSelectOption index 0..2 or lblCaption index 3..5: the tool of that index (modulo 3).
void RunToolSwitch(int controlIndex);
void SwitchToTool(int tool);

} // namespace shell
