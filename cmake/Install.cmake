# What `cmake --install` puts where a Linux desktop looks for it, and the Debian packages that CPack
# makes with the same rules: the player's component, `game` (the program, its resources, desktop entry,
# icons and metainfo), and the app developer's, `development` (the JNI library and its log sink's header,
# the jars, the keep rules and the embedding guide).

include(GNUInstallDirs)

set(SPEARFALL_APP_ID "org.example.spearfall" CACHE STRING
    "The reverse-DNS name by which desktops and software centres know the program: a packager's own domain")
set(SPEARFALL_RELEASE_DATE "2026-12-29")  # Of the project's version; the two change together.

# A game's program goes where Debian keeps games, which its PATH holds. The program finds its installed
# resources from its own folder, so that any root will do.
set(installed_program games)
set(installed_resources "${CMAKE_INSTALL_DATADIR}/spearfall")
file(RELATIVE_PATH program_to_resources "${CMAKE_INSTALL_PREFIX}/${installed_program}"
    "${CMAKE_INSTALL_FULL_DATADIR}/spearfall")
target_compile_definitions(desktop_host PRIVATE SPEARFALL_INSTALLED_RESOURCES="${program_to_resources}")

# The rest is for release builds: a sanitizer build is for tests, and never installed.
if(SPEARFALL_SANITIZERS)
    return()
endif()

# Who answers for the packages, by the project's address.
set(CPACK_PACKAGE_CONTACT "The Spearfall developers <developers@spearfall.example.org>")

# Each package's copyright and changelog go where Debian looks for them. The changelog's one entry is of this
# version, on its release date, compressed at most and without the file's name and time, so that the same
# sources make the same package.
set(debian "${PROJECT_SOURCE_DIR}/cmake/debian")
execute_process(COMMAND date --utc --rfc-email --date "${SPEARFALL_RELEASE_DATE}"
    OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${debian}/changelog.in" changelog @ONLY)
execute_process(COMMAND gzip -9 --no-name --keep --force "${PROJECT_BINARY_DIR}/changelog"
    COMMAND_ERROR_IS_FATAL ANY)
function(install_package_notes component package)
    install(FILES "${debian}/copyright" "${PROJECT_BINARY_DIR}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}" COMPONENT ${component})
endfunction()

# The icon's sizes are drawn from the game's own art by the baker.
set(icon_folder "${PROJECT_BINARY_DIR}/icons")
file(GLOB icon_art CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/pictures/interface/*.svg")
add_custom_command(OUTPUT "${icon_folder}/drawn"
    COMMAND bake icons --to "${icon_folder}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${icon_folder}/drawn"
    DEPENDS bake "${PROJECT_SOURCE_DIR}/content/icon.svg" "${PROJECT_SOURCE_DIR}/content/palette.toml" ${icon_art}
    COMMENT "Drawing the program's icons")
add_custom_target(icons ALL DEPENDS "${icon_folder}/drawn")

set(installed "${PROJECT_SOURCE_DIR}/hosts/desktop/installed")
configure_file("${installed}/spearfall.desktop.in" "${SPEARFALL_APP_ID}.desktop" COPYONLY)
configure_file("${installed}/spearfall.metainfo.xml.in" "${SPEARFALL_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS spearfall RUNTIME DESTINATION "${installed_program}" COMPONENT game)
install(DIRECTORY "${SPEARFALL_RESOURCES}/" DESTINATION "${installed_resources}" COMPONENT game
    PATTERN .bake EXCLUDE)
install(FILES "${PROJECT_BINARY_DIR}/${SPEARFALL_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT game)
install(FILES "${PROJECT_BINARY_DIR}/${SPEARFALL_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" COMPONENT game)
install(DIRECTORY "${icon_folder}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons" COMPONENT game)
install_package_notes(game spearfall)

# Only where a JDK built the library and its jars.
if(TARGET spearfall_jni)
    install(TARGETS spearfall_jni LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development)
    install(FILES "${PROJECT_SOURCE_DIR}/hosts/jni/SpearfallLog.h" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
        COMPONENT development)
    install(FILES "${PROJECT_SOURCE_DIR}/hosts/jni/java/spearfall-rules.pro"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/spearfall-dev" COMPONENT development)
    install(FILES "${PROJECT_SOURCE_DIR}/docs/architecture.md"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/spearfall-dev" COMPONENT development)
    install_package_notes(development spearfall-dev)
endif()
if(TARGET spearfall_bridges)
    install_jar(spearfall_engine DESTINATION "${CMAKE_INSTALL_DATADIR}/java" COMPONENT development)
    install_jar(spearfall_bridges DESTINATION "${CMAKE_INSTALL_DATADIR}/java" COMPONENT development)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spearfall)
set(CPACK_PACKAGE_VENDOR "The Spearfall developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Side-view hunting game: 27 weapons, five animals, 400 days")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME spearfall)
# Labels are set in Noto through fontconfig.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME spearfall-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The loader's cache learns of the library through the C library's trigger, and a program linked with it
# depends on this version or a later one.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_CONTROL_EXTRA "${debian}/triggers")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_COMPONENT_GAME_DESCRIPTION "Spearfall, a side-view hunting game: one hunter, 27 weapons, five animals
and 400 days to bring back summer.")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "Spearfall as a library for an app's Java part: libspearfall.so
and its log sink's header, the engine's and the bridges' jars, the keep rules
for code shrinking and the embedding guide.")
include(CPack)
