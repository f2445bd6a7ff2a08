# Writes the service worker of the site in SITE: the list of its files and a cache name made
# from their content, so that every build whose files differ gets a cache of its own.
#   cmake -DSITE=site/ -DTEMPLATE=sw.js.in -DFILES="index.html;..." -P service_worker.cmake
set(content "")
set(list "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND content "${file} ${hash}\n")
  string(APPEND list "'./${file}', ")
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING ${version} 0 16 version)
set(OVRA_CACHE "ovra-${version}")
set(OVRA_FILES "'./', ${list}")
string(REGEX REPLACE ", $" "" OVRA_FILES "${OVRA_FILES}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
