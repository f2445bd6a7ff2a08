// The sulphide and corrosion window beside the calculator: one model in WebAssembly,
// mirrored after every click, edit, Enter and focus change, and told of every change of
// the calculator for its live link. The concentration along the conduit is drawn as SVG
// from the points and axes the model reports.

import { sameNumbers } from './pane.js';

const kSvg = 'http://www.w3.org/2000/svg';
const byId = (id) => document.getElementById(id);

function element(name, attributes = {}, text = null) {
  const made = name.startsWith('svg:')
    ? document.createElementNS(kSvg, name.slice(4)) : document.createElement(name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  if (text !== null) made.textContent = text;
  return made;
}

function setText(target, text) {
  if (target.textContent !== text) target.textContent = text;
}

function setHidden(target, hidden) {
  if (target.hidden !== hidden) target.hidden = hidden;
}

// Makes the children of `live` those of `made`, built afresh, changing only what differs:
// elements of the same kind in the same place are kept with their attributes and text
// brought over, so that a chart drawn again costs its frame little new style and layout.
function morphInto(live, made) {
  const wanted = [...made.childNodes];
  wanted.forEach((child, i) => {
    const present = live.childNodes[i];
    if (!present) live.append(child);
    else if (present.nodeName !== child.nodeName) present.replaceWith(child);
    else if (child.nodeType !== Node.ELEMENT_NODE) {
      if (present.nodeValue !== child.nodeValue) present.nodeValue = child.nodeValue;
    } else {
      for (const { name, value } of child.attributes) {
        if (present.getAttribute(name) !== value) present.setAttribute(name, value);
      }
      for (const { name } of [...present.attributes]) {
        if (!child.hasAttribute(name)) present.removeAttribute(name);
      }
      morphInto(present, child);
    }
  });
  while (live.childNodes.length > wanted.length) live.lastChild.remove();
}

// Whether two profiles of the model draw the same chart.
function sameProfile(a, b) {
  const rest = ({ points, ...others }) => JSON.stringify(others);
  return a !== null && sameNumbers(a.points, b.points) && rest(a) === rest(b);
}

export class SulphidePage {
  // `calculator()` is the page's panel now; `texts` are sulphideTexts().
  constructor(module, numbers, texts, calculator) {
    this.module = module;
    this.texts = texts;
    this.calculator = calculator;
    this.model = new module.Sulphide(numbers.decimal, numbers.group);
    this.model.setFollowing(true, calculator());
    this.mirroring = false;
    this.profile = null;  // the profile drawn last
    this.build(this.model.state(calculator()));
    this.mirror();
  }

  build(state) {
    setText(byId('sulphideTitle'), this.texts.title);
    const options = (id, list, click) => {
      const container = byId(id);
      container.replaceChildren();
      return list.map((_, i) => {
        const option = element('label', { class: 'option' });
        const button = element('input', { type: 'radio', name: id, id: `${id}_${i}` });
        const caption = element('span');
        button.addEventListener('click', () => this.forward(() => this.model[click](i)));
        option.append(button, caption);
        container.append(option);
        return { option, button, caption };
      });
    };
    this.conduits = options('optConduit', state.conduits, 'clickConduit');
    this.formulas = options('optSulphideFormula', state.formulas, 'clickFormula');
    const groups = state.groups.map((_, g) => {
      const group = byId(`sulphideGroup_${g}`);
      group.replaceChildren(element('div', { class: 'heading' }));
      return group;
    });
    const row = (group, id, readOnly) => {
      const line = element('div', { class: 'row' });
      const caption = element('label', { for: id });
      const box = element('input', { type: 'text', id, autocomplete: 'off', spellcheck: 'false' });
      box.readOnly = readOnly;
      line.append(caption, box);
      groups[group].append(line);
      return { row: line, caption, box };
    };
    this.inputs = state.inputs.map((input, i) => {
      const made = row(input.group, `txtSulphideInput_${i}`, false);
      made.box.dataset.name = input.name;
      this.connectInput(made.box, i);
      return made;
    });
    this.results = state.results.map((result, i) => {
      const made = row(result.group, `txtSulphideResult_${i}`, true);
      made.box.dataset.name = result.name;
      return made;
    });
    setText(byId('takeFromCalculator'), this.texts.take);
    setText(byId('followCaption'), this.texts.follow);
    byId('takeFromCalculator').onclick = () =>
      this.forward(() => this.model.takeFrom(this.calculator()));
    byId('followCalculator').onchange = (event) =>
      this.forward(() => this.model.setFollowing(event.target.checked, this.calculator()));
  }

  connectInput(box, i) {
    box.addEventListener('input', () => this.forward(() => this.model.type(i, box.value)));
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      this.forward(() => this.model.enter(i));
    });
    box.addEventListener('blur', () => {
      if (document.hasFocus()) this.forward(() => this.model.leave(i));
    });
  }

  // The calculator has handled an event: a followed pipe comes over.
  calculatorChanged() {
    this.forward(() => this.model.calculatorChanged(this.calculator()));
  }

  forward(event) {
    if (this.mirroring) return;
    event();
    this.mirror();
  }

  mirror() {
    this.mirroring = true;
    try {
      const state = this.model.state(this.calculator());
      const label = (target, caption) => {
        setText(target, caption.caption);
        setHidden(target, !caption.visible);
        target.classList.toggle('bold', caption.bold);
      };
      label(byId('lblConduit'), state.conduitHeading);
      label(byId('lblSulphideFormula'), state.formulaHeading);
      setHidden(byId('fraSulphideFormula'), !state.formulaHeading.visible);
      const option = ({ option: line, button, caption }, s) => {
        setText(caption, s.caption);
        setHidden(line, !s.visible);
        if (button.disabled !== !s.enabled) button.disabled = !s.enabled;
        button.checked = s.value;
      };
      state.conduits.forEach((s, i) => option(this.conduits[i], s));
      state.formulas.forEach((s, i) => option(this.formulas[i], s));
      state.groups.forEach((g, i) =>
        label(byId(`sulphideGroup_${i}`).querySelector('.heading'), g));
      const row = ({ row: line, caption, box }, s) => {
        setHidden(line, !s.visible);
        setText(caption, s.caption);
        caption.classList.toggle('bold', s.bold);
        if (box.value !== s.text) box.value = s.text;
      };
      state.inputs.forEach((s, i) => row(this.inputs[i], s));
      state.results.forEach((s, i) => row(this.results[i], s));
      const messages = byId('tSulphideMessages');
      const text = state.messages.replaceAll('\r\n', '\n');
      if (messages.value !== text) messages.value = text;
      const take = byId('takeFromCalculator');
      if (take.disabled !== !state.canTake) take.disabled = !state.canTake;
      byId('followCalculator').checked = state.following;
      // Most events leave the profile as it was; it is drawn again only when it changed.
      if (!sameProfile(this.profile, state.profile)) this.drawProfile(state.profile);
      this.profile = state.profile;
      this.state = state;
    } finally {
      this.mirroring = false;
    }
  }

  drawProfile(profile) {
    const [left, top, width, height] = [56, 28, 420, 190];
    const chart = element('svg:svg', { viewBox: '0 0 500 280', role: 'img' });
    chart.append(element('svg:title', {}, this.texts.chartTitle));
    chart.append(element('svg:text', { class: 'axis', x: left + width / 2, y: 16,
      'text-anchor': 'middle' }, this.texts.chartTitle));
    const bottom = top + height;
    const middle = top + height / 2;
    chart.append(element('svg:text', { class: 'axis', x: left + width / 2, y: bottom + 34,
      'text-anchor': 'middle' }, profile.positionTitle));
    chart.append(element('svg:text', { class: 'axis', x: 12, y: middle, 'text-anchor': 'middle',
      transform: `rotate(-90 12 ${middle})` }, this.texts.concAxis));
    const legend = [];
    if (profile.x) {
      const x = (v) => left + ((v - profile.x.low) / (profile.x.high - profile.x.low)) * width;
      const y = (v) => bottom - (v / profile.y.high) * height;
      for (const tick of profile.x.ticks) {
        chart.append(element('svg:line', { class: 'grid', x1: x(tick.value), y1: top,
          x2: x(tick.value), y2: bottom }));
        chart.append(element('svg:text', { class: 'tick', x: x(tick.value), y: bottom + 14,
          'text-anchor': 'middle' }, tick.label));
      }
      for (const tick of profile.y.ticks) {
        chart.append(element('svg:line', { class: 'grid', x1: left, y1: y(tick.value),
          x2: left + width, y2: y(tick.value) }));
        chart.append(element('svg:text', { class: 'tick', x: left - 5, y: y(tick.value) + 4,
          'text-anchor': 'end' }, tick.label));
      }
      const level = (value, className) => chart.append(element('svg:line', { class: className,
        x1: left, y1: y(value), x2: left + width, y2: y(value) }));
      level(profile.warning, 'warning-level');
      legend.push(['warning-level', this.texts.seriesWarning]);
      if (profile.limit !== null) {
        level(profile.limit, 'limit-level');
        legend.push(['limit-level', this.texts.seriesLimit]);
      }
      const points = [];
      for (let i = 0; i < profile.points.length; i += 2) {
        points.push(`${x(profile.points[i]).toFixed(2)},${y(profile.points[i + 1]).toFixed(2)}`);
      }
      chart.append(element('svg:polyline', { class: 'concentration', points: points.join(' ') }));
      legend.unshift(['concentration', this.texts.seriesConc]);
    }
    chart.append(element('svg:rect', { class: 'frame', x: left, y: top, width, height }));
    const legendEntries = element('div');
    legendEntries.append(...legend.map(([className, text]) =>
      element('span', { class: `legend ${className}` }, text)));
    const drawn = element('div');
    drawn.append(chart);
    morphInto(byId('profile'), drawn);
    morphInto(byId('profileLegend'), legendEntries);
  }

  delete() {
    this.model.delete();
  }
}
