#pragma once
// The start-up sequence of the program, once its names are given (shell/Startup.h).
#include <thread>

namespace app {

// The font configuration, read on a thread of its own from before the application object is made. The
// toolkit reads it through fontconfig where a window first measures text, on the application's thread:
// more than a quarter of what a start runs before its window shows. The toolkit has no way to have it
// read sooner, its font database belonging to the application; and making the application object spends
// most of its time waiting on the display server, which this fills. The configuration is one for the
// process, so the toolkit's own call later finds it read.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Waits until the configuration is read. Called once the application object exists, before any window
    // or message box: text measured while it is still being read would have the toolkit read it again,
    // the two side by side.
    void wait();

private:
    std::thread reader_;
};

// Runs the start-up sequence on the application object: the program's icon for every window and message
// box, every window made known, then the start-up window. False when this copy must end at once (another
// copy is running).
bool StartProgram();

} // namespace app
