# The screens: one static QML module for each folder of src/ui.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

set(TESSELLOR_UI_HEADERS <QAbstractListModel> <QColor> <QObject> <QQmlEngine> <QQuickItem> <QVariant>)
tessellor_precompile(pch_ui HEADERS ${TESSELLOR_UI_HEADERS} LINK Qt6::Quick)

# tessellor_ui_module(Name [USES ...]): the library `ui_<name>` and the QML module `Tessellor.<Name>`, from the C++ and
# QML files in and below the current folder. Subfolders only keep order: QML sees all files side by side.
#
# The QML is compiled when it is loaded. It only lays out, so compiling it ahead would cost more than it saves.
function(tessellor_ui_module name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    string(TOLOWER ui_${name} target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

    foreach(view ${views})
        cmake_path(GET view FILENAME alias)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${view} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # qmllint finds the C++ base classes of this module's types through these.
    set(dependencies QtQuick)
    get_property(earlier_modules GLOBAL PROPERTY TESSELLOR_UI_MODULES)
    list(APPEND dependencies ${earlier_modules})
    set_property(GLOBAL APPEND PROPERTY TESSELLOR_UI_MODULES Tessellor.${name})

    qt_add_library(${target} STATIC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # Else moc would not look at a header that the glob has newly found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_link_libraries(${target} PUBLIC third_party Qt6::Quick ${ARG_USES})
    qt_add_qml_module(${target} URI Tessellor.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_PLUGIN
                      SOURCES ${sources} QML_FILES ${views} DEPENDENCIES ${dependencies})
    target_precompile_headers(${target} REUSE_FROM pch_ui)

    # The generated registration includes each header by its bare name.
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${folder})
    endforeach()
    # Nothing calls that registration by name, so the linker has to be told to keep it.
    set(registration qml_register_types_Tessellor_${name})
    string(LENGTH ${registration} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
endfunction()
