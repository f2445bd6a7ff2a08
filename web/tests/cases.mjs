// What the browser tests type: the README's worked examples and seeded random cases of every
// function, the page's texts compared with ovra-calc's for the same inputs.

// ovra-calc's names of the functions, formulas, modes and given values (by field id), and the
// selections the window offers, as the built page's module gives them.
export async function namesOfPage(page) {
  return page.evaluate(async () => {
    const { default: createPanelModule } = await import('./ovra_panel.mjs');
    return (await createPanelModule()).names();
  });
}
const kViscosity = 7;

// The README's table, each on a freshly started calculator in detailed mode with
// Prandtl-Colebrook; given values by field id, in dot notation.
export const kReadmeExamples = [
  { name: 'flow rate', function: 0, given: { 2: '300', 3: '0.5', 5: '5', 6: '50' } },
  { name: 'diameter', function: 1, given: { 9: '50', 3: '0.5', 5: '5', 6: '80' } },
  { name: 'filling ratio', function: 2, given: { 2: '300', 9: '50', 3: '0.5', 5: '5' } },
  { name: 'slope', function: 3, given: { 2: '300', 9: '50', 3: '0.5', 6: '80' } },
  { name: 'operating roughness', function: 4, given: { 2: '300', 9: '50', 5: '5', 6: '80' } },
  { name: 'critical slope', function: 5,
    given: { 2: '300', 3: '0.5', 6: '80', 18: '0', 17: '1.00' } },
].map((example) => ({ ...example, formula: 0, mode: 1 }));

// A small seeded generator (mulberry32), so that a failing case can be run again.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    between: (low, high) => low + (high - low) * next(),
    pick: (list) => list[Math.floor(next() * list.length)],
  };
}

// Ranges the engine mostly accepts, and some values it refuses, by field id: [low, high,
// decimals].
const kRanges = { 2: [100, 1500, 0], 3: [0.01, 4, 2], 4: [70, 90, 1], 5: [0.2, 40, 2],
  6: [5, 100, 1], 9: [1, 1200, 1], 17: [1, 3, 2] };
const kRefused = ['0', '-5', '250000', '1E-09', '0.000001'];

function randomValue(random, fieldId) {
  if (fieldId === 18) return random.pick(['0', '1']);
  if (random.next() < 0.08) return random.pick(kRefused);
  if (fieldId === kViscosity) return `${(random.between(0.8, 1.8)).toFixed(2)}E-06`;
  const [low, high, decimals] = kRanges[fieldId];
  return random.between(low, high).toFixed(decimals);
}

// What each function solves for, by field id, which ovra-calc's batch wants given: the flow
// rate, or the minimum bottom shear stress of the critical slope; the flow rate has none.
const kTargets = [null, '9', '9', '9', '9', '17'];

// `count` cases of every function: a selection it offers and a value for each field, of
// which the page types those its layout shows and the case gives.
export function randomCases(random, count, names) {
  const cases = [];
  for (let f = 0; f < names.functions.length; ++f) {
    const selections = names.selections.filter((s) => s.function === f);
    for (let i = 0; i < count; ++i) {
      const given = {};
      for (const id of Object.keys(names.given)) {
        if (random.next() < 0.75 || id === kTargets[f]) given[id] = randomValue(random, Number(id));
      }
      cases.push({ ...random.pick(selections), given, grouped: random.next() < 0.5 });
    }
  }
  return cases;
}

// A dot-notation number as the page's number format writes it, digits grouped by three
// or not.
export function localized(text, numbers, grouped) {
  const parts = /^(-?)(\d+)(?:\.(\d+))?([eE][-+]?\d+)?$/.exec(text);
  if (!parts) return text;
  let [, sign, integer, fraction, exponent] = parts;
  if (grouped && numbers.group && integer.length > 3) {
    integer = integer.replace(/\B(?=(\d{3})+$)/g, numbers.group);
  }
  return sign + integer + (fraction !== undefined ? numbers.decimal + fraction : '') +
    (exponent ?? '');
}

// The page typed as the command line types: a fresh panel, the selection clicked in
// ovra-calc's order, the given values typed into the boxes the layout shows, Enter in the
// last one. The boxes are not focused in turn: leaving a box calculates, as in the window,
// and a solver then starts from the value it found, which ovra-calc never does. Runs in the
// page; returns what it shows, what it typed and how long the handler of Enter took.
export function runInPage(cases) {
  const byId = (id) => document.getElementById(id);
  const choose = (id) => {
    const button = byId(id);
    if (!button.checked && !button.disabled && !button.closest('.option').hidden) button.click();
  };
  const shownRows = (container) => [...byId(container).querySelectorAll('.row')]
    .filter((row) => !row.hidden)
    .map((row) => ({ caption: row.querySelector('label').textContent,
      bold: row.querySelector('label').classList.contains('bold'),
      text: row.querySelector('input').value }));
  return cases.map((c) => {
    byId('newCalculation').click();
    if (byId(`optFunct_${c.function}`).closest('.option').hidden) choose('optMode_1');
    choose(`optFormula_${c.formula}`);
    choose(`optFunct_${c.function}`);
    choose(`optMode_${c.mode}`);
    const typed = [];
    let last = null;
    for (const box of byId('inputs').querySelectorAll('.row:not([hidden]) input')) {
      const id = box.dataset.field;
      if (!(id in c.typing)) continue;
      if (id === '7' && c.function === 5 && c.mode === 0) continue;  // simple: the default
      box.value = c.typing[id];
      box.dispatchEvent(new Event('input', { bubbles: true }));
      typed.push(id);
      last = box;
    }
    const started = performance.now();
    last?.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    const enterMs = performance.now() - started;  // the handler, the page mirrored
    return { typed, inputs: shownRows('inputs'), outputs: shownRows('outputs'),
      messages: byId('tMessages').value, enterMs };
  });
}

// The command line's request for a case and what the page typed of it.
export function cliRequest(c, typed, names) {
  const given = {};
  for (const id of typed) given[names.given[id]] = c.given[id];
  return { function: names.functions[c.function], formula: names.formulas[c.formula],
    mode: names.modes[c.mode], given };
}

function messageLines(text) {
  return text.split(/\r?\n/).filter((line) => line !== '');
}

const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A message line of ovra-calc as the page may show it: each number in the page's number
// format, grouped or not, or as it stands (the engine writes the numbers of its comments
// itself).
function messagePattern(line, numbers) {
  let pattern = '';
  let last = 0;
  for (const match of line.matchAll(/-?\d+(?:\.\d+)?(?:E[-+]?\d+)?/g)) {
    const forms = new Set([match[0], localized(match[0], numbers, true),
      localized(match[0], numbers, false)]);
    pattern += escaped(line.slice(last, match.index)) + `(?:${[...forms].map(escaped).join('|')})`;
    last = match.index + match[0].length;
  }
  return new RegExp(`^${pattern}${escaped(line.slice(last))}$`);
}

// Every difference between what the page shows and ovra-calc's outcome, as sentences.
export function differences(shown, outcome, numbers) {
  const found = [];
  const compareRows = (what, rows, expected) => {
    if (rows.length !== expected.length) {
      found.push(`${what}: ${rows.length} rows shown, ovra-calc ${expected.length}`);
      return;
    }
    rows.forEach((row, i) => {
      const want = expected[i];
      if (row.caption !== want.label) {
        found.push(`${what} ${i}: "${row.caption}" for "${want.label}"`);
      }
      const forms = [localized(want.text, numbers, true), localized(want.text, numbers, false)];
      if (!forms.includes(row.text)) found.push(`${want.name}: "${row.text}" for "${want.text}"`);
    });
  };
  compareRows('inputs', shown.inputs, outcome.inputs);
  compareRows('results', shown.outputs, outcome.results);
  const expected = outcome.error !== null ? messageLines(outcome.error) : outcome.comments;
  const lines = messageLines(shown.messages);
  if (lines.length !== expected.length ||
      !lines.every((line, i) => messagePattern(expected[i], numbers).test(line))) {
    found.push(`messages ${JSON.stringify(lines)} for ${JSON.stringify(expected)}`);
  }
  return found;
}
