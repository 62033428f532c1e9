#!/usr/bin/env bash
# Compiles the libraries the game rides on with emcc, from the Debian sources that
# scripts/setup-web fetched, into PREFIX (include/, lib/, lib/pkgconfig/).
# Usage: build_deps.sh SRC_DIR PREFIX JOBS
set -euo pipefail
src="$1"; prefix="$2"; jobs="$3"
work="$prefix/../work"
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$work"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
common_cmake=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")

# SQLite: the amalgamation is generated natively (tclsh), then compiled with emcc.
# The browser's copy runs on one thread, without loadable extensions.
if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
  echo "build-web: SQLite"
  rm -rf "$work/sqlite3" && mkdir -p "$work/sqlite3"
  (cd "$work/sqlite3" && "$src/sqlite3/configure" --quiet >/dev/null && make -s sqlite3.c >/dev/null)
  emcc -O2 -fno-strict-aliasing -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_ENABLE_JSON1 -DSQLITE_USE_URI=1 -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
  cp "$work/sqlite3/sqlite3.h" "$work/sqlite3/sqlite3ext.h" "$prefix/include/"
fi

# Bullet: the same single-precision configuration as Debian's build, libraries only.
if [ ! -f "$prefix/lib/libBulletDynamics.a" ]; then
  echo "build-web: Bullet"
  cmake -S "$src/bullet" -B "$work/bullet" "${common_cmake[@]}" -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DUSE_DOUBLE_PRECISION=OFF \
    -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF >/dev/null
  cmake --build "$work/bullet" -j "$jobs" >/dev/null
  cmake --install "$work/bullet" >/dev/null
fi

# SDL2: its own emscripten backend (WebGL through emscripten's GL, no threads).
if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  echo "build-web: SDL2"
  cmake -S "$src/libsdl2" -B "$work/sdl2" "${common_cmake[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF >/dev/null
  cmake --build "$work/sdl2" -j "$jobs" >/dev/null
  cmake --install "$work/sdl2" >/dev/null
fi

# The header-only JSON library of the native build, linked alone into the prefix so no
# other native header is on emcc's path.
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
# Likewise Khronos' GL 3.3 core declarations, through which the renderer loads its calls
# (every one of them is in WebGL2 as well).
mkdir -p "$prefix/include/GL"
ln -sfn /usr/include/GL/glcorearb.h "$prefix/include/GL/glcorearb.h"
