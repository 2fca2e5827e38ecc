#include "app/run.h"

int main(int argc, char** argv) {
  zub::run(zub::embedded_assets(), {argv + 1, argv + argc});
}
