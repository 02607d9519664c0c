# The names of the content files, by which the game notices at its start that one is missing.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content
    content/*.json content/shaders/*)
list(JOIN content_files "\n" content_lines)
file(CONFIGURE OUTPUT ${ASSETS_DIR}/content.txt CONTENT "${content_lines}\n")
