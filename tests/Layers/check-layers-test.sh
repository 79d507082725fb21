#!/usr/bin/env bash
# check-layers-test.sh CHECKER: the layer check passes the includes that the layers allow, and
# refuses each kind that they forbid, in either kind of quotes.
set -euo pipefail

checker=$(readlink -f "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

# place FILE LINE: writes a source of one include line into the tree.
place() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" >>"$tree/$1"
}

# Allowed: each layer sees those before it, and a folder sees its own libraries.
place Engine/Core/Maths.h '#include <glm/glm.hpp>'
place Engine/Render/Gl/Gl.cpp '#include <GLES3/gl3.h>'
place Engine/Physics/World.cpp '#include <btBulletDynamicsCommon.h>'
place Engine/Net/Http.cpp '#include <curl/curl.h>'
place Engine/Input/Input.cpp '#include <SDL.h>'
place Platform/Desktop/Folders.cpp '#include "Engine/Core/Log.h"'
place Platform/Desktop/Store.cpp '#include "Platform/Store.h"'
place Shared/Service/Wallet.cpp '#include "Platform/Store.h"'
place Shared/Database/Connection.cpp '#include <sqlcipher/sqlite3.h>'
place Shared/DebugMenu/Menu.cpp '#include "Shared/DebugMenu/Row.h"'
place InGame/Core/Loop.cpp '#include "Shared/Service/Wallet.h"'
place App/App.cpp '#include "Platform/Desktop/Store.h"'
place App/Window.cpp '#include <SDL.h>'
if ! output=$("$checker" "$tree" 2>&1); then
  echo "FAILED: allowed includes were refused: $output" >&2
  failures=$((failures + 1))
fi

# refused FILE LINE RULE: that one line, added to the allowed tree, breaks that rule.
refused() {
  local output code=0
  cp "$tree/$1" "$tree/$1.kept" 2>/dev/null || true
  place "$1" "$2"
  output=$("$checker" "$tree" 2>&1) || code=$?
  if [[ $code != 1 || $output != *"$3"*"$1"* ]]; then
    echo "FAILED: $1 with '$2' should break \"$3\"; got $code: $output" >&2
    failures=$((failures + 1))
  fi
  if [[ -f $tree/$1.kept ]]; then mv "$tree/$1.kept" "$tree/$1"; else rm "$tree/$1"; fi
}

refused Engine/Core/Maths.h '#include "Shared/Prelude.h"' "knows nothing of the layers above"
refused Engine/Core/Maths.h '#include <Platform/Store.h>' "knows nothing of the layers above"
refused Engine/Scene/Scene.cpp '  #  include "App/App.h"' "knows nothing of the layers above"
refused Platform/Desktop/Store.cpp '#include "InGame/Core/Loop.h"' "knows nothing of the game"
refused Platform/Store.h '#include <Common/Messages.h>' "knows nothing of the game"
refused Shared/Service/Wallet.cpp '#include "Platform/Sandbox/Adverts.h"' "interfaces only"
refused InGame/Core/Loop.cpp '#include "Platform/Desktop/Folders.h"' "interfaces only"
refused Common/Router.cpp '#include "App/App.h"' "interfaces only"
refused InGame/Core/Loop.cpp '#include "Shared/DebugMenu/Menu.h"' "developer menu"
refused App/App.cpp '#include <Shared/DebugMenu/Menu.h>' "developer menu"
refused InGame/Core/Loop.cpp '#include "../Weapon/Gun.h"' "start at src/"
refused Engine/Ui/Canvas.cpp '#include <GLES2/gl2.h>' "Only Engine/Render calls OpenGL"
refused App/Window.cpp '#include <SDL2/SDL_opengl.h>' "Only Engine/Render calls OpenGL"
refused Engine/Scene/Scene.cpp '#include <LinearMath/btVector3.h>' "Only Engine/Physics calls Bullet"
refused Shared/Service/Wallet.cpp '#include <sqlite3.h>' "Only Shared/Database runs SQL"
refused Platform/Desktop/Folders.cpp '#include <curl/curl.h>' "Only Engine/Net calls libcurl"
refused InGame/Core/Loop.h '#include <SDL_events.h>' "The game does not call SDL"

exit $((failures > 0))
