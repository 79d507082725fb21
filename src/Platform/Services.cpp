#include "Platform/Services.h"

#include <stdexcept>

namespace Platform {
namespace {

const Services* installed = nullptr;

}  // namespace

const Services& Get() {
  if (!installed) throw std::logic_error("The platform services are used while no app is running");
  return *installed;
}

Installation::Installation(const Services& services) : _services(services) {
  if (installed) throw std::logic_error("Only one app can run at a time");
  installed = &_services;
}

Installation::~Installation() { installed = nullptr; }

}  // namespace Platform
