# Portrait part atlases "body/c1" .. "body/c4", drawn with cairo, and a contact sheet.
add_library(sc_face_art STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/ink.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_parts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_painter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_paint_head.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_paint_features.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_paint_hair.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_paint_cloth.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_atlas_image.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/face_preview.cpp)
target_include_directories(sc_face_art PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The part counts come from the game's face tables (header-only constants).
target_include_directories(sc_face_art PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(sc_face_art PUBLIC PkgConfig::CAIRO PRIVATE nlohmann_json::nlohmann_json)

add_executable(face_atlas ${CMAKE_CURRENT_SOURCE_DIR}/face_atlas.cpp)
target_link_libraries(face_atlas PRIVATE sc_face_art)

# What the tests link: every generator's library.
if(NOT TARGET sc_tools)
  add_library(sc_tools INTERFACE)
endif()
target_link_libraries(sc_tools INTERFACE sc_face_art)

set(SC_FACE_ART_DIR ${SC_GEN_ASSET_DIR}/art/body)
set(SC_FACE_ART_OUTPUTS ${SC_FACE_ART_DIR}/preview.png)
foreach(n 1 2 3 4)
  list(APPEND SC_FACE_ART_OUTPUTS ${SC_FACE_ART_DIR}/c${n}.png ${SC_FACE_ART_DIR}/c${n}.json)
endforeach()
add_custom_command(OUTPUT ${SC_FACE_ART_OUTPUTS}
  COMMAND face_atlas ${SC_GEN_ASSET_DIR}
  DEPENDS face_atlas
  COMMENT "Drawing the portrait part atlases")
list(APPEND SC_GENERATED ${SC_FACE_ART_OUTPUTS})
