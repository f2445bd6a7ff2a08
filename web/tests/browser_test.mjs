// The web page in the system's Chromium: its texts against ovra-calc's for the README's
// examples and random cases in several languages and number formats, a refused number, the
// language choice, the section and curves beside the panel, a phone-size layout, no console
// error and no request beyond the page's own files; the first result's time and the size
// figures by the Performance API (Enter to its painted frame: speed_test.mjs).
//
//   node browser_test.mjs SITE_DIR OVRA_CALC [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { cliOutcomes, numbersOf, shownState, startSite, stopSite } from './harness.mjs';
import { cliRequest, differences, kReadmeExamples, localized, namesOfPage, randomCases,
  randomSource, runInPage } from './cases.mjs';

const [siteDir, cli, screenshotDir] = process.argv.slice(2);
const seed = Number(process.env.OVRA_WEB_SEED ?? 20261224);
const casesPerFunction = Number(process.env.OVRA_WEB_CASES ?? 200);
const figures = {};

let server;
let browser;
let pages;
let names;  // ovra-calc's names and the offered selections, from the page's module

before(async () => {
  ({ server, browser, pages } = await startSite(siteDir));
  const page = await openPage('en-US');
  names = await namesOfPage(page);
  await page.context().close();
});

after(async () => {
  await stopSite(server, browser);
  console.log(`figures (seed ${seed}): ${JSON.stringify(figures, null, 2)}`);
});

const openPage = (locale, options) => pages.open(locale, options);

async function chooseLanguage(page, language) {
  await page.selectOption('#language', language);
  await page.waitForFunction((l) => document.documentElement.lang === l, language);
}

// Runs `cases` in the page and ovra-calc; every case's differences, none expected, how
// many of them ended with an error and how long each Enter's handler took.
async function compareWithCli(page, language, cases) {
  const numbers = await numbersOf(page);
  const typing = cases.map((c) => ({ ...c, typing: Object.fromEntries(Object.entries(c.given)
    .map(([id, text]) => [id, localized(text, numbers, c.grouped)])) }));
  const shown = await page.evaluate(runInPage, typing);
  const outcomes = cliOutcomes(cli, language,
    cases.map((c, i) => cliRequest(c, shown[i].typed, names)));
  const found = [];
  shown.forEach((s, i) => {
    for (const d of differences(s, outcomes[i], numbers)) {
      found.push(`${JSON.stringify({ ...cases[i], typed: s.typed })}: ${d}`);
    }
  });
  return { found, errors: outcomes.filter((o) => o.error !== null).length,
    enterMs: shown.map((s) => s.enterMs) };
}

test('the first page load shows a result and measures its timings and size', async () => {
  const page = await openPage('en-US');
  const timing = await page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
    const sizes = Object.fromEntries(performance.getEntriesByType('resource')
      .map((r) => [r.name.split('/').pop(), r.decodedBodySize]));
    return { firstResult: mark('ovra-first-result'), firstPaint: mark('ovra-first-paint'), sizes };
  });
  const flowRate = await page.inputValue('#txtOutput_0');
  assert.equal(flowRate, '79.8');
  figures.navigationToFirstResultMs = Math.round(timing.firstResult);
  figures.navigationToFirstPaintMs = Math.round(timing.firstPaint);
  const files = ['ovra_panel.wasm', 'ovra_panel.mjs', 'main.js', 'page.js', 'pane.js'];
  figures.scriptAndWasmBytes = files.reduce((sum, f) => sum + timing.sizes[f], 0);
  figures.scriptAndWasmGzipBytes = files
    .reduce((sum, f) => sum + gzipSync(readFileSync(join(siteDir, f)), { level: 9 }).length, 0);
  assert.ok(figures.scriptAndWasmBytes < 1.5e6, `${figures.scriptAndWasmBytes} bytes`);
  // Every file of the site, each compressed on its own as a server would send it.
  figures.wholeSiteGzipBytes = readdirSync(siteDir).reduce((sum, f) =>
    sum + gzipSync(readFileSync(join(siteDir, f)), { level: 9 }).length, 0);
  assert.ok(figures.wholeSiteGzipBytes < 250e3, `${figures.wholeSiteGzipBytes} bytes gzipped`);
  await page.context().close();
});

test('the README examples typed key by key equal ovra-calc in English and German', async () => {
  for (const [locale, language] of [['en-US', 'en'], ['de-DE', 'de']]) {
    const page = await openPage(locale);
    const numbers = await numbersOf(page);
    for (const example of kReadmeExamples) {
      await page.click('#newCalculation');
      await page.click('#optMode_1');
      await page.click(`#optFunct_${example.function}`);
      const ids = Object.keys(example.given);
      for (const [n, id] of ids.entries()) {
        const box = page.locator(`#inputs input[data-field="${id}"]`);
        await box.fill('');
        await box.pressSequentially(localized(example.given[id], numbers, false));
        // The last value is confirmed by Enter, or by leaving the box with Tab.
        if (n === ids.length - 1) await box.press(example.function % 2 ? 'Tab' : 'Enter');
      }
      const shown = await page.evaluate(shownState);
      const [outcome] = cliOutcomes(cli, language, [cliRequest(example, ids, names)]);
      assert.deepEqual(differences(shown, outcome, numbers), [], `${locale} ${example.name}`);
      assert.equal(outcome.error, null, example.name);
      assert.ok(shown.outputs[0].bold && !shown.outputs[1].bold, 'the unknown alone in bold');
    }
    await page.context().close();
  }
});

test('random cases of every function equal ovra-calc in three languages and number formats',
  async () => {
    const random = randomSource(seed);
    // The browser's own language, and Polish chosen in the page under Czech numbers.
    for (const [locale, language] of [['en-US', 'en'], ['de-DE', 'de'], ['cs-CZ', 'pl']]) {
      const page = await openPage(locale);
      if (language === 'pl') await chooseLanguage(page, 'pl');
      const cases = randomCases(random, casesPerFunction, names);
      const started = Date.now();
      const { found, errors, enterMs } = await compareWithCli(page, language, cases);
      if (found.length) console.log(found.join('\n'));
      assert.deepEqual(found.slice(0, 10), [], `${found.length} of ${cases.length} differ`);
      // Enter to the painted frame: speed_test.mjs.
      const runs = enterMs.sort((a, b) => a - b);
      figures[`randomCases_${locale}_${language}`] = { cases: cases.length, errors,
        wallMs: Date.now() - started, enterHandlerMedianMs: runs[runs.length >> 1],
        enterHandlerMaxMs: runs[runs.length - 1] };
      await page.context().close();
    }
  });

test('German numbers: "1.5" is refused, "1,5" is read', async () => {
  const page = await openPage('de-DE');
  const roughness = page.locator('#inputs input[data-field="3"]');
  await roughness.fill('1.5');
  await roughness.press('Enter');
  // The type mismatch, or the panel's fuller message that names the text refused.
  const refusal = await page.inputValue('#tMessages');
  assert.match(refusal, /^Typen unverträglich$|„1\.5“/);
  assert.equal(await roughness.inputValue(), '1.5');
  assert.equal(await roughness.getAttribute('aria-invalid'), 'true', 'the box at fault is marked');
  assert.equal(await roughness.getAttribute('title'), refusal);
  assert.deepEqual(await page.$$eval('#outputs input', (boxes) => boxes.map((b) => b.value)
    .filter((t) => t !== '')), []);
  await page.press('#tMessages', 'Tab');  // a box left calculates again, with the same refusal
  assert.equal(await page.inputValue('#tMessages'), refusal);
  await roughness.fill('1,5');
  assert.equal(await page.inputValue('#tMessages'), '', 'typing empties the messages');
  assert.equal(await roughness.getAttribute('aria-invalid'), null, 'an edit clears the mark');
  assert.match(await roughness.getAttribute('title'), /0,01/, 'the box tells its range again');
  await roughness.press('Enter');
  const [outcome] = cliOutcomes(cli, 'de', [{ function: 'flow-rate', formula: 'pc',
    mode: 'simple', given: { roughness: '1.5' } }]);
  assert.equal(await page.inputValue('#txtOutput_0'), localized(outcome.results[0].text,
    await numbersOf(page), true));
  await page.context().close();
});

test('the language choice and the browser languages pick the texts', async () => {
  const page = await openPage('nl-NL');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'nl');
  // The program's name and the footer link follow the language, as the window's do.
  const names = () => page.evaluate(() => [document.title, document.getElementById('title')
    .textContent, document.getElementById('technicalReference').textContent]);
  assert.deepEqual(await names(), ['Marlith Hydraulische Calculator',
    'Marlith Hydraulische Calculator', 'Technische referentie']);
  await chooseLanguage(page, 'cs');
  assert.deepEqual(await names(), ['Hydraulická kalkulačka Marlith',
    'Hydraulická kalkulačka Marlith', 'Technická příručka']);
  await chooseLanguage(page, 'fr');
  const { found } = await compareWithCli(page, 'fr', [{ ...kReadmeExamples[1], grouped: false }]);
  assert.deepEqual(found, []);
  await page.context().close();
  const other = await openPage('ja-JP');  // no calculator language: English
  assert.equal(await other.evaluate(() => document.documentElement.lang), 'en');
  await other.context().close();
});

test('the pane shows the section and the curves of the last run, and no water after an edit',
  async () => {
    const page = await openPage('en-US');
    // What is shown: the pane keeps the parts it leaves out, hidden.
    const pane = () => page.evaluate(() => ({
      note: document.querySelector('#paneNote:not([hidden])')?.textContent ?? '',
      water: document.querySelectorAll('#section .water:not([visibility=hidden])').length,
      operating: document.querySelectorAll('#curves .operating:not([visibility=hidden])').length,
      curves: [...document.querySelectorAll('#curves polyline:not([visibility=hidden])')]
        .map((l) => l.points.length),
      labels: Object.fromEntries([...document.querySelectorAll('#sectionLabels tr:not([hidden])')]
        .map((r) => [r.cells[0].textContent, r.cells[2].textContent])),
    }));
    const shown = await pane();
    assert.equal(shown.labels.Q, `${await page.inputValue('#txtOutput_0')}\u00A0l/s`);
    assert.equal(shown.labels.D, `${await page.inputValue('#txtInput_0')}\u00A0mm`);
    assert.deepEqual([shown.note, shown.water, shown.operating], ['', 1, 2]);
    assert.ok(shown.curves.length === 2 && shown.curves.every((n) => n > 100), `${shown.curves}`);
    await page.locator('#txtInput_0').fill('400');
    const edited = await pane();
    assert.ok(edited.note !== '' && edited.water === 0 && edited.operating === 0,
      JSON.stringify(edited));
    await page.locator('#txtInput_0').press('Enter');
    assert.equal((await pane()).labels.D, '400\u00A0mm');
    await page.context().close();
  });

test('a 360 px phone shows the panel without sideways scrolling', async () => {
  const page = await openPage('en-US', { viewport: { width: 360, height: 740 },
    deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.click('#optMode_1');
  const widest = await page.evaluate(() => {
    const right = [...document.querySelectorAll('body *')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => e.getBoundingClientRect().right);
    return { scroll: document.documentElement.scrollWidth, right: Math.max(...right) };
  });
  assert.ok(widest.scroll <= 360 && widest.right <= 360, JSON.stringify(widest));
  if (screenshotDir) {
    await page.screenshot({ path: join(screenshotDir, 'web-phone.png'), fullPage: true });
  }
  await page.context().close();
});

test('screenshots in the seven languages', { skip: !screenshotDir }, async () => {
  for (const language of ['cs', 'de', 'en', 'es', 'fr', 'nl', 'pl']) {
    const page = await openPage(`${language}`, { viewport: { width: 1440, height: 620 } });
    const numbers = await numbersOf(page);
    const example = kReadmeExamples[0];
    await page.evaluate(runInPage, [{ ...example, typing: Object.fromEntries(Object.entries(
      example.given).map(([id, text]) => [id, localized(text, numbers, false)])) }]);
    await page.screenshot({ path: join(screenshotDir, `web-${language}.png`), fullPage: true });
    await page.context().close();
  }
});

test('no page logged an error or asked for anything but its own files', () => {
  assert.deepEqual(pages.problems, []);
});
