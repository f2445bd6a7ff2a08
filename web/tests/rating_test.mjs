// The rating table of the page in the system's Chromium, against ovra-calc batch: the CSV it
// saves is what ovra-calc batch writes for the same rows, its rows show the same numbers,
// failed rows keep their message, a range that makes no table is refused, the copy holds the
// rows.
//
//   node rating_test.mjs SITE_DIR OVRA_CALC
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { localized } from './cases.mjs';
import { numbersOf, startSite, stopSite } from './harness.mjs';

const [siteDir, cli] = process.argv.slice(2);
const scratch = mkdtempSync(join(tmpdir(), 'ovra-rating-'));
const kDiameter = '#function=diameter&formula=pc&mode=simple&flow=50&roughness=0.5&slope=5' +
  '&filling=80';

let server;
let browser;
let pages;

before(async () => {
  ({ server, browser, pages } = await startSite(siteDir));
});

after(() => stopSite(server, browser));

// Varies the given value captioned `vary` over `range` texts and calculates.
async function calculate(page, vary, [from, to, step]) {
  await page.selectOption('#ratingVary', { label: vary });
  await page.fill('#ratingFrom', from);
  await page.fill('#ratingTo', to);
  await page.fill('#ratingStep', step);
  await page.click('#ratingCalculate');
  return page.textContent('#ratingSummary');
}

async function savedCsv(page, name) {
  const [download] = await Promise.all([page.waitForEvent('download'),
    page.click('#ratingSaveCsv')]);
  const file = join(scratch, name);
  await download.saveAs(file);
  return file;
}

const shownRows = (page) => page.$$eval('#ratingRows tbody tr',
  (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));

// Each case: the page's locale, what it varies and over which range, and the rows and
// failures it makes.
const kCases = [
  { locale: 'de-DE', vary: 'Abfluss Q (l/s)', range: ['150', '300', '15'], rows: 11, failed: 0 },
  { locale: 'en-US', vary: 'Filling ratio h/D (%)', range: ['40', '130', '15'], rows: 7,
    failed: 2 },
  { locale: 'en-US', vary: 'Slope J (mm/m)', range: ['1', '10.999', '0.001'], rows: 10000,
    failed: 0 },
];

test('the saved table is what ovra-calc batch writes for its rows, and the page shows it',
  async () => {
    for (const c of kCases) {
      const page = await pages.open(c.locale, { acceptDownloads: true }, kDiameter);
      const started = Date.now();
      await calculate(page, c.vary, c.range);
      const ms = Date.now() - started;
      const rows = await shownRows(page);
      assert.equal(rows.length, c.rows, c.vary);
      const file = await savedCsv(page, `${c.locale}-${c.rows}.csv`);
      const saved = readFileSync(file, 'utf8');
      let batch;
      try {
        batch = execFileSync(cli, ['batch', file], { encoding: 'utf8', maxBuffer: 1 << 28,
          stdio: ['ignore', 'pipe', 'ignore'] });
      } catch (error) {
        batch = error.stdout;  // rows with an error of their own
      }
      assert.equal(saved, batch, c.vary);
      const lines = saved.trim().split('\n').slice(1).map((l) => l.split(','));
      assert.equal(lines.filter((l) => l.at(-1) !== '').length, c.failed, 'rows with an error');
      // The unknown and the varied value of each row as the page writes them.
      const numbers = await numbersOf(page);
      lines.forEach((line, i) => {
        assert.equal(rows[i][0], localized(line[3], numbers, false).replace(numbers.group, ''));
        if (line.at(-1) === '') {
          assert.ok([localized(line[7], numbers, true), localized(line[7], numbers, false)]
            .includes(rows[i][4]), `${rows[i][4]} for ${line[7]}`);
        } else {
          assert.equal(rows[i].at(-1), line.at(-1).replace(/^"|"$/g, ''));
        }
      });
      console.log(`# ${c.rows} rows calculated and shown in ${ms} ms`);
      await page.context().close();
    }
  });

test('a range that makes no table is refused with the window\'s words', async () => {
  const page = await pages.open('en-US', {}, kDiameter);
  for (const [range, refusal] of [
    [['150', '300', '0'], /step must be/i],
    [['300', '150', '15'], /below|less|smaller/i],
    [['0', '1000000', '1'], /^Too many rows: 1,000,001 \(at most 10,000\)\.$/],
    [['abc', '300', '15'], /From/],
  ]) {
    const summary = await calculate(page, 'Flow rate (l/s)', range);
    assert.match(summary, refusal, range.join(' '));
    assert.equal((await shownRows(page)).length, 0);
    assert.equal(await page.isDisabled('#ratingSaveCsv'), true);
  }
  await page.context().close();
});

test('the copied table holds the header and the rows as text and HTML', async () => {
  const page = await pages.open('fr-FR', {}, kDiameter);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await calculate(page, 'Débit Q (l/s)', ['40', '60', '5']);
  await page.click('#ratingCopy');
  await page.waitForFunction(() => !document.getElementById('notice').hidden);
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    return { text: await (await item.getType('text/plain')).text(),
      html: await (await item.getType('text/html')).text() };
  });
  const lines = copied.text.replace(/\n$/, '').split('\n').map((l) => l.split('\t'));
  const header = await page.$$eval('#ratingRows th', (cells) => cells.map((c) => c.textContent));
  assert.deepEqual(lines[0], header);
  assert.deepEqual(lines.slice(1), await shownRows(page));
  assert.match(copied.html, /<table[^>]*>.*<th[^>]*>Débit Q \(l\/s\)<\/th>/s);
  await page.context().close();
});

test('no page logged an error or asked for anything but its own files', () => {
  assert.deepEqual(pages.problems, []);
});
