#include "support/source_dir.h"

namespace zub::test {

Path source_dir() {
  return ZUB_SOURCE_DIR;
}

}  // namespace zub::test
