# assets/music/ from the scores of content/music/, and assets/sounds/ from content/sounds/.
set(make_sound ${PROJECT_SOURCE_DIR}/tools/make-sound)

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/music/*.abc)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM tune)
    add_custom_command(OUTPUT ${ASSETS_DIR}/music/${tune}.ogg
        COMMAND ${make_sound} music ${score} ${ASSETS_DIR}/music/${tune}.ogg
        DEPENDS ${make_sound} ${score})
    list(APPEND sound_files ${ASSETS_DIR}/music/${tune}.ogg)
endforeach()

set(recipes ${PROJECT_SOURCE_DIR}/content/sounds/recipes.sh)
file(GLOB jingles CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.abc)
file(STRINGS ${recipes} effect_files REGEX "^(sound|loop) ")
list(TRANSFORM effect_files REPLACE "^[a-z]+ ([A-Za-z0-9]+).*" "${ASSETS_DIR}/sounds/\\1.ogg")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipes})
add_custom_command(OUTPUT ${effect_files}
    COMMAND ${make_sound} effects ${recipes} ${ASSETS_DIR}/sounds
    DEPENDS ${make_sound} ${recipes} ${jingles}
    COMMENT "Generating assets/sounds")

add_custom_target(sound_assets DEPENDS ${sound_files} ${effect_files})
add_dependencies(assets sound_assets)
