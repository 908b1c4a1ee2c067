# Brings the desktop entry's and AppStream data's catalogues up to date with
# their English templates: extracts the English texts, merges them into every
# <language>.po, and starts the catalogue of a language that has none yet.
#   cmake -DXGETTEXT=... -DMSGMERGE=... -DMSGINIT=... -DMSGATTRIB=... -DMSGCONV=...
#         -DITS_DATA=... -DTEMPLATES=dir
#         -DFILES=a;b -DCATALOGUES=dir -DLANGUAGES=de;fr -DTEMPLATE_CATALOGUE=x.pot
#         -P update_catalogues.cmake
set(ENV{GETTEXTDATADIRS} ${ITS_DATA})
execute_process(
    COMMAND ${XGETTEXT} --from-code=UTF-8 --add-comments --add-location=file
            --package-name=kelvor --msgid-bugs-address=kelvor@users.noreply.github.com
            -o ${TEMPLATE_CATALOGUE} ${FILES}
    WORKING_DIRECTORY ${TEMPLATES}
    COMMAND_ERROR_IS_FATAL ANY)
foreach(language IN LISTS LANGUAGES)
    set(catalogue ${CATALOGUES}/${language}.po)
    if(EXISTS ${catalogue})
        execute_process(
            COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file
                    ${catalogue} ${TEMPLATE_CATALOGUE}
            COMMAND_ERROR_IS_FATAL ANY)
        # Texts gone from the templates leave the catalogue, as the game's do.
        execute_process(
            COMMAND ${MSGATTRIB} --no-obsolete -o ${catalogue} ${catalogue}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(
            COMMAND ${MSGINIT} --no-translator --locale=${language}
                    -i ${TEMPLATE_CATALOGUE} -o ${catalogue}
            COMMAND_ERROR_IS_FATAL ANY)
        # msginit takes the character set of the language's locale where it is
        # installed, and plain ASCII where not: translations are in UTF-8.
        execute_process(
            COMMAND ${MSGCONV} --to-code=UTF-8 -o ${catalogue} ${catalogue}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
