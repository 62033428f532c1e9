#!/usr/bin/env bash
# Compiles the libraries the game rides on with emcc, from the Debian sources that
# scripts/setup-web fetched, into PREFIX (include/, lib/, lib/pkgconfig/).
# Usage: build_deps.sh SRC_DIR PREFIX JOBS
# Each step prints a line when it starts, the build's progress every half minute and
# its time when it ends; the tools' own output goes to PREFIX/../logs/, shown on a failure.
set -euo pipefail
src="$1"; prefix="$2"; jobs="$3"
work="$prefix/../work"
logs="$prefix/../logs"
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$work" "$logs"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
common_cmake=(-G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")

# Runs a command with its output in LOG; every 30 s prints the build's latest
# "[n/m]" line, and on a failure the log's end.
quietly() {
  local log="$1"; shift
  "$@" >"$log" 2>&1 &
  local pid=$! waited=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    waited=$((waited + 1))
    if [ $((waited % 30)) -eq 0 ]; then
      local at
      at="$(grep -ao '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)"
      echo "build-web:   ... ${waited}s${at:+, $at}"
    fi
  done
  if ! wait "$pid"; then
    echo "build-web: failed: $*; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

step_start=0
step() { step_start=$SECONDS; echo "build-web: $1"; }
step_done() { echo "build-web: $1 done in $((SECONDS - step_start)) s"; }

# SQLite: the amalgamation is generated natively (tclsh), then compiled with emcc.
# The browser's copy runs on one thread, without loadable extensions.
if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
  step "SQLite"
  rm -rf "$work/sqlite3" && mkdir -p "$work/sqlite3"
  quietly "$logs/sqlite3.log" sh -c "cd '$work/sqlite3' && '$src/sqlite3/configure' --quiet && make -s sqlite3.c"
  quietly "$logs/sqlite3-emcc.log" emcc -Oz -fno-strict-aliasing -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_ENABLE_JSON1 -DSQLITE_USE_URI=1 -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
  cp "$work/sqlite3/sqlite3.h" "$work/sqlite3/sqlite3ext.h" "$prefix/include/"
  step_done "SQLite"
fi

# Bullet: the same single-precision configuration as Debian's build, libraries only.
# The physics step is the hottest code there is: -O3, not the size-first flags of the rest.
if [ ! -f "$prefix/lib/libBulletDynamics.a" ]; then
  step "Bullet"
  quietly "$logs/bullet-configure.log" cmake -S "$src/bullet" -B "$work/bullet" "${common_cmake[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF \
    -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
  quietly "$logs/bullet-build.log" cmake --build "$work/bullet" -j "$jobs"
  quietly "$logs/bullet-install.log" cmake --install "$work/bullet"
  step_done "Bullet"
fi

# SDL2: its own emscripten backend (WebGL through emscripten's GL, no threads), with
# only the subsystems the game starts: video, events, timers and the game controllers'
# joysticks. Sound goes through OpenAL, drawing through GL, so SDL's audio and 2D
# renderer stay out, and so do haptics, HID devices, power, sensors, locale and the rest.
if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  step "SDL2"
  checks=()
  sdl_version="$(sed -nE 's/^set\(SDL_(MAJOR|MINOR|MICRO)_VERSION ([0-9]+)\)/\2/p' "$src/libsdl2/CMakeLists.txt" | paste -sd.)"
  if [ "$sdl_version" = "2.26.5" ] && emcc --version 2>/dev/null | head -n 1 | grep -q ' 3\.1\.6 '; then
    checks=(-C "$(cd "$(dirname "$0")" && pwd)/sdl2_emscripten_checks.cmake")
  else
    echo "build-web:   SDL $sdl_version or this emcc is new to the recorded checks: every check runs (minutes)"
  fi
  quietly "$logs/sdl2-configure.log" cmake "${checks[@]}" -S "$src/libsdl2" -B "$work/sdl2" "${common_cmake[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_AUDIO=OFF -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF \
    -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_OFFSCREEN=OFF
  quietly "$logs/sdl2-build.log" cmake --build "$work/sdl2" -j "$jobs"
  quietly "$logs/sdl2-install.log" cmake --install "$work/sdl2"
  step_done "SDL2"
fi

# Recast/Detour: the libraries the navigation backend links natively (Recast bakes,
# Detour queries, DetourCrowd moves agents), headers in include/recastnavigation as
# Debian installs them; no demo, tests or examples.
if [ ! -f "$prefix/lib/libDetourCrowd.a" ]; then
  step "Recast/Detour"
  quietly "$logs/recast-configure.log" cmake -S "$src/recastnavigation" -B "$work/recast" "${common_cmake[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
  quietly "$logs/recast-build.log" cmake --build "$work/recast" -j "$jobs"
  quietly "$logs/recast-install.log" cmake --install "$work/recast"
  step_done "Recast/Detour"
fi

# Dear ImGui, for the inspector's page only (build-web's second variant): the core, its
# std::string helpers and the SDL2 and OpenGL 3 backends, the latter on WebGL2's GL ES 3,
# headers laid out as Debian installs them (include/imgui, include/imgui/backends).
# Compiled for size: the panel's frame is a developer's, not the player's.
if [ -d "$src/imgui" ] && [ ! -f "$prefix/lib/libimgui.a" ]; then
  step "Dear ImGui"
  rm -rf "$work/imgui" && mkdir -p "$work/imgui" "$prefix/include/imgui/backends"
  imgui_objs=()
  for f in imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp \
      backends/imgui_impl_sdl.cpp backends/imgui_impl_opengl3.cpp; do
    o="$work/imgui/$(basename "${f%.cpp}").o"
    quietly "$logs/imgui-$(basename "${f%.cpp}").log" em++ -Oz -fwasm-exceptions -DIMGUI_IMPL_OPENGL_ES3 \
      -I"$src/imgui" -I"$prefix/include/SDL2" -c "$src/imgui/$f" -o "$o"
    imgui_objs+=("$o")
  done
  emar rcs "$prefix/lib/libimgui.a" "${imgui_objs[@]}"
  cp "$src"/imgui/*.h "$src/imgui/misc/cpp/imgui_stdlib.h" "$prefix/include/imgui/"
  cp "$src"/imgui/backends/imgui_impl_sdl.h "$src"/imgui/backends/imgui_impl_opengl3.h "$prefix/include/imgui/backends/"
  cat >"$prefix/lib/pkgconfig/imgui.pc" <<PC
prefix=$prefix
includedir=\${prefix}/include/imgui
libdir=\${prefix}/lib

Name: imgui
Description: Dear ImGui, compiled with emcc for the inspector's page
Version: $(sed -nE 's/^#define IMGUI_VERSION +"([^"]+)".*/\1/p' "$src/imgui/imgui.h")
Libs: -L\${libdir} -limgui
Cflags: -I\${includedir} -I\${prefix}/include
PC
  step_done "Dear ImGui"
fi

# The header-only JSON library of the native build, linked alone into the prefix so no
# other native header is on emcc's path.
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
# Likewise Khronos' GL 3.3 core declarations, through which the renderer loads its calls
# (every one of them is in WebGL2 as well).
mkdir -p "$prefix/include/GL"
ln -sfn /usr/include/GL/glcorearb.h "$prefix/include/GL/glcorearb.h"
