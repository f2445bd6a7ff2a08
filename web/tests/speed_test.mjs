// How quickly the page answers Enter in the system's Chromium, as browsers define it (Event
// Timing): for the keydown of Enter, from the key's time stamp to the next frame presented,
// split into the wait for the handler, the handler, the frame's rendering up to its commit
// and the rest up to its presentation (raster, drawing and the wait for the frame clock).
// Chromium's trace holds every event's timing at full precision, where the page's own
// PerformanceEventTiming rounds to 8 ms and reports only events of 16 ms or more; those it
// reports are counted beside.
//
// Twice: in a browser that paces its frames by a 60 Hz clock, as a display does, so that a
// frame waits for the clock's next tick; and in one without the clock, where a frame is
// drawn as soon as it is ready, so that the figures are what the page itself costs (headless
// Chromium may keep its clock all the same: the printed frame interval says). In each, a
// second pass traces the pipeline too and tells where the time goes: handler, main thread
// (style, layout, paint, layerize, commit), raster tasks, display draw.
// The sulphide window's live link shows the calculator's run a frame later, measured in the
// page up to that frame's rendering. The figures are printed, median and max, with the share
// of the Enters painted within one frame (under 16 ms); no test here fails for being slow.
//
// The slowest Enters are those whose frame reached the display after it had drawn for the
// clock's tick, so that it waited for the next one: the second pass counts them, and how many
// of them had a frame of the browser's own window (its address bar and tab, which repaint
// after the page's address has followed a run) drawn in their way.
//
//   node speed_test.mjs SITE_DIR OVRA_CALC
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { eventParts, kEventTimingCategories, kPipelineCategories, keydownTimings, laterTicks,
  medianAndMax, pipelineParts, shareWithinOneFrame, summary } from './frame_trace.mjs';
import { launchBrowser, PageOpener, startSite, stopSite } from './harness.mjs';

const [siteDir] = process.argv.slice(2);
const runs = Number(process.env.OVRA_WEB_SPEED_RUNS ?? 30);
const kSettleMs = 80;  // after an edit or an Enter: its frame and the parts that follow it done
const kClocked = 'paced by a 60 Hz frame clock';
// Headless Chromium may keep pacing its frames with these switches: the figures' frameInterval
// says whether the second browser really ran without the clock.
const kUnclocked =
  'asked to run without the frame clock (--disable-frame-rate-limit --disable-gpu-vsync)';
const kWhereTimeGoes = 'where the time goes (a second pass, tracing the pipeline)';
// What each figure holds, printed with them.
const kAbout = {
  enterToPainted: 'the key\'s time stamp to the presentation of the next frame (Event Timing)',
  paintedWithinOneFrame: 'Enters painted in under 16 ms, one frame of a 60 Hz display',
  inputDelay: 'until the handler starts',
  handler: 'the page\'s keydown handler: the model\'s run and the page mirroring it',
  renderedAndCommitted: 'handler end to commit: the wait for the main frame and its style, ' +
    'layout, paint and layerize on the main thread',
  committedToPresented: 'raster, compositor and display draw; with the clock also the wait ' +
    'for its tick',
  whereTheTimeGoes: 'main-thread steps summed per frame; raster summed over the raster ' +
    'tasks, which may run side by side; displayDraw is the display compositor\'s draw',
  laterTicks: 'of the second pass: Enters whose frame came after the display had drawn for ' +
    'the tick and waited for a later one, those of them behind a frame of the browser\'s own ' +
    'window, and the Enters of 16 ms or more that did not wait so',
};
const figures = { about: kAbout, [kClocked]: {}, [kUnclocked]: {},
  [kWhereTimeGoes]: { [kClocked]: {}, [kUnclocked]: {} } };

let server;
let browser;
let pages;
let unclocked;  // {browser, pages} asked to run without the frame clock

before(async () => {
  ({ server, browser, pages } = await startSite(siteDir));
  const other = await launchBrowser(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
  unclocked = { browser: other, pages: new PageOpener(other, server) };
});

after(async () => {
  await unclocked?.browser.close();
  await stopSite(server, browser);
  console.log(`figures (ms, ${runs} runs each): ${JSON.stringify(figures, null, 2)}`);
  console.log(digest());
});

// One line per selection and browser: median, max, the share within one frame, and the
// second pass's Enters that waited for a later tick.
function digest() {
  const lines = [`Enter to painted, ms (${runs} runs each):`];
  for (const kind of [kClocked, kUnclocked]) {
    lines.push(`  ${kind}`);
    for (const [name, f] of Object.entries(figures[kind])) {
      if (!f.enterToPainted) continue;
      const ticks = figures[kWhereTimeGoes][kind][name]?.laterTicks;
      const waited = ticks ? `; second pass: ${ticks.paintedWithinOneFrame} under 16 ms, ` +
        `${ticks.waitedForALaterDisplayTick} waited for a later tick ` +
        `(${ticks.ofThemBehindABrowserWindowFrame} behind a browser window frame), ` +
        `${ticks.oneFrameOrMoreWithoutALaterTick} took 16 ms or more without` : '';
      lines.push(`    ${name}: median ${f.enterToPainted.median}, max ${f.enterToPainted.max}, ` +
        `${f.paintedWithinOneFrame} under 16 ms${waited}`);
    }
  }
  return lines.join('\n');
}

// The calculator in detailed mode with function `f`, and Enter in the box of field `field`.
const calculator = (f, field) => ({
  setup: async (page) => {
    await page.click('#optMode_1');
    await page.click(`#optFunct_${f}`);
  },
  box: `#inputs input[data-field="${field}"]`,
});
const shownResult = (page) => page.inputValue('#txtOutput_0');

// What is typed before each Enter, and what the run must show: a new value every time, so
// that no run finds its results remembered from the last.
const kCases = {
  flowRate: { ...calculator(0, 2), value: (i) => String(300 + 10 * i),
    shows: async (page) => assert.notEqual(await shownResult(page), '') },
  diameter: { ...calculator(1, 9), value: (i) => String(40 + i),
    shows: async (page) => assert.notEqual(await shownResult(page), '') },
  criticalSlope: { ...calculator(5, 2), value: (i) => String(300 + 10 * i),
    shows: async (page) => assert.notEqual(await shownResult(page), '') },
  failingRun: { ...calculator(0, 2), value: (i) => String(-1 - i),
    shows: async (page) => {
      assert.equal(await shownResult(page), '');
      assert.notEqual(await page.inputValue('#tMessages'), '');
    } },
  sulphideBox: { box: '#sulphide input[data-name="length"]', value: (i) => String(100 + 10 * i),
    shows: async (page) => assert.notEqual(await page.inputValue('#txtSulphideResult_0'), '') },
};

// Every Enter that the page's own PerformanceObserver reports, from now on.
const observeReportedEnters = (page) => page.evaluate(() => {
  window.reportedEnters = [];
  new PerformanceObserver((list) => window.reportedEnters.push(...list.getEntries()
    .filter((e) => e.name === 'keydown').map((e) => e.duration)))
    .observe({ type: 'event', durationThreshold: 16 });
});

// Types and presses Enter `runs` times in `page` of `on`, with the trace of `categories`
// recording; its events.
async function tracedEnters(on, page, { box, value, shows }, categories) {
  const locator = page.locator(box);
  await observeReportedEnters(page);
  let trace;
  await on.startTracing(page, { categories });
  try {
    for (let i = 0; i < runs; ++i) {
      await locator.fill(value(i));
      await page.waitForTimeout(kSettleMs);
      await locator.press('Enter');
      await page.waitForTimeout(kSettleMs);
      await shows(page);
    }
  } finally {
    trace = await on.stopTracing();
  }
  return JSON.parse(trace.toString()).traceEvents;
}

// The Event Timing of the Enters into `page` as figures[kind][name]; with `pipeline`, also
// where their time went as figures[kWhereTimeGoes][kind][name].
async function measure(kind, name, chosen, { browser: on, page, pipeline = false }) {
  const timings = keydownTimings(await tracedEnters(on, page, chosen, kEventTimingCategories));
  assert.equal(timings.length, runs, `${name}: one timing for every Enter`);
  const reported = await page.evaluate(() => window.reportedEnters.length);
  figures[kind][name] = { ...summary(timings.map(eventParts)),
    paintedWithinOneFrame: shareWithinOneFrame(timings.map((t) => t.duration)),
    reportedByPageAt16MsOrMore: reported };
  if (!pipeline) return;
  const traced = pipelineParts(await tracedEnters(on, page, chosen, kPipelineCategories));
  assert.equal(traced.length, runs, `${name}: one pipeline for every Enter`);
  figures[kWhereTimeGoes][kind][name] = { ...summary(traced), laterTicks: laterTicks(traced) };
}

// Both browsers, each page as `open` leaves it.
const bothBrowsers = () => [
  { kind: kClocked, browser, pages, pipeline: true },
  { kind: kUnclocked, ...unclocked, pipeline: true },
];

test('Enter in the calculator and in the sulphide window, to the frame that shows the run',
  async () => {
    for (const { kind, browser: on, pages: opener, pipeline } of bothBrowsers()) {
      for (const [name, chosen] of Object.entries(kCases)) {
        const page = await opener.open('en-US');
        await chosen.setup?.(page);
        await measure(kind, name, chosen, { browser: on, page, pipeline });
        await page.context().close();
      }
    }
  });

// The time between frames that the page's animation callbacks see.
const frameInterval = (page) => page.evaluate(() => new Promise((resolve) => {
  const times = [];
  const frame = (time) => {
    times.push(time);
    if (times.length <= 60) requestAnimationFrame(frame);
    else resolve(times.slice(1).map((t, i) => t - times[i]));
  };
  requestAnimationFrame(frame);
}));

test('the frame clock, and a handler that changes one text, for comparison', async () => {
  for (const { kind, browser: on, pages: opener, pipeline } of bothBrowsers()) {
    const page = await opener.open('en-US');
    figures[kind].frameInterval = medianAndMax(await frameInterval(page));
    // A box of the test's own beside the page, whose Enter writes a counter.
    await page.evaluate(() => {
      const box = document.createElement('input');
      box.id = 'speedFloor';
      const counter = document.createElement('output');
      box.addEventListener('keydown', () => {
        counter.textContent = String(Number(counter.textContent) + 1);
      });
      document.body.prepend(box, counter);
    });
    await measure(kind, 'oneTextChanged', { box: '#speedFloor', value: (i) => String(i),
      shows: async () => {} }, { browser: on, page, pipeline });
    await page.context().close();
  }
});

test('the sulphide window\'s live link: Enter in the calculator to the frame that shows it in ' +
  'the sulphide window', async () => {
  const page = await pages.open('en-US');
  const diameter = page.locator('#inputs input[data-field="2"]');
  const followed = [];
  for (let i = 0; i < runs; ++i) {
    const text = String(400 + 10 * i);
    await diameter.fill(text);
    await page.waitForTimeout(kSettleMs);
    // From the key's time stamp to the end of the rendering of the first frame whose
    // animation callback finds the value in the sulphide window.
    const done = page.evaluate((expected) => new Promise((resolve) => {
      const box = document.querySelector('#sulphide input[data-name="diameter"]');
      document.addEventListener('keydown', (event) => {
        const frame = () => {
          if (box.value !== expected) {
            requestAnimationFrame(frame);
            return;
          }
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - event.timeStamp);
          channel.port2.postMessage(null);
        };
        requestAnimationFrame(frame);
      }, { capture: true, once: true });
    }), text);
    await page.waitForTimeout(kSettleMs);  // the listener in place
    await diameter.press('Enter');
    followed.push(await done);
  }
  figures[kClocked].liveLinkEnterToRendered = medianAndMax(followed);
  await page.context().close();
});

test('no page logged an error or asked for anything but its own files', () => {
  assert.deepEqual([...pages.problems, ...unclocked.pages.problems], []);
});
