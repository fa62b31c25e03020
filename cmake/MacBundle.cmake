# Makes the program Oryn.app: its Info.plist, the sign-in plugin, an icon that the program draws itself, and a signature.
set(ORYN_SIGNING_IDENTITY - CACHE STRING "The code-signing identity; - signs ad hoc")

set(bundle ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Oryn.app)
set(iconset ${PROJECT_BINARY_DIR}/Oryn.iconset)

configure_file(cmake/Info.plist.in Info.plist @ONLY)
set_target_properties(oryn PROPERTIES
    OUTPUT_NAME Oryn
    MACOSX_BUNDLE ON
    MACOSX_BUNDLE_INFO_PLIST ${PROJECT_BINARY_DIR}/Info.plist)

set_target_properties(oryn_websignin PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${bundle}/Contents/PlugIns)

# Each size comes at one pixel a point and, for Retina screens, at two; without the second a screen that has twice the
# pixels scales the first up and blurs it. The largest is drawn and the others are made from it.
set(largest ${iconset}/icon_512x512@2x.png)
set(scale_down)
foreach(points 16 32 128 256 512)
    math(EXPR retina "${points} * 2")
    set(name ${iconset}/icon_${points}x${points})
    list(APPEND scale_down COMMAND sips -z ${points} ${points} ${largest} --out ${name}.png)
    if(NOT "${name}@2x.png" STREQUAL "${largest}")
        list(APPEND scale_down COMMAND sips -z ${retina} ${retina} ${largest} --out ${name}@2x.png)
    endif()
endforeach()

add_custom_command(OUTPUT bundle.signed
    COMMAND ${CMAKE_COMMAND} -E make_directory ${iconset} ${bundle}/Contents/Resources
    COMMAND oryn --render-icon ${largest}
    ${scale_down}
    COMMAND iconutil --convert icns --output ${bundle}/Contents/Resources/Oryn.icns ${iconset}
    COMMAND codesign --force --deep --sign ${ORYN_SIGNING_IDENTITY} ${bundle}
    COMMAND ${CMAKE_COMMAND} -E touch bundle.signed
    DEPENDS oryn oryn_websignin ${PROJECT_BINARY_DIR}/Info.plist
    COMMENT "Finishing Oryn.app"
    VERBATIM)
add_custom_target(oryn_bundle ALL DEPENDS bundle.signed)

# Copied whole: installing the targets would rewrite them and so break the signature.
install(DIRECTORY ${bundle} DESTINATION . USE_SOURCE_PERMISSIONS)
