#pragma once

#include <string>

namespace Platform {

/// Hands a link to the user's browser or mail program.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  /// Links come from downloaded data, so anything but http, https and mailto is refused.
  /// Returns whether the link was handed on.
  bool Open(const std::string& url);

 private:
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace Platform
