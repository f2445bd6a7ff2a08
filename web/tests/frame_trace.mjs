// Chromium's trace of key presses: the Event Timing of each keydown at full precision (the
// page's own PerformanceEventTiming rounds to 8 ms), and where the time of its frame went,
// thread by thread, from the pipeline's own trace events.

// Event Timing alone; little enough that tracing adds next to nothing to what it measures.
export const kEventTimingCategories = ['devtools.timeline'];
// Also the main thread's rendering steps, the raster tasks and the display compositor's draw.
export const kPipelineCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline',
  'cc', 'viz'];

const round = (ms) => Math.round(ms * 10) / 10;

export function medianAndMax(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: round(sorted[sorted.length >> 1]), max: round(sorted[sorted.length - 1]) };
}

// Per name, the median and max over `splits`, objects with the same names.
export function summary(splits) {
  return Object.fromEntries(Object.keys(splits[0]).map((key) =>
    [key, medianAndMax(splits.map((s) => s[key]))]));
}

// Within one frame of a 60 Hz display: the share of the Enters painted in under 16 ms.
export const kOneFrameMs = 16;
export function shareWithinOneFrame(durations) {
  const within = durations.filter((ms) => ms < kOneFrameMs).length;
  return `${within} of ${durations.length}`;
}

// Each keydown's Event Timing, with its trace event's time stamp (µs) beside it.
export function keydownTimings(traceEvents) {
  return traceEvents.filter((e) => e.name === 'EventTiming' && e.ph === 'b' &&
    e.args.data.type === 'keydown').map((e) => ({ ...e.args.data, traceTs: e.ts, pid: e.pid }));
}

// The parts of one keydown's Event Timing; the commit's time is Chromium's own addition.
export function eventParts(timing) {
  const split = { enterToPainted: timing.duration,
    inputDelay: timing.processingStart - timing.timeStamp,
    handler: timing.processingEnd - timing.processingStart };
  if (timing.commitFinishTime === undefined) {
    return { ...split, afterHandler: timing.duration - split.handler - split.inputDelay };
  }
  return { ...split, renderedAndCommitted: timing.commitFinishTime - timing.processingEnd,
    committedToPresented: timing.timeStamp + timing.duration - timing.commitFinishTime };
}

// A compositor frame submitted by the browser's own window (its address bar and tabs), not
// by the page.
const isBrowserWindowFrame = (names) => (e) =>
  e.name === 'Graphics.Pipeline' && names.get(`${e.pid}/${e.tid}`) === 'CrBrowserMain' &&
  e.args?.chrome_graphics_pipeline?.step === 'STEP_SUBMIT_COMPOSITOR_FRAME';

const kMainThreadSteps = { style: 'UpdateLayoutTree', layout: 'Layout', prePaint: 'PrePaint',
  paint: 'Paint', layerize: 'Layerize', commit: 'Commit' };

function threadNames(traceEvents) {
  const names = new Map();
  for (const e of traceEvents) {
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}/${e.tid}`, e.args.name);
  }
  return names;
}

// Of the Enters of `parts` (of pipelineParts), those that waited for a later tick of the
// display's clock, and how many of them met a frame of the browser's own window on the way.
export function laterTicks(parts) {
  const waited = parts.filter((p) => p.displayDraws > 1);
  return { enters: parts.length,
    paintedWithinOneFrame: shareWithinOneFrame(parts.map((p) => p.enterToPainted)),
    waitedForALaterDisplayTick: waited.length,
    ofThemBehindABrowserWindowFrame: waited.filter((p) => p.browserWindowFrames > 0).length,
    oneFrameOrMoreWithoutALaterTick:
      parts.filter((p) => p.enterToPainted >= kOneFrameMs && p.displayDraws <= 1).length };
}

// Where the frame of each keydown spent its time, in ms: the handler; the main thread's frame
// (style, layout, pre-paint, paint, layerize and commit among it) and the wait for it; the
// raster tasks (on the raster threads, some side by side) and the display compositor's draw
// up to presentation. Counts: elements styled, layout objects laid out, tiles rastered; the
// display's draws from the commit to the presentation (more than one: the page's frame came
// after the display had drawn for the clock's tick and waited for a later one) and the
// frames the browser's own window submitted from the key to the presentation.
export function pipelineParts(traceEvents) {
  const names = threadNames(traceEvents);
  const complete = traceEvents.filter((e) => e.ph === 'X');
  const onThread = (name) => (e) => names.get(`${e.pid}/${e.tid}`) === name;
  const main = complete.filter(onThread('CrRendererMain'));
  const display = complete.filter((e) => e.name === 'Display::DrawAndSwap' &&
    onThread('VizCompositorThread')(e));
  const rasters = complete.filter((e) => e.name === 'RasterTask');
  const windowFrames = complete.filter(isBrowserWindowFrame(names));
  return keydownTimings(traceEvents).map((timing) => {
    const offset = timing.traceTs / 1000 - timing.timeStamp;  // trace ms to page ms
    const at = (e) => e.ts / 1000 - offset;
    const ms = (e) => (e.dur ?? 0) / 1000;
    const within = (from, to) => (e) => at(e) >= from && at(e) <= to;
    const { processingEnd: handled, commitFinishTime: committed } = timing;
    const presented = timing.timeStamp + timing.duration;
    const ownMain = main.filter((e) => e.pid === timing.pid && within(handled - 0.1, committed)(e));
    const frame = ownMain.find((e) => e.name === 'ProxyMain::BeginMainFrame');
    const parts = { enterToPainted: timing.duration, handler: handled - timing.processingStart,
      waitForMainFrame: frame ? at(frame) - handled : NaN, mainFrame: frame ? ms(frame) : NaN };
    for (const [part, name] of Object.entries(kMainThreadSteps)) {
      parts[part] = ownMain.filter((e) => e.name === name).reduce((sum, e) => sum + ms(e), 0);
    }
    const rastered = rasters.filter(within(committed, presented));
    parts.raster = rastered.reduce((sum, e) => sum + ms(e), 0);
    parts.displayDraw = display.filter(within(committed, presented))
      .reduce((sum, e) => sum + ms(e), 0);
    parts.elementsStyled = ownMain.filter((e) => e.name === 'UpdateLayoutTree')
      .reduce((sum, e) => sum + (e.args.elementCount ?? 0), 0);
    parts.objectsLaidOut = ownMain.filter((e) => e.name === 'Layout')
      .reduce((sum, e) => sum + (e.args.beginData?.dirtyObjects ?? 0), 0);
    parts.tilesRastered = rastered.length;
    parts.displayDraws = display.filter(within(committed, presented)).length;
    parts.browserWindowFrames = windowFrames.filter(within(timing.timeStamp, presented)).length;
    return parts;
  });
}
