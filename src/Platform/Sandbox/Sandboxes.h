#pragma once

#include "Platform/Sandbox/EventLog.h"
#include "Platform/Sandbox/SandboxAdverts.h"
#include "Platform/Sandbox/SandboxAnalytics.h"
#include "Platform/Sandbox/SandboxAttribution.h"
#include "Platform/Sandbox/SandboxClock.h"
#include "Platform/Sandbox/SandboxHaptics.h"
#include "Platform/Sandbox/SandboxNotifications.h"
#include "Platform/Sandbox/SandboxRemoteConfig.h"
#include "Platform/Sandbox/SandboxReviewPrompt.h"
#include "Platform/Sandbox/SandboxStore.h"
#include "Platform/Sandbox/SandboxUrlOpener.h"

namespace Platform {

/// One of each local stand-in. They contact no one, and keep their records in `folder`.
struct Sandboxes {
  /// Events are stamped by `realClock`, or by the sandbox's own clock when that is null.
  Sandboxes(SandboxSettings& settings, const std::filesystem::path& folder,
            const WallClock* realClock)
      : events(folder, realClock ? *realClock : clock),
        notifications(folder),
        review(settings, events),
        store(settings, folder, realClock ? *realClock : clock),
        adverts(settings),
        analytics(settings, events),
        attribution(events),
        remoteConfig(settings, events) {}

  SandboxClock clock;
  EventLog events;
  SandboxUrlOpener urlOpener;
  SandboxHaptics haptics;
  SandboxNotifications notifications;
  SandboxReviewPrompt review;
  SandboxStore store;
  SandboxAdverts adverts;
  SandboxAnalytics analytics;
  SandboxAttribution attribution;
  SandboxRemoteConfig remoteConfig;
};

}  // namespace Platform
