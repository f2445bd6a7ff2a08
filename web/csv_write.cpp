// libcsv's csv_write for the WebAssembly build, which has no libcsv of its own, as its
// manual describes it: the field in quotes, each quote in it doubled; at most `dest_size`
// characters written, and the number the whole field needs returned.

#include <csv.h>

#include <cstdint>

size_t csv_write(void* dest, size_t dest_size, const void* src, size_t src_size) {
  auto* out = static_cast<unsigned char*>(dest);
  const auto* in = static_cast<const unsigned char*>(src);
  size_t needed = 0;
  const auto put = [&](unsigned char c) {
    if (out != nullptr && needed < dest_size) out[needed] = c;
    ++needed;
  };
  put('"');
  for (size_t i = 0; i < src_size; ++i) {
    if (in[i] == '"') put('"');
    put(in[i]);
    if (needed >= SIZE_MAX / 2) return SIZE_MAX;  // as the library: too large to say
  }
  put('"');
  return needed;
}
