// The sulphide and corrosion window of the page in the system's Chromium, against ovra-calc
// sulphide --json: the same results for the same values in two conduits and formulas, the
// same refusal of a value out of range, the link to the calculator, and a chart drawn again
// over another just as it was drawn first.
//
//   node sulphide_test.mjs SITE_DIR OVRA_CALC
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { numbersOf, startSite, stopSite } from './harness.mjs';

const [siteDir, cli] = process.argv.slice(2);

let server;
let browser;
let pages;

before(async () => {
  ({ server, browser, pages } = await startSite(siteDir));
});

after(() => stopSite(server, browser));

function cliSulphide(language, options) {
  const args = ['--lang', language, 'sulphide', '--json'];
  for (const [name, value] of Object.entries(options)) args.push(`--${name}`, value);
  try {
    return JSON.parse(execFileSync(cli, args,
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
  } catch (error) {
    if (error.stdout) return JSON.parse(error.stdout);
    return { refusal: error.stderr.trim() };
  }
}

// Types `values` (ovra-calc's option names, dot notation) into the page's sulphide boxes
// in the page's number format, after choosing conduit and formula; Enter in the last box.
async function typeSulphide(page, { conduit, formula, ...values }) {
  const numbers = await numbersOf(page);
  await page.click('#followCalculator');  // the boxes are the user's, not the calculator's
  if (conduit === 'pressure') await page.click('#optConduit_1');
  if (formula === 'ms') await page.click('#optSulphideFormula_1');
  let last = null;
  for (const [name, value] of Object.entries(values)) {
    last = page.locator(`#sulphide input:not([readonly])[data-name="${name}"]`);
    await last.fill(value.replace('.', numbers.decimal));
  }
  await last.press('Enter');
}

// The page's result boxes: name → text, only those shown.
const shownResults = (page) => page.$$eval('#sulphide .row:not([hidden]) input[readonly]',
  (boxes) => Object.fromEntries(boxes.map((b) => [b.dataset.name, b.value])));

// A number text of the page as a number and half a unit of its last digit.
function readShown(text, numbers) {
  const plain = text.split(numbers.group || '\u0000').join('').replace(numbers.decimal, '.');
  const decimals = plain.includes('.') ? plain.split('.')[1].length : 0;
  return { value: Number(plain), halfUnit: 0.5 * 10 ** -decimals };
}

// Cases by the conduit, the formula and what they exercise.
const kCases = [
  { conduit: 'gravity', formula: 'pc', diameter: '400', slope: '2.5', filling: '60',
    length: '2500', bod: '320', temperature: '24', 'sulphide-in': '0.2' },
  { conduit: 'gravity', formula: 'ms', diameter: '600', manning: '80', slope: '1.2',
    filling: '45', length: '900', bod: '250', temperature: '18' },
  { conduit: 'pressure', 'residence-time': '3600', diameter: '250', bod: '400',
    temperature: '20', cement: '350' },
];

test('a sulphide case shows the results of ovra-calc sulphide', async () => {
  for (const [locale, language] of [['en-US', 'en'], ['de-DE', 'de']]) {
    for (const c of kCases) {
      const page = await pages.open(locale, { viewport: { width: 1280, height: 900 } });
      await typeSulphide(page, c);
      const numbers = await numbersOf(page);
      const shown = await shownResults(page);
      const outcome = cliSulphide(language, c);
      const what = `${locale} ${JSON.stringify(c)}`;
      assert.equal(outcome.error, null, what);
      // A pressure line's detention time is given, and ovra-calc repeats it among results.
      for (const result of outcome.results.filter((r) => !(r.name in c))) {
        assert.ok(result.name in shown, `${what}: ${result.name} not shown`);
        if (result.value === null) {
          assert.equal(shown[result.name], '', `${what}: ${result.name} without a value`);
          continue;
        }
        const { value, halfUnit } = readShown(shown[result.name], numbers);
        assert.ok(Math.abs(value - result.value) <= halfUnit * (1 + 1e-9),
          `${what}: ${result.name} "${shown[result.name]}" for ${result.value}`);
      }
      const messages = await page.inputValue('#tSulphideMessages');
      for (const line of outcome.comments) {
        const written = line.replace(/\d+\.\d+/g, (n) => n.replace('.', numbers.decimal));
        assert.ok(messages.includes(written), `${what}: "${line}" not in "${messages}"`);
      }
      await page.context().close();
    }
  }
});

test('a value out of range is refused with ovra-calc\'s words, and no result stands', async () => {
  const page = await pages.open('en-US');
  await typeSulphide(page, { length: '500', bod: '-5' });
  const { refusal } = cliSulphide('en', { length: '500', bod: '-5' });
  const reason = refusal.replace(/^ovra-calc: --bod: /, '');
  assert.ok((await page.inputValue('#tSulphideMessages')).includes(reason), refusal);
  assert.deepEqual(Object.values(await shownResults(page)).filter((t) => t !== ''), []);
  await page.context().close();
});

test('the sulphide window follows the calculator until a pipe box of its own is edited',
  async () => {
    const page = await pages.open('en-US', {},
      '#function=flow-rate&formula=pc&mode=simple&diameter=500&roughness=0.5&slope=3&filling=60');
    const box = (name) => page.locator(`#sulphide input:not([readonly])[data-name="${name}"]`);
    assert.equal(await box('diameter').inputValue(), '500');
    assert.equal(await box('filling').inputValue(), '60');
    const diameter = page.locator('#inputs input[data-field="2"]');
    await diameter.fill('700');
    await diameter.press('Enter');
    await page.waitForFunction(() => document.querySelector(
      '#sulphide input:not([readonly])[data-name="diameter"]').value === '700');
    await box('slope').fill('4');
    assert.equal(await page.isChecked('#followCalculator'), false, 'an edit ends the link');
    await diameter.fill('800');
    await diameter.press('Enter');
    await page.waitForTimeout(100);  // the frame after which the link would take it
    assert.equal(await box('diameter').inputValue(), '700');
    await page.click('#takeFromCalculator');
    assert.equal(await box('diameter').inputValue(), '800');
    await diameter.fill('8x');
    await page.waitForFunction(() => document.getElementById('takeFromCalculator').disabled);
    await page.context().close();
  });

test('the concentration chart drawn again over charts of other shapes is the chart first ' +
  'drawn into the empty page', async () => {
  const page = await pages.open('en-US');
  const chart = () => page.evaluate(() => document.getElementById('profile').innerHTML +
    document.getElementById('profileLegend').innerHTML);
  const length = page.locator('#sulphide input[data-name="length"]');
  const enter = async (value) => {
    await length.fill(value);
    await length.press('Enter');
    return chart();
  };
  const startLength = await length.inputValue();
  const first = await chart();  // drawn into the empty page
  // A conduit of a millimetre, another conduit, and more ticks than at the start, in
  // between. The millimetre's axis steps by 0.0002 m, finer than any number pattern.
  const between = [await enter('0.001')];
  assert.match(between[0], />0\.0002</);
  await page.click('#optConduit_1');
  between.push(await chart());
  await page.click('#optConduit_0');
  between.push(await enter('700'));
  assert.equal(new Set([first, ...between]).size, 4, 'the charts in between differ');
  assert.equal(await enter(startLength), first);
  await page.context().close();
});

test('no page logged an error or asked for anything but its own files', () => {
  assert.deepEqual(pages.problems, []);
});
