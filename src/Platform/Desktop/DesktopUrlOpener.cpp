#include "Platform/Desktop/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "Engine/Core/Log.h"

namespace Platform {

bool DesktopUrlOpener::Launch(const std::string& url) {
  // An opener may run for as long as the browser does, so it is collected later, never awaited.
  std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::string argument = url;
  const std::array<char*, 3> arguments = {_program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments.data(), environ);
  if (error != 0) {
    Engine::Log::Error("Cannot open a link with {}: {}", _program,
                       std::generic_category().message(error));
    return false;
  }
  _children.push_back(child);
  return true;
}

}  // namespace Platform
