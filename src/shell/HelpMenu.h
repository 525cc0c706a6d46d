#pragma once
// The Help menu the main window and the tool windows offer. Every one holds the same entries, each doing
// the same: the help page, the maker's site, a line, the download page, a line and the about box. The
// windows' designs differ only in the names and captions they give the menu and its entries, which each
// window gives as its design writes them, typing errors and all.
#include <QString>

#include <functional>

class QMenu;

namespace platform {
class Form;
}

namespace shell {

// The names and captions of a Help menu, as most windows' designs give them.
struct HelpMenuNames {
    QString menu = QStringLiteral("mnuHelp");
    QString caption = QStringLiteral("&Help");
    QString online = QStringLiteral("mnuOnline");
    QString onlineCaption = QStringLiteral("&Online Help");
    QString visit = QStringLiteral("mnuVisit");
    QString visitCaption = QStringLiteral("&Visit Us Online");
    QString firstLine = QStringLiteral("mnuSep1");
    QString update = QStringLiteral("mnuUpdate");
    QString updateCaption = QStringLiteral("Check for Software &Update");
    QString secondLine = QStringLiteral("mnuSep2");
    QString about = QStringLiteral("mnuAbout");
    QString aboutCaption = QStringLiteral("&About Software");
};

// Adds the Help menu to the window's menu bar. Where answered is given, an entry chosen while it says no
// does nothing.
QMenu* AddHelpMenu(platform::Form& form, const HelpMenuNames& names = {}, std::function<bool()> answered = {});

} // namespace shell
