// wait_for_pixel X Y RRGGBB: ends when the screen shows that colour there, so that a first frame is
// judged as a user would judge it.
#include <chrono>
#include <string>
#include <thread>

#include <X11/Xutil.h>

namespace {

unsigned long colour_at(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel & 0xFFFFFF;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace std::chrono_literals;
  Display* display = XOpenDisplay(nullptr);
  if (argc != 4 || display == nullptr) return 2;

  const auto deadline = std::chrono::steady_clock::now() + 60s;
  const unsigned long wanted = std::stoul(argv[3], nullptr, 16);
  while (colour_at(display, std::stoi(argv[1]), std::stoi(argv[2])) != wanted) {
    if (std::chrono::steady_clock::now() > deadline) return 1;
    std::this_thread::sleep_for(2ms);
  }
}
