# The Debian packages each command needs, one job each (see the README).
# ./play needs only GAME_PACKAGES; ./test needs them all.
GAME_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libx11-dev libpng-dev hershey-fonts-data)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xdotool imagemagick openbox clang-format git)
# The browser build (./play web needs only these) and its test in a real browser.
WEB_PACKAGES=(emscripten python3 esbuild)
BROWSER_TEST_PACKAGES=(chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver
  pulseaudio pulseaudio-utils)
# The Debian package (./play package needs these and GAME_PACKAGES) and its checks.
DEB_PACKAGES=(dpkg-dev file lintian appstream desktop-file-utils man-db perl)
