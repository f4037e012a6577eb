# Runs the program on the stand-in SDK with a start document of more than
# 1 MB for a few seconds and checks that what it prints stays small: the
# start data and the traces go to logging categories that are off by
# default.
#
#   cmake -DAPP=... -DSDK=... -DDOCUMENT=... -DOUTPUT=... -P startconsole.cmake
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
set(ENV{ZORSDK_DOCUMENT} "${DOCUMENT}")
set(ENV{ZORSDK_OUTPUT_DIR} "${OUTPUT}")
set(ENV{QT_QPA_PLATFORM} "offscreen")
set(ENV{DRAVIX_AUTO_CLOSE_BOXES} "1")
unset(ENV{QT_LOGGING_RULES})
# The session keeps running; it is ended after it has had time to load.
execute_process(COMMAND timeout -s TERM 8 "${APP}" --formula-tools "--zor-sdk-path=\"${SDK}\""
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SIZE "${DOCUMENT}" documentSize)
if(documentSize LESS 1048576)
  message(FATAL_ERROR "the start document has only ${documentSize} bytes")
endif()
file(READ "${OUTPUT}/calls.log" calls)
if(NOT calls MATCHES "GetInitData\nGetString data")
  message(FATAL_ERROR "the session did not take its start data:\n${calls}")
endif()
string(LENGTH "${out}${err}" printed)
message(STATUS "printed ${printed} bytes")
if(printed GREATER_EQUAL 10240)
  string(SUBSTRING "${out}${err}" 0 2000 head)
  message(FATAL_ERROR "the session printed ${printed} bytes, beginning:\n${head}")
endif()
