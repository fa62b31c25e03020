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

set(largest ${iconset}/icon_512x512@2x.png)
set(scale_down)
foreach(size 16 32 128 256 512)
    list(APPEND scale_down COMMAND sips -z ${size} ${size} ${largest} --out ${iconset}/icon_${size}x${size}.png)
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
