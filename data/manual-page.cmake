# Writes the manual page cifry.1.gz from the program's own --help and --version, so that options,
# keys, files and exit statuses are told in one place.
# Usage: cmake -DPROGRAM=path/to/cifry -DOUTPUT=path/to/cifry.1 -P manual-page.cmake
execute_process(
    COMMAND help2man --no-info --section=1
            "--name=animation of a program that finds the numbers divisible by all of their digits"
            ${PROGRAM}
    OUTPUT_VARIABLE page
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()
# help2man makes a section of FILES by itself; the help's other two headings become sections too.
string(REPLACE ".SS \"Keys in the window:\"" ".SH KEYS" page "${page}")
string(REPLACE ".SS \"Exit status:\"" ".SH \"EXIT STATUS\"" page "${page}")
file(WRITE ${OUTPUT} "${page}")
execute_process(COMMAND gzip -9nf ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
