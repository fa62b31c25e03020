# Runs while installing, because only then is the prefix known that the entry must name.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix bin oryn OUTPUT_VARIABLE program)
# Quoted only where it must be: outside the big desktops xdg-open doesn't understand quotes.
if(program MATCHES "[^A-Za-z0-9/._+-]")
    set(program "\"${program}\"")
endif()

set(entry $ENV{DESTDIR}${prefix}/share/applications/com.tov.launcher.desktop)
message(STATUS "Installing: ${entry}")
configure_file(${template} ${entry} @ONLY)

# The largest size that icon themes list; desktops scale the picture to fit.
set(icons $ENV{DESTDIR}${prefix}/share/icons/hicolor/512x512/apps)
message(STATUS "Installing: ${icons}/com.tov.launcher.png")
file(MAKE_DIRECTORY ${icons})
execute_process(COMMAND ${built_program} --render-icon ${icons}/com.tov.launcher.png COMMAND_ERROR_IS_FATAL ANY)

list(APPEND CMAKE_INSTALL_MANIFEST_FILES
    ${prefix}/share/applications/com.tov.launcher.desktop
    ${prefix}/share/icons/hicolor/512x512/apps/com.tov.launcher.png)
