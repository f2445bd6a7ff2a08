// What the page starts from: the compiled module, the browser's languages and number
// format, and the choices the user made here before.
import createPanelModule from './ovra_panel.mjs';

const wasmUrl = new URL('ovra_panel.wasm', import.meta.url);

// Whether this browser runs WebAssembly at all; a browser may leave it out or switch it off.
export const hasWebAssembly = () =>
  typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';

// Compiled once, from as early as the page starts; a new display language needs a new
// instance of the module, which reads it once like a freshly started program.
const compiledWasm = hasWebAssembly() ? compileWasm() : null;
async function compileWasm() {
  try {
    return await WebAssembly.compileStreaming(fetch(wasmUrl));
  } catch {
    // A server that does not send application/wasm.
    const response = await fetch(wasmUrl);
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

export async function moduleInstance() {
  const compiled = await compiledWasm;
  return createPanelModule({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled));
      return {};
    },
  });
}

// The first of the browser's languages that the calculator speaks, else English.
export function browserLanguage(codes) {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (codes.includes(primary)) return primary;
  }
  return 'en';
}

// The decimal mark and digit grouping of the browser, or of `language` as the browser
// knows it; no group part means no grouping.
export function browserNumberLocale(language = undefined) {
  const parts = new Intl.NumberFormat(language).formatToParts(1234567.5);
  const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
  return { decimal: part('decimal') || '.', group: part('group') };
}

// A choice made on this page before ('language', 'numbers'), if the browser lets the page
// remember it.
export function remembered(choice) {
  try {
    return localStorage.getItem(`ovra-${choice}`);
  } catch {
    return null;
  }
}
export function remember(choice, value) {
  try {
    localStorage.setItem(`ovra-${choice}`, value);
  } catch {
    // a browser that keeps nothing: the page follows the browser next time
  }
}


