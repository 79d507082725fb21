#pragma once

namespace Ravelin {

class App;

/// Makes SIGINT and SIGTERM end the main loop in good order. A second signal ends the process.
void CatchQuitSignals();

/// Runs an app with a window on the system's clock, until the player, the game or a signal ends it.
void RunMainLoop(App& app);

}  // namespace Ravelin
