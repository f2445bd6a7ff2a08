# The hardening Debian builds its programs with: a stack protector, fortified C library calls
# where the build is optimised (they need -O), full RELRO and immediate binding. For every
# native target; the web page's WebAssembly has no ELF to harden.
if(NOT EMSCRIPTEN)
  add_compile_options(-fstack-protector-strong
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
