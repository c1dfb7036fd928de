# Sound effects and background music, synthesised into audio/se/ ("se/bt", "se/bgm0", ...).
add_library(sc_sound_synth STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/wav.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sound_dsp.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sound_clips.cpp)
target_include_directories(sc_sound_synth PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(sound_synth ${CMAKE_CURRENT_SOURCE_DIR}/sound_synth.cpp)
target_link_libraries(sound_synth PRIVATE sc_sound_synth)

if(NOT TARGET sc_tools)
  add_library(sc_tools INTERFACE)
endif()
target_link_libraries(sc_tools INTERFACE sc_sound_synth)

set(SC_SOUND_OUTPUTS "")
foreach(clip bt ask win duang dead bgm0)
  list(APPEND SC_SOUND_OUTPUTS ${SC_GEN_ASSET_DIR}/audio/se/${clip}.wav)
endforeach()
add_custom_command(OUTPUT ${SC_SOUND_OUTPUTS}
  COMMAND sound_synth ${SC_GEN_ASSET_DIR}
  DEPENDS sound_synth
  COMMENT "Synthesising the sound clips")
list(APPEND SC_GENERATED ${SC_SOUND_OUTPUTS})
