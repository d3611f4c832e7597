# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Run when the page is installed, once its files are in place: writes beside each file
# in FILES (relative to FOLDER) the same compressed by gzip (.gz) and by brotli (.br), at
# their best, which a web server sends to a browser that takes them instead of
# compressing each answer itself. The same file gives the same copies: gzip records no
# name or time (-n), brotli none at all.
# Included by the page's install step, with FOLDER, FILES, GZIP and BROTLI set.
foreach(file ${FILES})
    set(path ${FOLDER}/${file})
    execute_process(COMMAND ${GZIP} -9 -n -c ${path} OUTPUT_FILE ${path}.gz COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} --best --force --output=${path}.br ${path} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
