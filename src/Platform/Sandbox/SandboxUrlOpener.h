#pragma once

#include <vector>

#include "Platform/UrlOpener.h"

namespace Platform {

/// Remembers links in place of opening them.
class SandboxUrlOpener final : public UrlOpener {
 public:
  const std::vector<std::string>& Opened() const { return _opened; }

 private:
  bool Launch(const std::string& url) override {
    _opened.push_back(url);
    return true;
  }

  std::vector<std::string> _opened;
};

}  // namespace Platform
