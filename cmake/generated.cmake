# What the build settles for the host: the version and the catalogue.
set(ZUB_GENERATED_DIR ${PROJECT_BINARY_DIR}/include)

if(NOT ZUB_DEFAULT_BASE_URL MATCHES "^https://[^/?#@\"]+$")
  message(FATAL_ERROR "ZUB_DEFAULT_BASE_URL must be https://host, with no path or trailing slash")
endif()

file(READ config/catalog.json catalog)
string(JSON catalog SET "${catalog}" account defaultBaseUrl "\"${ZUB_DEFAULT_BASE_URL}\"")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS config/catalog.json)

file(CONFIGURE OUTPUT ${ZUB_GENERATED_DIR}/generated/version.h @ONLY CONTENT [[
#pragma once
namespace zub { inline constexpr const char* version = "@PROJECT_VERSION@"; }
]])
file(CONFIGURE OUTPUT ${ZUB_GENERATED_DIR}/generated/catalog_text.h @ONLY CONTENT [[
#pragma once
namespace zub { inline constexpr const char* catalog_text = R"json(@catalog@)json"; }
]])
