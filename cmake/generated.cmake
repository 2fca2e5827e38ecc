set(ZUB_GENERATED_DIR ${PROJECT_BINARY_DIR}/include)

# Writes "generated/<name>.h", which holds `text` as the constant zub::<name>.
function(zub_generate_text name text)
  file(CONFIGURE OUTPUT ${ZUB_GENERATED_DIR}/generated/${name}.h @ONLY CONTENT [[
#pragma once
namespace zub { inline constexpr const char* @name@ = R"text(@text@)text"; }
]])
endfunction()

if(NOT ZUB_DEFAULT_BASE_URL MATCHES "^https://[^/?#@\"]+$")
  message(FATAL_ERROR "ZUB_DEFAULT_BASE_URL must be https://host, with no path or trailing slash")
endif()

file(READ config/catalog.json catalog)
string(JSON catalog SET "${catalog}" account defaultBaseUrl "\"${ZUB_DEFAULT_BASE_URL}\"")
file(READ src/bridge/page_script.js page_script)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             config/catalog.json src/bridge/page_script.js)

zub_generate_text(version "${PROJECT_VERSION}")
zub_generate_text(catalog_text "${catalog}")
zub_generate_text(page_script_text "${page_script}")
