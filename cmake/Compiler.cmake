set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Settings are given as aggregates that name only the fields they change.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -g1 -fpch-preprocess)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED _GLIBCXX_ASSERTIONS BLOCKABOUT_VERSION="${PROJECT_VERSION}")
include_directories(src tools)
add_link_options(-fuse-ld=mold)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")

if(BLOCKABOUT_WERROR)
    add_compile_options(-Werror)
endif()

# A frame's time is spent in the engine; the rest is mostly building code, which compiles far faster at -O1.
add_compile_options(-O1)
if(BLOCKABOUT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # g++ 12 warns wrongly about the standard library's code once it is instrumented.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
else()
    # -Wrestrict has false alarms in g++ 12 on joining strings.
    set(ENGINE_OPTIMISATION -O2 -Wno-restrict)
endif()

# These settings let several checkouts share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common_headers PRIVATE ${COMMON_HEADERS})
