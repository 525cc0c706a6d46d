#pragma once
// The start-up sequence of the program, once its names are given (shell/Startup.h).
#include <thread>

namespace app {

// What the start does before the application object is made, each on a thread of its own, since making
// the application object spends most of its time waiting on the display server:
// - The font configuration is read. The toolkit reads it through fontconfig where a window first measures
//   text, on the application's thread: more than a quarter of what a start runs before its window shows.
//   The toolkit has no way to have it read sooner, its font database belonging to the application. The
//   configuration is one for the process, so the toolkit's own call later finds it read.
// - The single-instance guard is asked (platform::instanceGuard()). QLockFile writes each of its files
//   through to the disk, a wait of the disk's; the start-up screen, asking in its turn, finds this copy
//   holding the guard, or asks again where another copy held it.
class StartAhead {
public:
    StartAhead();
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // Waits until both are done. Called once the application object exists, before any window or message
    // box: text measured while the font configuration is still being read would have the toolkit read it
    // again, the two side by side.
    void wait();

private:
    std::thread fonts_;
    std::thread guard_;
};

// Runs the start-up sequence on the application object: the program's icon for every window and message
// box, every window made known, then the start-up window. False when this copy must end at once (another
// copy is running).
bool StartProgram();

} // namespace app
