# Writes the page's index.html with the texts of a page that cannot start (one paragraph per
# language in its <noscript>) and start_texts.js with the same texts for the start-up script.
#   cmake -DNODE=... -DPROGRAM=... -DPAGE=index.html -DSITE=site/ -P site_texts.cmake
execute_process(COMMAND ${NODE} ${PROGRAM} OUTPUT_VARIABLE texts COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${texts}")
math(EXPR last "${count} - 1")
set(paragraphs "")
foreach(i RANGE ${last})
  string(JSON language MEMBER "${texts}" ${i})
  string(JSON message GET "${texts}" ${language} noScript)
  string(REPLACE "&" "&amp;" message "${message}")
  string(REPLACE "<" "&lt;" message "${message}")
  string(REPLACE ">" "&gt;" message "${message}")
  string(APPEND paragraphs "\n    <p lang=\"${language}\">${message}</p>")
endforeach()
file(READ ${PAGE} page)
string(REPLACE "<!-- texts of a page that cannot start -->" "${paragraphs}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
file(WRITE ${SITE}/start_texts.js
     "// Written by the build from the program's texts.\nexport default ${texts};\n")
