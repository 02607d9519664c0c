# The countries' English names, and a flag for each two-letter code.
file(GLOB flags /usr/share/iso-flags-png-320x240/[a-z][a-z].png)
if(NOT flags)
    message(FATAL_ERROR "The flags are missing. Install the package iso-flags-png-320x240.")
endif()
file(COPY ${flags} DESTINATION ${ASSETS_DIR}/flags FOLLOW_SYMLINK_CHAIN)
configure_file(/usr/share/iso-codes/json/iso_3166-1.json ${ASSETS_DIR}/countries.json COPYONLY)
