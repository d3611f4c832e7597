# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# A SHA-256 sum as the browser's integrity checks name it, "sha256-" and the sum's bytes
# in Base64, from the sum in hexadecimal that CMake gives: zielfeld_integrity(HEX OUT).
function(zielfeld_integrity hex out)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    set(encoded "")
    set(at 0)
    while(at LESS length)
        # Three bytes at a time, four characters each, the last group padded with "=".
        string(SUBSTRING "${hex}" ${at} 6 group)
        string(LENGTH "${group}" digits)
        string(SUBSTRING "${group}000000" 0 6 group)
        math(EXPR value "0x${group}")
        math(EXPR characters "${digits} / 2 + 1")
        foreach(shift 18 12 6 0)
            if(characters GREATER 0)
                math(EXPR index "(${value} >> ${shift}) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 character)
                string(APPEND encoded "${character}")
            else()
                string(APPEND encoded "=")
            endif()
            math(EXPR characters "${characters} - 1")
        endforeach()
        math(EXPR at "${at} + 6")
    endwhile()
    set(${out} "sha256-${encoded}" PARENT_SCOPE)
endfunction()
