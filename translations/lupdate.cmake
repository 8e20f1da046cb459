# Reads the program's texts from the sources into brokkel_en.ts.
# MODE=update: the committed file, with texts no longer used dropped.
# MODE=check (WORK a scratch folder): a copy, then fails naming every text
# without a finished English translation.
set(dirs app platform Unit1 cli game_unit io_unit solver puzzle_files puzzle_link puzzle_core booklet picture_reader picture_file)
list(TRANSFORM dirs PREPEND ${SOURCE_DIR}/)
set(ts ${SOURCE_DIR}/translations/brokkel_en.ts)
if(MODE STREQUAL "check")
  file(COPY_FILE ${ts} ${WORK}/brokkel_en.ts)
  set(ts ${WORK}/brokkel_en.ts)
endif()
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h -I ${SOURCE_DIR} ${dirs} -ts ${ts}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
if(MODE STREQUAL "check")
  file(READ ${ts} text)
  # A semicolon would split the list of matches.
  string(REPLACE ";" "@semicolon@" text "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation( type=\"unfinished\")?></translation>|<source>[^<]*</source>[^<]*<translation type=\"unfinished\">"
         missing "${text}")
  if(missing)
    list(TRANSFORM missing REPLACE "^<source>([^<]*)</source>.*" "  \\1\n")
    string(JOIN "" missing ${missing})
    string(REPLACE "@semicolon@" ";" missing "${missing}")
    message(FATAL_ERROR "texts without an English translation (see translations/CMakeLists.txt):\n${missing}")
  endif()
endif()
