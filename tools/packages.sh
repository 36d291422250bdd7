# The Debian packages each command needs, one job each (see the README).
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libx11-dev libpng-dev hershey-fonts-data)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xdotool imagemagick)
