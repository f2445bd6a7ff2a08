// The test's surroundings: the page served by python3's static file server on 127.0.0.1,
// the system's Chromium driven by playwright-core, and ovra-calc's batch run for the same
// inputs.
import { spawn, execFileSync } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

export function findOnPath(names) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      const candidate = join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error(`none of ${names.join(', ')} is on PATH`);
}

// Serves `siteDir` on a free port; resolves to its address once the server listens.
export function serve(siteDir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
    '--directory', siteDir], { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let seen = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`http.server ended with ${code}`)));
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const port = /port (\d+)/.exec(seen);
      if (port) resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
    });
  });
}

// Chromium from the system, headless, with nothing of its own going to the network; a fresh
// empty profile comes from playwright, which also adds --no-sandbox.
export function launchBrowser(extraArgs = []) {
  return chromium.launch({
    executablePath: findOnPath(['chromium', 'chromium-headless-shell', 'chromium-browser']),
    headless: true,
    args: [
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...extraArgs,
    ],
  });
}

// Opens pages in browser contexts and keeps every console error and warning, failed or
// outside request and error response of all of them in `problems`.
export class PageOpener {
  constructor(browser, server) {
    this.browser = browser;
    this.server = server;
    this.problems = [];
  }

  // A page in a browser of `locale` (its languages and number format), loaded at `address`
  // (the site's own, with what follows it) and started.
  async open(locale, options = {}, address = '') {
    const context = await this.browser.newContext({ locale,
      viewport: { width: 900, height: 720 }, ...options });
    const page = await context.newPage();
    const problems = this.problems;
    page.on('console', (m) => {
      if (m.type() === 'error' || m.type() === 'warning') problems.push(`${locale}: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`${locale}: ${e.message}`));
    page.on('request', (r) => {
      if (!r.url().startsWith(this.server.url) && !r.url().startsWith('blob:')) {
        problems.push(`${locale}: request to ${r.url()}`);
      }
    });
    page.on('requestfailed', (r) => problems.push(`${locale}: ${r.url()} failed`));
    page.on('response', (r) => {
      if (r.status() >= 400) problems.push(`${locale}: ${r.url()} ${r.status()}`);
    });
    await page.goto(this.server.url + address);
    await page.waitForSelector('body[data-ready]');
    return page;
  }
}

// What a suite of browser tests runs on: the site served, a browser (started with
// `browserArgs` besides the usual) and a page opener.
export async function startSite(siteDir, browserArgs = []) {
  const server = await serve(siteDir);
  try {
    const browser = await launchBrowser(browserArgs);
    return { server, browser, pages: new PageOpener(browser, server) };
  } catch (error) {
    server.stop();
    throw error;
  }
}

// Ends what startSite started, as far as it got.
export async function stopSite(server, browser) {
  await browser?.close();
  server?.stop();
}

// What the page shows: the visible rows of both columns and the messages box.
export function shownState() {
  const rows = (id) => [...document.querySelectorAll(`#${id} .row:not([hidden])`)]
    .map((r) => ({ caption: r.querySelector('label').textContent,
      bold: r.querySelector('label').classList.contains('bold'),
      text: r.querySelector('input').value }));
  return { inputs: rows('inputs'), outputs: rows('outputs'),
    messages: document.getElementById('tMessages').value };
}

export const numbersOf = (page) => page.evaluate(() => {
  const parts = new Intl.NumberFormat().formatToParts(1234567.5);
  const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
  return { decimal: part('decimal'), group: part('group') };
});

// ovra-calc open FILE --json in `language`: the outcome, or {status, stderr} when it refuses
// the file.
export function cliOpen(cli, language, file) {
  try {
    return JSON.parse(execFileSync(cli, ['--lang', language, 'open', '--json', file],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
  } catch (error) {
    if (!error.stdout) return { status: error.status, stderr: error.stderr };
    return JSON.parse(error.stdout);
  }
}

// ovra-calc's outcome of each request {function, formula, mode, given: {name: text}}, in
// `language`, as JSON objects in request order.
export function cliOutcomes(cli, language, requests) {
  const columns = [...new Set(['function', 'formula', 'mode',
    ...requests.flatMap((r) => Object.keys(r.given))])];
  const lines = [columns.join(',')];
  for (const r of requests) {
    lines.push(columns.map((column) => r[column] ?? r.given[column] ?? '').join(','));
  }
  let output;
  try {
    output = execFileSync(cli, ['--lang', language, 'batch', '--json', '-'],
      { input: lines.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 28 });
  } catch (error) {
    if (error.status !== 1) throw error;  // 1: some rows reported an error of their own
    output = error.stdout;
  }
  return output.trim().split('\n').map((line) => JSON.parse(line));
}
