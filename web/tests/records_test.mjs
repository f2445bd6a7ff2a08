// The page's calculation files, links, copies and printed report in the system's Chromium,
// against ovra-calc: a file saved by the window opens with ovra-calc open's numbers and one
// saved by the page opens in ovra-calc open, bad files and links are refused with their
// reasons and nothing typed, a link opened fresh shows ovra-calc's texts, the copied table
// and the printed PDF hold what the panel shows.
//
//   node records_test.mjs SITE_DIR OVRA_CALC
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';

import { cliRequest, differences, kReadmeExamples, namesOfPage } from './cases.mjs';
import { cliOpen, cliOutcomes, numbersOf, shownState, startSite, stopSite }
  from './harness.mjs';

const [siteDir, cli] = process.argv.slice(2);
const fixtures = new URL('fixtures/', import.meta.url).pathname;
const scratch = mkdtempSync(join(tmpdir(), 'ovra-web-'));

let server;
let browser;
let pages;
let names;  // ovra-calc's names, from the page's module

before(async () => {
  ({ server, browser, pages } = await startSite(siteDir));
  const page = await pages.open('en-US');
  names = await namesOfPage(page);
  await page.context().close();
});

after(() => stopSite(server, browser));

const notice = (page) => page.evaluate(() => {
  const element = document.getElementById('notice');
  return element.hidden ? '' : element.textContent;
});

// The page's outcome against ovra-calc open's for the same file.
function assertSameAsOpen(shown, outcome, numbers, what) {
  assert.equal(outcome.error, null, `${what}: ${JSON.stringify(outcome)}`);
  assert.deepEqual(differences(shown, outcome, numbers), [], what);
}

test('a file saved by the window opens in the page with the numbers of ovra-calc open',
  async () => {
    const file = join(fixtures, 'window-slope-de.ovra');
    for (const [locale, language] of [['de-DE', 'de'], ['en-US', 'en']]) {
      const page = await pages.open(locale);
      await page.setInputFiles('#fileInput', file);
      await page.waitForFunction(() => document.getElementById('txtOutput_0').value !== '');
      assertSameAsOpen(await page.evaluate(shownState), cliOpen(cli, language, file),
        await numbersOf(page), locale);
      assert.equal(await notice(page), '');
      await page.context().close();
    }
  });

test('a file dropped on the page opens as the picked one does', async () => {
  const page = await pages.open('en-US');
  const bytes = readFileSync(join(fixtures, 'window-slope-de.ovra'), 'utf8');
  await page.evaluate((text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], 'dropped.ovra', { type: 'application/json' }));
    document.getElementById('outputs').dispatchEvent(new DragEvent('drop',
      { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, bytes);
  await page.waitForFunction(() => document.getElementById('txtOutput_0').value !== '');
  assertSameAsOpen(await page.evaluate(shownState),
    cliOpen(cli, 'en', join(fixtures, 'window-slope-de.ovra')), await numbersOf(page), 'drop');
  await page.context().close();
});

test('a file saved by the page opens in ovra-calc open with the same numbers', async () => {
  for (const [locale, language] of [['cs-CZ', 'cs'], ['en-US', 'en']]) {
    const slope = kReadmeExamples[3];
    const page = await pages.open(locale, { acceptDownloads: true }, `#${linkOf(slope)}`);
    const [download] = await Promise.all([page.waitForEvent('download'),
      page.click('#saveFile')]);
    assert.equal(download.suggestedFilename().endsWith('.ovra'), true);
    const file = join(scratch, `page-${language}.ovra`);
    await download.saveAs(file);
    assertSameAsOpen(await page.evaluate(shownState), cliOpen(cli, language, file),
      await numbersOf(page), locale);
    await page.context().close();
  }
});

test('the report\'s details of an opened file are printed and saved again', async () => {
  const file = join(scratch, 'details.ovra');
  const details = { project: 'Kanal Süd', reach: 'S12–S13', engineer: 'J. Nowak',
    revision: 'B' };
  writeFileSync(file, JSON.stringify({ ...JSON.parse(readFileSync(join(fixtures,
    'window-slope-de.ovra'), 'utf8')), report: details }));
  const page = await pages.open('de-DE', { acceptDownloads: true });
  await page.setInputFiles('#fileInput', file);
  await page.waitForFunction(() => document.getElementById('txtOutput_0').value !== '');
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const printed = await page.textContent('#report');
  for (const text of Object.values(details)) assert.ok(printed.includes(text), text);
  await page.selectOption('#language', 'en');  // a new module keeps them
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#saveFile')]);
  const saved = join(scratch, 'details-saved.ovra');
  await download.saveAs(saved);
  assert.deepEqual(JSON.parse(readFileSync(saved, 'utf8')).report, details);
  await page.context().close();
});

// Files the reader refuses, each with the reason ovra-calc open gives.
const kBadFiles = [
  { name: 'not-json.ovra', bytes: '{"format": "ovra-calculation", ' },
  { name: 'newer.ovra', bytes: '{"format": "ovra-calculation", "version": 9}' },
  { name: 'unknown.ovra', bytes: JSON.stringify({ format: 'ovra-calculation', version: 1,
    selection: { function: 'slope', formula: 'prandtl-colebrook', mode: 'detailed' },
    given: { diameter: 300, slop: 5 } }) },
  { name: 'huge.ovra', bytes: `{"format": "ovra-calculation", "x": "${'a'.repeat(70000)}"}` },
  { name: 'empty.ovra', bytes: '' },
];

test('a file the reader refuses is refused with its reason, and nothing is typed', async () => {
  const page = await pages.open('de-DE');
  const before = await page.evaluate(shownState);
  for (const bad of kBadFiles) {
    const file = join(scratch, bad.name);
    writeFileSync(file, bad.bytes);
    await page.setInputFiles('#fileInput', file);
    await page.waitForFunction(() => !document.getElementById('notice').hidden);
    const [opening, reason] = (await notice(page)).split('\n');
    const refused = cliOpen(cli, 'de', file);
    assert.equal(refused.stderr.trim(),
      `ovra-calc: ${opening.replace(basename(file), file)} ${reason}`, bad.name);
    assert.deepEqual(await page.evaluate(shownState), before, bad.name);
    await page.evaluate(() => { document.getElementById('notice').hidden = true; });
  }
  await page.context().close();
});

// The link of an example, with the calculation file's names: its given values, and the
// text of every other box ovra-calc shows for it (the viscosity of detailed mode).
function linkOf(example, formula = 'prandtl-colebrook') {
  const request = cliRequest(example, Object.keys(example.given), names);
  const [outcome] = cliOutcomes(cli, 'en', [request]);
  const given = Object.fromEntries(outcome.inputs.map((input) => [input.name, input.text]));
  for (const [id, text] of Object.entries(example.given)) given[names.given[id]] = text;
  return new URLSearchParams({ function: names.functions[example.function], formula,
    mode: example.mode ? 'detailed' : 'simple', ...given }).toString();
}

test('a link opened fresh shows the texts of ovra-calc, and the address follows each run',
  async () => {
    for (const [locale, language] of [['en-US', 'en'], ['de-DE', 'de']]) {
      for (const [n, example] of kReadmeExamples.entries()) {
        const page = await pages.open(locale, {}, `#${linkOf(example, n % 2 ? 'pc' : undefined)}`);
        const numbers = await numbersOf(page);
        const shown = await page.evaluate(shownState);
        const ids = Object.keys(example.given);
        const [outcome] = cliOutcomes(cli, language, [cliRequest(example, ids, names)]);
        assert.deepEqual(differences(shown, outcome, numbers), [], `${locale} ${example.name}`);
        assert.equal(await notice(page), '');
        await page.context().close();
      }
    }
    const page = await pages.open('de-DE');
    const diameter = page.locator('#inputs input[data-field="2"]');
    await diameter.fill('412,5');
    assert.doesNotMatch(await page.evaluate(() => location.hash), /412/, 'typing is no run');
    await diameter.press('Enter');
    await page.waitForFunction(() => location.hash.includes('412'));  // after the frame
    assert.equal(await page.evaluate(() => location.hash),
      '#function=flow-rate&formula=prandtl-colebrook&mode=simple&diameter=412.5&roughness=0.5' +
      '&slope=5&filling=100');
    await page.context().close();
  });

// Links refused as a whole, with the reason's words; nothing of them is typed.
const kBadLinks = [
  ['function=diameter&formula=pc&mode=simple&flow=5,0', /“5,0” is not a number for “flow”/],
  ['function=diametr&formula=pc&mode=simple', /did you mean “diameter”/],
  ['function=diameter&formula=pc&mode=simple&flw=50', /“flw”.*did you mean “flow”/],
  ['function=diameter&formula=pc&mode=simple&flow=50&flow=60', /“flow” is given twice/],
  ['function=diameter&formula=pc&flow=50', /gives no “mode”/],
  ['function=diameter&formula=pc&mode=simple&diameter=300', /value for “diameter”.*no box/],
  ['function=diameter&formula=pc&mode=simple&flow=50', /gives no value|gives no “roughness”/],
  ['function=roughness&formula=ms&mode=detailed', /does not offer this selection/],
  ['function=flow-rate&formula=pc&mode=simple&diameter=1e999', /“1e999” is not a number/],
  ['function=flow-rate&formula=pc&mode=simple&diameter', /not of the form name=value/],
  ['function=critical-slope&formula=pc&mode=detailed&sewer-type=0.5', /whole number/],
];

test('a bad link is refused with a message, and nothing of it is typed', async () => {
  const fresh = await pages.open('en-US');
  const started = await fresh.evaluate(shownState);
  await fresh.context().close();
  for (const [link, reason] of kBadLinks) {
    const page = await pages.open('en-US', {}, `#${link}`);
    assert.match(await notice(page), /^The calculation in the link was not opened: /, link);
    assert.match(await notice(page), reason, link);
    assert.deepEqual(await page.evaluate(shownState), started, link);
    await page.context().close();
  }
});

test('copy results puts the table of the window\'s Copy Results on the clipboard', async () => {
  const page = await pages.open('fr-FR', {}, `#${linkOf(kReadmeExamples[1])}`);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.click('#copyResults');
  await page.waitForFunction(() => !document.getElementById('notice').hidden);
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const read = async (type) => (await item.getType(type)).text();
    return { text: await read('text/plain'), html: await read('text/html') };
  });
  const shown = await page.evaluate(shownState);
  const lines = copied.text.split('\n');
  for (const row of [...shown.inputs, ...shown.outputs]) {
    // The copied caption drops the colon, in French not the space before it.
    const caption = row.caption.replace(/\s*:$/, '');
    assert.ok(lines.some((l) => {
      const [name, value] = l.split('\t');
      return name.trim() === caption && value === row.text;
    }), caption);
    assert.ok(copied.html.includes(row.text.replace(/&/g, '&amp;')), row.text);
  }
  assert.match(copied.html, /^<table/);
  await page.evaluate(() => { document.getElementById('notice').hidden = true; });
  await page.click('#copyLink');
  await page.waitForFunction(() => !document.getElementById('notice').hidden);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
    await page.evaluate(() => location.href));
  await page.context().close();
});

test('the printed page holds the inputs, the results and the pictures of the panel',
  async () => {
    const page = await pages.open('en-US', {}, `#${linkOf(kReadmeExamples[0])}`);
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const pdf = join(scratch, 'report.pdf');
    writeFileSync(pdf, await page.pdf({ format: 'A4' }));
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    const shown = await page.evaluate(shownState);
    for (const row of [...shown.inputs, ...shown.outputs]) {
      assert.match(text, new RegExp(`${row.caption.replace(/[()/:]/g, '.').replace(/\s*.$/, '')}` +
        `\\s+${row.text.replace('.', '\\.')}`), row.caption);
    }
    assert.match(text, /Section|Part-full|Filling/i, 'the pictures\' texts');
    const pictures = await page.$$eval('#report .pictures svg', (all) => all.length);
    assert.equal(pictures, 2);
    await page.setInputFiles('#fileInput', join(fixtures, 'window-slope-de.ovra'));
    await page.waitForFunction(() => document.getElementById('txtOutput_0').value !== '');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.match(await page.textContent('#report'), /File: window-slope-de\.ovra/);
    await page.context().close();
  });

test('no page logged an error or asked for anything but its own files', () => {
  assert.deepEqual(pages.problems, []);
});
