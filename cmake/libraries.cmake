find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(tl-expected REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL 7.87 REQUIRED)
find_package(SQLite3 3.40 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(brotli REQUIRED IMPORTED_TARGET libbrotlidec)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET
                  gtk+-3.0 gio-unix-2.0 webkit2gtk-4.1>=2.40 libsecret-1 x11)

if(ZUB_TESTS)
  find_package(GTest REQUIRED)
  find_program(ZUB_CLANG_TIDY NAMES clang-tidy-14 clang-tidy REQUIRED)
endif()
