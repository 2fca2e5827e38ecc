# The executable, with the built page inside it.
file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS ui/* config/*)
list(FILTER page_sources EXCLUDE REGEX "\\.test\\.tsx?$")
set(embedded_assets ${PROJECT_BINARY_DIR}/embedded_assets.cpp)

add_custom_command(
  OUTPUT ${embedded_assets}
  COMMAND npm run --silent build -- --logLevel warn
  COMMAND npx tsx scripts/embed_assets.ts dist icons/128x128.png ${embedded_assets}
  DEPENDS ${page_sources} icons/128x128.png scripts/embed_assets.ts
          package.json package-lock.json tailwind.config.ts vite.config.ts
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building and embedding the page"
  VERBATIM)

add_library(embedded_page STATIC ${embedded_assets})
target_link_libraries(embedded_page PUBLIC app)

add_executable(zub-code src/main.cpp)
target_link_libraries(zub-code PRIVATE embedded_page)

include(GNUInstallDirs)
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(TARGETS zub-code)
install(FILES config/zub-code.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES icons/32x32.png DESTINATION ${icon_dir}/32x32/apps RENAME zub-code.png)
install(FILES icons/128x128.png DESTINATION ${icon_dir}/128x128/apps RENAME zub-code.png)
install(FILES icons/icon.png DESTINATION ${icon_dir}/512x512/apps RENAME zub-code.png)
install(FILES icons/icon.svg DESTINATION ${icon_dir}/scalable/apps RENAME zub-code.svg)

# Each bench/<name>.cpp is a program of its own, build/bench/<name>, which a *.bench.ts file runs.
add_custom_target(benchmarks)
file(GLOB benchmark_sources CONFIGURE_DEPENDS bench/*.cpp)
foreach(source IN LISTS benchmark_sources)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${name} PRIVATE embedded_page PkgConfig::desktop)
  set_target_properties(${name} PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/bench)
  add_dependencies(benchmarks ${name})
endforeach()
