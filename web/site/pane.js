// The pane beside the panel: the pipe's section with the water of the last run and its
// figures, and the part-full curves of the flow law, drawn as SVG from the picture the model
// reports. Every text goes in as text.

const kSvg = 'http://www.w3.org/2000/svg';
const kPercent = 100;
const kShareTop = 120;  // %; Q/Qfull peaks near 108 %, v/vfull near 114 %

function svg(name, attributes = {}, text = null) {
  const element = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== null) element.textContent = text;
  return element;
}

// The circle of the pipe and, with a filling, the water below its free surface.
function drawSection(container, filling, tooltip) {
  const r = 90;
  const centre = 100;
  const picture = svg('svg', { viewBox: '0 0 200 200', role: 'img' });
  picture.append(svg('title', {}, tooltip));
  if (filling !== null && filling > 0) {
    const surface = centre + r - 2 * r * filling;
    const halfWidth = Math.sqrt(Math.max(0, r * r - (surface - centre) ** 2));
    const water = filling >= 1
      ? svg('circle', { cx: centre, cy: centre, r, class: 'water' })
      : svg('path', { class: 'water', d: `M ${centre - halfWidth} ${surface} A ${r} ${r} 0 ` +
          `${filling > 0.5 ? 1 : 0} 0 ${centre + halfWidth} ${surface} Z` });
    picture.append(water);
    if (filling < 1) {
      picture.append(svg('line', { class: 'surface', x1: centre - halfWidth, y1: surface,
        x2: centre + halfWidth, y2: surface }));
    }
  }
  picture.append(svg('circle', { cx: centre, cy: centre, r, class: 'wall' }));
  container.replaceChildren(picture);
}

function drawLabels(table, labels) {
  table.replaceChildren(...labels.map(({ symbol, name, value }) => {
    const row = document.createElement('tr');
    for (const [text, className] of [[symbol, 'symbol'], [name, 'name'], [value, 'value']]) {
      const cell = document.createElement('td');
      cell.className = className;
      cell.textContent = text;
      row.append(cell);
    }
    return row;
  }));
}

// Filling in % along the bottom, share of the full pipe in % up the side.
function drawCurves(container, picture, texts) {
  const [left, top, width, height] = [44, 8, 340, 200];
  const x = (filling) => left + filling * width;
  const y = (share) => top + height - ((share * kPercent) / kShareTop) * height;
  const chart = svg('svg', { viewBox: '0 0 400 250', role: 'img' });
  chart.append(svg('title', {}, texts.curvesTooltip));
  const bottom = top + height;
  for (let p = 0; p <= 100; p += 10) {
    const at = x(p / kPercent);
    chart.append(svg('line', { class: 'grid', x1: at, y1: top, x2: at, y2: bottom }));
    chart.append(svg('text', { class: 'tick', x: at, y: bottom + 14, 'text-anchor': 'middle' },
      String(p)));
  }
  for (let share = 0; share <= kShareTop; share += 20) {
    const at = y(share / kPercent);
    chart.append(svg('line', { class: 'grid', x1: left, y1: at, x2: left + width, y2: at }));
    chart.append(svg('text', { class: 'tick', x: left - 5, y: at + 4, 'text-anchor': 'end' },
      String(share)));
  }
  chart.append(svg('text', { class: 'axis', x: left + width / 2, y: bottom + 32,
    'text-anchor': 'middle' }, texts.axisFilling));
  const middle = top + height / 2;
  chart.append(svg('text', { class: 'axis', x: 12, y: middle, 'text-anchor': 'middle',
    transform: `rotate(-90 12 ${middle})` }, texts.axisShare));
  if (picture.points) {
    const line = (offset) => {
      const parts = [];
      for (let i = 0; i < picture.points.length; i += 3) {
        const [filling, share] = [picture.points[i], picture.points[i + offset]];
        parts.push(`${x(filling).toFixed(2)},${y(share).toFixed(2)}`);
      }
      return parts.join(' ');
    };
    chart.append(svg('polyline', { class: 'flow', points: line(1) }));
    chart.append(svg('polyline', { class: 'velocity', points: line(2) }));
    const largest = picture.largestFlow;
    chart.append(svg('line', { class: 'guide', x1: x(largest.filling), y1: y(largest.flowRatio),
      x2: x(largest.filling), y2: bottom }));
    chart.append(svg('rect', { class: 'largest', x: x(largest.filling) - 4,
      y: y(largest.flowRatio) - 4, width: 8, height: 8 }));
    chart.append(svg('text', { class: 'largest-label', x: x(largest.filling) - 6, y: y(0.12),
      'text-anchor': 'end' }, picture.largestFlowLegend));
    const operating = picture.operatingPoint;
    if (operating) {
      for (const share of [operating.flowRatio, operating.velocityRatio]) {
        chart.append(svg('circle', { class: 'operating', cx: x(operating.filling), cy: y(share),
          r: 4 }));
      }
    }
  }
  container.replaceChildren(chart);
}

function legendEntry(className, text) {
  const entry = document.createElement('span');
  entry.className = `legend ${className}`;
  entry.textContent = text;
  return entry;
}

// Draws `picture` into the pane; `texts` are the page's texts of the module.
export function drawPane(picture, texts) {
  const note = document.getElementById('paneNote');
  note.textContent = picture.note;
  note.hidden = picture.note === '';
  drawSection(document.getElementById('section'), picture.filling, texts.sectionTooltip);
  drawLabels(document.getElementById('sectionLabels'), picture.labels);
  document.getElementById('curvesTitle').textContent = picture.curvesTitle;
  drawCurves(document.getElementById('curves'), picture, texts);
  document.getElementById('curvesLegend').replaceChildren(legendEntry('flow', texts.flowRate),
    legendEntry('velocity', texts.velocity), legendEntry('operating', texts.operatingPoint));
}
