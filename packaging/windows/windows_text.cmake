# Text files for Windows players, as Notepad reads them best everywhere: Windows line ends,
# and a byte order mark when the text is not plain ASCII (older Notepads take UTF-8 without
# one for the system's code page: Shift-JIS on a Japanese Windows).
#   windows_text(IN OUT)          IN with its @VARIABLES@ filled in; configure runs again
#                                 when IN changes
#   windows_text_write(TEXT OUT)  TEXT as it is (lines ending in "\n")

function(windows_text_write text out)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(HEX "${text}" hex)
  if(hex MATCHES "^(..)*[89a-f]")
    string(ASCII 239 187 191 byte_order_mark)
    set(text "${byte_order_mark}${text}")
  endif()
  file(WRITE "${out}" "${text}")
endfunction()

function(windows_text in out)
  file(READ "${in}" text)
  string(CONFIGURE "${text}" text @ONLY)
  windows_text_write("${text}" "${out}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${in}")
endfunction()
