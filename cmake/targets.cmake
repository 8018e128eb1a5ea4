# The few kinds of target that the project is made of. Sources are found by folder.

# A precompiled header only fits sources compiled with the same flags, so every library that reuses one sees the
# same third-party packages.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE Qt6::Core Qt6::Network nlohmann_json::nlohmann_json pugixml::pugixml)
target_include_directories(third_party INTERFACE ${PROJECT_SOURCE_DIR}/src)

set(TESSELLOR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <numeric> <optional> <ranges> <set> <span>
    <variant> <vector> <QByteArray> <QDateTime> <QHash> <QString> <QStringList> <QUrl> <nlohmann/json.hpp>)

# tessellor_precompile(name HEADERS ... [LINK ...] [FLAGS ...]): a precompiled header that other targets reuse.
function(tessellor_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK;FLAGS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE third_party ${ARG_LINK})
    target_compile_options(${name} PRIVATE ${ARG_FLAGS})
    target_precompile_headers(${name} PRIVATE ${TESSELLOR_COMMON_HEADERS} ${ARG_HEADERS})
endfunction()

tessellor_precompile(pch_core)
if(TESSELLOR_HOT_FLAGS)
    tessellor_precompile(pch_hot FLAGS ${TESSELLOR_HOT_FLAGS})
endif()

# tessellor_sources(result folder [FLAT]): the sources in a folder and, unless FLAT, below it. A main.cpp is left out.
function(tessellor_sources result folder)
    cmake_path(ABSOLUTE_PATH folder)
    if("FLAT" IN_LIST ARGN)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tessellor_library(name folder [FLAT] [HOT] [PCH target] [USES ...]): the static library of a folder.
# HOT marks one that is too slow to test without optimisation.
function(tessellor_library name folder)
    cmake_parse_arguments(ARG "FLAT;HOT" "PCH" "USES" ${ARGN})
    if(ARG_FLAT)
        tessellor_sources(sources ${folder} FLAT)
    else()
        tessellor_sources(sources ${folder})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE third_party ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC third_party ${ARG_USES})
    if(ARG_HOT AND TESSELLOR_HOT_FLAGS)
        target_compile_options(${name} PRIVATE ${TESSELLOR_HOT_FLAGS})
        set(ARG_PCH pch_hot)
    elseif(NOT ARG_PCH)
        set(ARG_PCH pch_core)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()
