# Most of what the compiler reads for a source file of ours is Qt's headers
# and the test frameworks' headers. Parsed once per build into precompiled
# headers, they are not parsed again for every file:
#   kelvor_precompiled_headers(TARGET widgets)  the Qt Widgets headers
#   kelvor_precompiled_headers(TARGET test_widgets)  the same, for the tests
#   kelvor_precompiled_headers(TARGET gtest)    GoogleTest, GoogleMock, Qt Core
# A precompiled header serves only files built with the flags it was built
# with (GCC 14 checks even those -O implies), so the tests, built at their own
# -O, have their own.
# The headers a source file uses are still included by it; a build with
# -DKELVOR_PRECOMPILED_HEADERS=OFF shows one that forgot to.
option(KELVOR_PRECOMPILED_HEADERS "Parse the common Qt and test framework headers once per build" ON)

set(KELVOR_WIDGETS_HEADERS
    <QAccessible> <QAction> <QApplication> <QDir> <QFile> <QFont> <QGroupBox> <QImage>
    <QKeyEvent> <QLabel> <QLoggingCategory> <QMdiArea> <QMdiSubWindow> <QMenu> <QMenuBar>
    <QMessageBox> <QMimeData> <QPainter> <QPalette> <QPixmap> <QPushButton> <QScreen> <QString>
    <QStringList> <QTemporaryDir> <QTimer> <QUrl> <QWidget>)

# kelvor_precompiled_headers_donor(KIND LIBRARY...): the target whose
# precompiled headers the others of that kind reuse, built as they are.
function(kelvor_precompiled_headers_donor kind)
    if(NOT KELVOR_PRECOMPILED_HEADERS)
        return()
    endif()
    add_library(kelvor_${kind}_headers OBJECT ${KELVOR_SOURCE_ROOT}/../cmake/precompiled_headers.cpp)
    set_target_properties(kelvor_${kind}_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(kelvor_${kind}_headers PRIVATE kelvor_warnings ${ARGN})
    if(kind MATCHES "widgets$")
        target_precompile_headers(kelvor_${kind}_headers PRIVATE ${KELVOR_WIDGETS_HEADERS})
    else()
        target_precompile_headers(kelvor_${kind}_headers PRIVATE <gmock/gmock.h> <gtest/gtest.h>
                                  <QString> <QDir> <QFile> <QTemporaryDir>)
    endif()
endfunction()

# The file in which AUTOMOC gathers what moc made is compiled without them:
# for most targets it is empty (a test includes its own), and loading the
# headers would cost it a second or two; the few libraries with QObjects in
# their headers parse those headers there once.
function(kelvor_precompiled_headers target kind)
    if(KELVOR_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM kelvor_${kind}_headers)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
