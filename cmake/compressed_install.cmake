# Installs a file compressed, as Debian keeps man pages and changelogs: gzip -9, without a
# time stamp, so the package is the same for every build of the same sources.
function(ovra_install_compressed source destination)
  get_filename_component(path "${source}" ABSOLUTE)
  get_filename_component(name "${source}" NAME)
  set(compressed "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz")
  add_custom_command(OUTPUT "${compressed}"
                     COMMAND gzip -9 -n -c "${path}" > "${compressed}"
                     DEPENDS "${path}" VERBATIM)
  string(MAKE_C_IDENTIFIER "compressed_${name}" target)
  add_custom_target("${target}" ALL DEPENDS "${compressed}")
  install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()
