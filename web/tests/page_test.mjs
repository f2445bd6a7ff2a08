// The page around the calculator in the system's Chromium: it says why it cannot start,
// without scripts or without WebAssembly, in the browser's language; language changes in
// quick succession; the choices remembered; one number format; nothing for axe-core to
// mend; offline starts and new versions; with SCREENSHOT_DIR, pictures of the parts around
// the panel on a desktop and a phone.
//
//   node page_test.mjs SITE_DIR OVRA_CALC [SCREENSHOT_DIR]
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { serve, startSite, stopSite } from './harness.mjs';

const [siteDir, , screenshotDir] = process.argv.slice(2);
const startTexts = JSON.parse(readFileSync(join(siteDir, 'start_texts.js'), 'utf8')
  .replace(/^\/\/.*\n/, '').replace(/^export default /, '').replace(/;\s*$/, ''));

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8');

let server;
let browser;
let pages;

before(async () => {
  ({ server, browser, pages } = await startSite(siteDir));
});

after(() => stopSite(server, browser));

// The texts a person sees on the page, as the accessibility tree and the eye find them.
const visibleText = (page) => page.evaluate(() => document.body.innerText.trim());

test('without JavaScript the page says so in every language, the browser\'s among them',
  async () => {
    const context = await browser.newContext({ locale: 'pl-PL', javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(server.url);
    const shown = await visibleText(page);
    for (const [language, texts] of Object.entries(startTexts)) {
      assert.ok(shown.includes(texts.noScript), language);
    }
    assert.equal(await page.locator('p[lang="pl"]').textContent(), startTexts.pl.noScript);
    assert.equal(await page.isVisible('#bar'), false, 'no empty buttons');
    await context.close();
  });

test('without WebAssembly the page says so in the browser\'s language', async () => {
  for (const [locale, language] of [['de-DE', 'de'], ['es-ES', 'es'], ['ja-JP', 'en']]) {
    const context = await browser.newContext({ locale });
    await context.addInitScript(() => { delete globalThis.WebAssembly; });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(server.url);
    await page.waitForSelector('#cannotStart:not([hidden])');
    assert.equal(await page.textContent('#failure'), startTexts[language].noWebAssembly, locale);
    assert.ok((await visibleText(page)).startsWith(startTexts[language].noWebAssembly));
    assert.equal(await page.isVisible('#bar'), false, 'no empty buttons');
    assert.equal(await page.getAttribute('#failure', 'lang'), language);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('two language changes in quick succession leave the last one, without an error',
  async () => {
    const page = await pages.open('en-US');
    await page.evaluate(() => {
      const select = document.getElementById('language');
      for (const language of ['de', 'fr', 'nl']) {
        select.value = language;
        select.dispatchEvent(new Event('change'));
      }
    });
    await page.waitForFunction(() => document.documentElement.lang === 'nl');
    await page.waitForTimeout(300);  // any later start would have finished by now
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'nl');
    assert.equal(await page.inputValue('#language'), 'nl');
    assert.equal(await page.textContent('#lblFunction'), 'Functie');
    await page.context().close();
  });

test('the language chosen is remembered on the next visit, and the calculation goes on',
  async () => {
    const page = await pages.open('en-US', {},
      '#function=flow-rate&formula=pc&mode=simple&diameter=450&roughness=0.5&slope=5&filling=50');
    await page.selectOption('#language', 'cs');
    await page.waitForFunction(() => document.documentElement.lang === 'cs');
    assert.equal(await page.inputValue('#txtInput_0'), '450', 'the calculation in Czech');
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs');
    await page.context().close();
  });

// axe-core's findings on the page as it is: rule, impact and the elements, none expected.
async function accessibilityProblems(page) {
  await page.evaluate(axeSource);  // evaluated by the test, outside the page's policy
  const { violations } = await page.evaluate(() => globalThis.axe.run(document));
  return violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target).join(' ')}`);
}

// States of the page, each reached from a freshly opened one.
const kStates = [
  ['a first run', 'en-US', '', async () => {}],
  ['a box refused and marked', 'de-DE', '', async (page) => {
    await page.locator('#txtInput_1').fill('1.5');
    await page.locator('#txtInput_1').press('Enter');
  }],
  ['detailed mode on a phone, with a hint', 'pl-PL', '', async (page) => {
    await page.click('#optMode_1');
    await page.focus('#txtInput_0');
  }, { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true }],
  ['a refused link', 'fr-FR', '#function=nope', async () => {}],
  ['a rating table', 'es-ES', '', async (page) => {
    await page.fill('#ratingTo', '200');
    await page.click('#ratingCalculate');
  }],
  ['a pressure line in the sulphide window', 'cs-CZ', '', async (page) => {
    await page.click('#optConduit_1');
  }],
];

test('axe-core finds nothing to mend in any state of the page', async () => {
  for (const [name, locale, address, reach, options] of kStates) {
    const page = await pages.open(locale, options, address);
    await reach(page);
    assert.deepEqual(await accessibilityProblems(page), [], name);
    await page.context().close();
  }
  const context = await browser.newContext({ locale: 'de-DE' });
  await context.addInitScript(() => { delete globalThis.WebAssembly; });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#cannotStart:not([hidden])');
  assert.deepEqual(await accessibilityProblems(page), [], 'without WebAssembly');
  await context.close();
});

test('the range of the box with the focus is shown, and each run is read out', async () => {
  const page = await pages.open('en-US');
  await page.focus('#txtInput_0');
  const hint = await page.textContent('#inputHint');
  assert.equal(hint, await page.getAttribute('#txtInput_0', 'title'));
  assert.ok(await page.isVisible('#inputHint') && hint !== '', hint);
  await page.locator('#txtInput_0').fill('250');
  await page.locator('#txtInput_0').press('Enter');
  await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
  const spoken = await page.textContent('#announce');
  const flowRate = await page.inputValue('#txtOutput_0');
  assert.match(spoken, new RegExp(`^Flow rate \\(l/s\\): ${flowRate}\n`));
  assert.equal(await page.getAttribute('#announce', 'aria-live'), 'polite');
  assert.equal(await page.getAttribute('#tMessages', 'aria-label'), 'Messages');
  // The diameter box accepts less for the critical slope (detailed mode), and its hint says
  // so; and again the whole range once flow rate is chosen again.
  const diameterHint = () => page.getAttribute('#inputs input[data-field="2"]', 'title');
  assert.equal(await diameterHint(), 'Accepted: 50 to 8000 mm');
  await page.click('#optMode_1');
  await page.click('#optFunct_5');
  assert.equal(await diameterHint(), 'Accepted: 100 to 1000 mm');
  await page.click('#optFunct_0');
  assert.equal(await diameterHint(), 'Accepted: 50 to 8000 mm');
  await page.context().close();
});

test('one number format on the page: the browser\'s, or the language\'s when chosen',
  async () => {
    // English texts in a German browser: the warning's own "94.09 %" is the language's.
    const page = await pages.open('de-DE');
    await page.selectOption('#language', 'en');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    const shown = () => page.evaluate(() => ({
      roughness: document.getElementById('txtInput_1').value,
      hint: document.getElementById('txtInput_1').title,
      note: document.getElementById('fixedNumbers').hidden ? ''
        : document.getElementById('fixedNumbers').textContent,
      format: document.getElementById('numberFormat').textContent,
      messages: document.getElementById('tMessages').value,
    }));
    const browserFormat = await shown();
    assert.equal(browserFormat.roughness, '0,5');
    assert.match(browserFormat.hint, /0,01/);
    assert.match(browserFormat.format, /1\.234\.567,89/);
    assert.match(browserFormat.note, /fixed part of the warning/);
    assert.match(browserFormat.messages, /94\.09 %/);
    await page.selectOption('#numberFollow', 'language');
    await page.waitForFunction(() => document.getElementById('txtInput_1').value === '0.5');
    const languageFormat = await shown();
    assert.match(languageFormat.hint, /0\.01/);
    assert.doesNotMatch(languageFormat.hint, /0,01/);
    assert.match(languageFormat.format, /1,234,567\.89/);
    assert.equal(languageFormat.note, '');
    assert.match(languageFormat.messages, /94\.09 %/);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.inputValue('#numberFollow'), 'language', 'the choice is remembered');
    assert.equal(await page.inputValue('#txtInput_1'), '0.5');
    await page.context().close();
  });

const cacheNames = (page) => page.evaluate(() => caches.keys());
const kCacheName = /const kCache = '([^']+)'/;

test('once opened, the page starts without a network, and a new version replaces the old',
  async () => {
    // A copy of the site, so that the test can put a new version in its place.
    const site = mkdtempSync(join(tmpdir(), 'ovra-site-'));
    cpSync(siteDir, site, { recursive: true });
    const copy = await serve(site);
    try {
      const context = await browser.newContext({ locale: 'en-US' });
      const page = await context.newPage();
      await page.goto(copy.url);
      await page.waitForSelector('body[data-ready]');
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const first = kCacheName.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1];
      assert.deepEqual(await cacheNames(page), [first]);
      await context.setOffline(true);
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      assert.equal(await page.inputValue('#txtOutput_0'), '79.8', 'a result without a network');
      await context.setOffline(false);
      // A new build: other files, another cache name.
      const worker = readFileSync(join(site, 'sw.js'), 'utf8');
      writeFileSync(join(site, 'sw.js'), worker.replace(first, 'ovra-newversion'));
      await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === 'ovra-newversion';
      });
      const manifest = await page.evaluate(async () =>
        (await fetch('manifest.webmanifest')).json());
      assert.equal(manifest.start_url, './');
      assert.equal(manifest.display, 'standalone');
      assert.ok(manifest.icons.length > 0 && manifest.name !== '');
      await context.close();
    } finally {
      copy.stop();
    }
  });

// The parts around the panel, each as a desktop and a phone show it.
const kScreens = { desktop: { viewport: { width: 1280, height: 800 } },
  phone: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true,
    hasTouch: true } };
const kWithResults = '#function=diameter&formula=pc&mode=detailed&flow=120&roughness=0.5' +
  '&slope=3.5&filling=65&viscosity=1.31E-06';

test('screenshots of the parts around the panel', { skip: !screenshotDir }, async () => {
  for (const [screen, options] of Object.entries(kScreens)) {
    const shot = (name) => join(screenshotDir, `web-${name}-${screen}.png`);
    const page = await pages.open('de-DE', options, kWithResults);
    await page.locator('#bar').screenshot({ path: shot('tools') });
    await page.click('#ratingCalculate');
    await page.locator('#rating').screenshot({ path: shot('rating') });
    await page.locator('#sulphide').screenshot({ path: shot('sulphide') });
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await page.emulateMedia({ media: 'print' });
    await page.screenshot({ path: shot('report'), fullPage: true });
    await page.context().close();
    const refused = await pages.open('en-US', options, '#function=diametr&flow=5,0');
    await refused.locator('#notice').screenshot({ path: shot('link-refused') });
    await refused.context().close();
    const context = await browser.newContext({ locale: 'fr-FR', ...options });
    await context.addInitScript(() => { delete globalThis.WebAssembly; });
    const bare = await context.newPage();
    await bare.goto(server.url);
    await bare.waitForSelector('#cannotStart:not([hidden])');
    await bare.screenshot({ path: shot('no-wasm') });
    await context.close();
  }
});

test('no page logged an error or asked for anything but its own files', () => {
  assert.deepEqual(pages.problems, []);
});
