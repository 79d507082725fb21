#pragma once

#include <sys/types.h>

#include <vector>

#include "Platform/UrlOpener.h"

namespace Platform {

/// Opens links with the desktop's opener, which gets the link as its one argument. No shell sees
/// it.
class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

 private:
  bool Launch(const std::string& url) override;

  std::string _program;
  std::vector<pid_t> _children;
};

}  // namespace Platform
