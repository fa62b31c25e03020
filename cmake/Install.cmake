# `cmake --install` on Linux: the program, the sign-in plugin, the icon and the desktop entry.
install(TARGETS oryn RUNTIME DESTINATION bin)

# The program looks in ../lib/oryn whatever the distribution calls its library folder.
install(TARGETS oryn_websignin LIBRARY DESTINATION lib/oryn)

install(CODE "
    set(built_program [[$<TARGET_FILE:oryn>]])
    set(template [[${PROJECT_SOURCE_DIR}/cmake/oryn.desktop.in]])
    set(PROJECT_DESCRIPTION [[${PROJECT_DESCRIPTION}]])")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
