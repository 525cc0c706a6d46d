/*
 * Builds a window's Help menu from the given names in a fixed order of entries and separators.
 * Each entry, when chosen, first asks the answered check, if one was given, and then opens its
 * page or box.
 */
#include "shell/HelpMenu.h"

#include "platform/Forms.h"
#include "shell/frmAbout.h"
#include "shell/modHelp.h"

namespace shell {

QMenu* AddHelpMenu(platform::Form& form, const HelpMenuNames& names, std::function<bool()> answered)
{
    QMenu* menu = form.AddBarMenu(names.menu, names.caption);
    const auto entry = [&](const QString& name, const QString& caption, void (*open)()) {
        // The handler copies answered and open because it is kept after this call returns.
        form.AddMenuItem(menu, name, caption, [answered, open] {
            if (!answered || answered())
                open();
        });
    };
    entry(names.online, names.onlineCaption, OpenHelpPage);
    entry(names.visit, names.visitCaption, OpenHomePage);
    form.AddMenuSeparator(menu, names.firstLine);
    entry(names.update, names.updateCaption, OpenDownloadPage);
    form.AddMenuSeparator(menu, names.secondLine);
    entry(names.about, names.aboutCaption, ShowAbout);
    return menu;
}

} // namespace shell
