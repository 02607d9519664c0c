# assets/fonts/: the letters, the icons, and icons.txt, which lists each icon's name and hexadecimal code.
find_file(LETTER_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_path(ICON_FONT_DIR css/materialdesignicons.css PATHS /usr/share/fonts-materialdesignicons-webfont REQUIRED)
configure_file(${LETTER_FONT} ${ASSETS_DIR}/fonts/letters.ttf COPYONLY)
configure_file(${ICON_FONT_DIR}/fonts/materialdesignicons-webfont.ttf ${ASSETS_DIR}/fonts/icons.ttf COPYONLY)

file(READ ${ICON_FONT_DIR}/css/materialdesignicons.css icon_styles)
set(icon_rule "mdi-([a-z0-9-]+):before {[ \r\n]+content: \".([0-9A-F]+)\"")
string(REGEX MATCHALL "${icon_rule}" icon_rules "${icon_styles}")
list(TRANSFORM icon_rules REPLACE "${icon_rule}" "\\1 \\2")
list(JOIN icon_rules "\n" icon_list)
file(CONFIGURE OUTPUT ${ASSETS_DIR}/fonts/icons.txt CONTENT "${icon_list}\n")
