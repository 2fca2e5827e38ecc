#pragma once

#include "base/path.h"

// Where git keeps the ignore rules that are not in the work tree. The files need not exist.
namespace zub {

/// The info/exclude of the repository whose work tree begins at `top`, be it a plain one, a linked
/// work tree or a submodule.
Path repository_exclude_file(const Path& top);

/// The file that git's configuration, as seen from `dir`, names for all repositories.
Path global_excludes_file(const Path& dir);

}  // namespace zub
