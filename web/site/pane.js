// The pane beside the panel: the pipe's section with the water of the last run and its
// figures, and the part-full curves of the flow law, drawn as SVG from the picture the model
// reports. Every text goes in as text. The pane is mirrored after every event of the panel,
// most of which leave the picture as it was: the pictures are built once and only what
// changed is written again, so that an Enter costs its frame no more than it must.

const kSvg = 'http://www.w3.org/2000/svg';
const kPercent = 100;
const kShareTop = 120;  // %; Q/Qfull peaks near 108 %, v/vfull near 114 %
const [kLeft, kTop, kWidth, kHeight] = [44, 8, 340, 200];  // the curves' plot area
const kBottom = kTop + kHeight;
const kRadius = 90;  // the section's pipe, about its centre
const kCentre = 100;

function svg(name, attributes = {}, text = null) {
  const element = document.createElementNS(kSvg, name);
  setAttributes(element, attributes);
  if (text !== null) element.textContent = text;
  return element;
}

function setAttributes(element, attributes) {
  for (const [key, value] of Object.entries(attributes)) {
    const text = String(value);
    if (element.getAttribute(key) !== text) element.setAttribute(key, text);
  }
}

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// Shows `element` of an SVG picture or leaves it out of the picture. It stays in place,
// laid out, so that showing it again costs its frame no new layout of the picture.
function setShown(element, shown) {
  if (shown) element.removeAttribute('visibility');
  else if (element.getAttribute('visibility') !== 'hidden') {
    element.setAttribute('visibility', 'hidden');
  }
}

// Filling in % along the bottom, share of the full pipe in % up the side.
const x = (filling) => kLeft + filling * kWidth;
const y = (share) => kTop + kHeight - ((share * kPercent) / kShareTop) * kHeight;

// Whether two arrays of numbers, either missing, hold the same numbers.
export function sameNumbers(a, b) {
  if (a === b) return true;
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

// The grid, ticks and axis titles of the curves, which no run changes.
function curvesChart(texts) {
  const chart = svg('svg', { viewBox: '0 0 400 250', role: 'img' });
  chart.append(svg('title', {}, texts.curvesTooltip));
  for (let p = 0; p <= 100; p += 10) {
    const at = x(p / kPercent);
    chart.append(svg('line', { class: 'grid', x1: at, y1: kTop, x2: at, y2: kBottom }));
    chart.append(svg('text', { class: 'tick', x: at, y: kBottom + 14, 'text-anchor': 'middle' },
      String(p)));
  }
  for (let share = 0; share <= kShareTop; share += 20) {
    const at = y(share / kPercent);
    chart.append(svg('line', { class: 'grid', x1: kLeft, y1: at, x2: kLeft + kWidth, y2: at }));
    chart.append(svg('text', { class: 'tick', x: kLeft - 5, y: at + 4, 'text-anchor': 'end' },
      String(share)));
  }
  chart.append(svg('text', { class: 'axis', x: kLeft + kWidth / 2, y: kBottom + 32,
    'text-anchor': 'middle' }, texts.axisFilling));
  const middle = kTop + kHeight / 2;
  chart.append(svg('text', { class: 'axis', x: 12, y: middle, 'text-anchor': 'middle',
    transform: `rotate(-90 12 ${middle})` }, texts.axisShare));
  return chart;
}

function legendEntry(className, text) {
  const entry = document.createElement('span');
  entry.className = `legend ${className}`;
  entry.textContent = text;
  return entry;
}

export class Pane {
  // `texts` are the page's texts of the module.
  constructor(texts) {
    const byId = (id) => document.getElementById(id);
    this.note = byId('paneNote');
    this.labels = byId('sectionLabels');
    this.curvesTitle = byId('curvesTitle');
    this.section = svg('svg', { viewBox: '0 0 200 200', role: 'img' });
    this.section.append(svg('title', {}, texts.sectionTooltip));
    this.wall = svg('circle', { cx: kCentre, cy: kCentre, r: kRadius, class: 'wall' });
    this.fullWater = svg('circle', { cx: kCentre, cy: kCentre, r: kRadius, class: 'water' });
    this.water = svg('path', { class: 'water' });
    this.surface = svg('line', { class: 'surface' });
    // In the order they are painted, each left out until a picture shows it.
    this.sectionParts = [this.fullWater, this.water, this.surface];
    this.section.append(...this.sectionParts, this.wall);
    byId('section').replaceChildren(this.section);
    this.chart = curvesChart(texts);
    this.flow = svg('polyline', { class: 'flow' });
    this.velocity = svg('polyline', { class: 'velocity' });
    this.guide = svg('line', { class: 'guide' });
    this.largest = svg('rect', { class: 'largest', width: 8, height: 8 });
    this.largestLabel = svg('text', { class: 'largest-label', 'text-anchor': 'end' });
    this.operating = [0, 1].map(() => svg('circle', { class: 'operating', r: 4 }));
    this.curveParts = [this.flow, this.velocity, this.guide, this.largest, this.largestLabel,
      ...this.operating];
    this.chart.append(...this.curveParts);
    for (const part of [...this.sectionParts, ...this.curveParts]) setShown(part, false);
    byId('curves').replaceChildren(this.chart);
    byId('curvesLegend').replaceChildren(legendEntry('flow', texts.flowRate),
      legendEntry('velocity', texts.velocity), legendEntry('operating', texts.operatingPoint));
    this.filling = undefined;  // nothing drawn yet
    this.points = undefined;
  }

  // Draws `picture`, of the panel's picture(), into the pane.
  draw(picture) {
    setText(this.note, picture.note);
    if (this.note.hidden !== (picture.note === '')) this.note.hidden = picture.note === '';
    if (picture.filling !== this.filling) this.drawSection(picture.filling);
    this.drawLabels(picture.labels);
    setText(this.curvesTitle, picture.curvesTitle);
    this.drawCurves(picture);
  }

  // The circle of the pipe and, with a filling, the water below its free surface.
  drawSection(filling) {
    this.filling = filling;
    const shown = [];
    if (filling !== null && filling >= 1) shown.push(this.fullWater);
    else if (filling !== null && filling > 0) {
      const surface = kCentre + kRadius - 2 * kRadius * filling;
      const halfWidth = Math.sqrt(Math.max(0, kRadius * kRadius - (surface - kCentre) ** 2));
      this.water.setAttribute('d', `M ${kCentre - halfWidth} ${surface} A ${kRadius} ` +
        `${kRadius} 0 ${filling > 0.5 ? 1 : 0} 0 ${kCentre + halfWidth} ${surface} Z`);
      setAttributes(this.surface, { x1: kCentre - halfWidth, y1: surface,
        x2: kCentre + halfWidth, y2: surface });
      shown.push(this.water, this.surface);
    }
    for (const part of this.sectionParts) setShown(part, shown.includes(part));
  }

  // One row of symbol, name and value for each label; rows are made once and kept, those
  // without a label hidden.
  drawLabels(labels) {
    const rows = this.labels.rows;
    for (let i = 0; i < rows.length; ++i) {
      if (rows[i].hidden !== i >= labels.length) rows[i].hidden = i >= labels.length;
    }
    while (rows.length < labels.length) {
      const row = this.labels.appendChild(document.createElement('tr'));
      for (const className of ['symbol', 'name', 'value']) row.insertCell().className = className;
    }
    labels.forEach(({ symbol, name, value }, i) => {
      const cells = rows[i].cells;
      setText(cells[0], symbol);
      setText(cells[1], name);
      setText(cells[2], value);
    });
  }

  drawCurves(picture) {
    const operating = picture.operatingPoint;
    const shown = [];
    if (picture.points) {
      if (!sameNumbers(picture.points, this.points)) {
        const line = (offset) => {
          const parts = [];
          for (let i = 0; i < picture.points.length; i += 3) {
            const [filling, share] = [picture.points[i], picture.points[i + offset]];
            parts.push(`${x(filling).toFixed(2)},${y(share).toFixed(2)}`);
          }
          return parts.join(' ');
        };
        this.flow.setAttribute('points', line(1));
        this.velocity.setAttribute('points', line(2));
      }
      const largest = picture.largestFlow;
      setAttributes(this.guide, { x1: x(largest.filling), y1: y(largest.flowRatio),
        x2: x(largest.filling), y2: kBottom });
      setAttributes(this.largest, { x: x(largest.filling) - 4, y: y(largest.flowRatio) - 4 });
      setAttributes(this.largestLabel, { x: x(largest.filling) - 6, y: y(0.12) });
      setText(this.largestLabel, picture.largestFlowLegend);
      shown.push(this.flow, this.velocity, this.guide, this.largest, this.largestLabel);
      if (operating) {
        [operating.flowRatio, operating.velocityRatio].forEach((share, i) => {
          setAttributes(this.operating[i], { cx: x(operating.filling), cy: y(share) });
          shown.push(this.operating[i]);
        });
      }
    }
    this.points = picture.points;
    for (const part of this.curveParts) setShown(part, shown.includes(part));
  }
}
