// The calculator page: one panel model in WebAssembly, mirrored into the page after every
// click, edit, Enter and focus change the page forwards to it. The page computes nothing and
// parses no number itself; every text reaches the page as text.
import { Pane } from './pane.js';

const byId = (id) => document.getElementById(id);

// Option groups by the state's name: the event a click raises and the control names.
const kOptionGroups = {
  functions: { click: 'clickFunction', name: 'optFunct', caption: 'lblOptFunct' },
  formulas: { click: 'clickFormula', name: 'optFormula', caption: 'lblOptFormula' },
  modes: { click: 'clickMode', name: 'optMode', caption: 'lblOptMode' },
};

// Heading labels: element id and the state's name.
const kHeadings = [['lblFunction', 'functionHeading'], ['lblFormula', 'formulaHeading'],
  ['lblMode', 'modeHeading'], ['lInputs', 'inputsHeading'], ['lOutputs', 'outputsHeading']];

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// Only changes are written: most mirrors change little, and a write, even of the value an
// element has, may send the browser over it again for the next frame.
function setHidden(element, hidden) {
  if (element.hidden !== hidden) element.hidden = hidden;
}

// Replaces the text of the box being typed in without moving its cursor, as far as the new
// text allows.
function replaceKeepingCursor(box, text) {
  const { selectionStart, selectionEnd } = box;
  box.value = text;
  if (selectionEnd <= text.length) box.setSelectionRange(selectionStart, selectionEnd);
}

export class PanelPage {
  constructor(module, numbers, texts) {
    this.module = module;
    this.numbers = numbers;
    this.panel = new module.Panel(numbers.decimal, numbers.group);
    this.mirroring = false;
    this.messagesShown = null;
    this.options = { functions: [], formulas: [], modes: [] };
    this.inputs = [];
    this.outputs = [];
    this.pane = new Pane(texts);
    this.build(this.panel.state());
  }

  build(state) {
    for (const [group, { click, name, caption: captionName }] of Object.entries(kOptionGroups)) {
      const container = byId(group);
      container.replaceChildren();
      state[group].forEach((_, i) => {
        const option = document.createElement('div');
        option.className = 'option';
        const button = document.createElement('input');
        button.type = 'radio';
        button.name = group;
        button.id = `${name}_${i}`;
        // The caption stands beside the button and is not part of it: clicking it does
        // nothing, as in the window.
        const caption = document.createElement('span');
        caption.id = `${captionName}_${i}`;
        button.setAttribute('aria-labelledby', caption.id);
        button.addEventListener('click',
          () => this.forward(() => this.panel[click](i), true));
        option.append(button, caption);
        container.append(option);
        this.options[group].push({ option, button, caption });
      });
    }
    this.inputs = this.buildRows('inputs', 'Input', state.inputs.length);
    this.outputs = this.buildRows('outputs', 'Output', state.outputs.length);
    this.inputs.forEach(({ box }, i) => this.connectInput(box, i));
    byId('tMessages').value = '';
  }

  buildRows(containerId, name, count) {
    const container = byId(containerId);
    container.replaceChildren();
    const rows = [];
    for (let i = 0; i < count; ++i) {
      const row = document.createElement('div');
      row.className = 'row';
      const caption = document.createElement('label');
      caption.id = `lbl${name}_${i}`;
      const box = document.createElement('input');
      box.type = 'text';
      box.id = `txt${name}_${i}`;
      box.autocomplete = 'off';
      box.spellcheck = false;
      caption.htmlFor = box.id;
      row.append(caption, box);
      container.append(row);
      rows.push({ row, caption, box });
    }
    return rows;
  }

  // Typing raises Change through the model's typing path; Enter runs the calculation;
  // leaving the box for another part of the page is its Validate, leaving the browser
  // window is not.
  connectInput(box, i) {
    box.addEventListener('input', () => this.forward(() => this.panel.type(i, box.value)));
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      this.forward(() => this.panel.enter(i), true);
    });
    box.addEventListener('blur', () => {
      if (document.hasFocus()) this.forward(() => this.panel.leave(i), true);
    });
  }

  // Events raised by the page's own updates (a box hidden while it has the focus) are not
  // the user's and are dropped. `runs` tells an event that calculates, after which onRun is
  // called. Nothing here reads the layout back: the browser lays the page out once, for the
  // frame that shows the event's outcome.
  forward(event, runs = false) {
    if (this.mirroring) return;
    event();
    this.mirror();
    this.onChange?.();
    if (runs) this.onRun?.();
  }

  mirror() {
    this.mirroring = true;
    try {
      const state = this.panel.state();
      for (const [id, heading] of kHeadings) this.mirrorLabel(byId(id), state[heading]);
      for (const group of Object.keys(this.options)) {
        state[group].forEach((option, i) => this.mirrorOption(this.options[group][i], option));
      }
      state.inputs.forEach((row, i) => this.mirrorRow(this.inputs[i], row));
      this.inputs.forEach((row, i) =>
        this.mirrorMark(row, i === state.markedRow, state, state.inputs[i].hint));
      state.outputs.forEach((row, i) =>
        this.mirrorRow(this.outputs[i], { ...row, readOnly: true }));
      this.mirrorMessages(state);
      this.pane.draw(this.panel.picture());
      this.onMirror?.();
    } finally {
      this.mirroring = false;
    }
  }

  mirrorLabel(element, label) {
    setText(element, label.caption);
    element.classList.toggle('bold', label.bold);
    setHidden(element, !label.visible);
  }

  mirrorOption({ option, button, caption }, state) {
    setText(caption, state.caption);
    setHidden(option, !state.visible);
    if (button.disabled !== !state.enabled) button.disabled = !state.enabled;
    button.checked = state.value;
  }

  mirrorRow({ row, caption, box }, state) {
    setHidden(row, !state.visible);
    setText(caption, state.caption);
    caption.classList.toggle('bold', state.bold);
    if (box.readOnly !== state.readOnly) box.readOnly = state.readOnly;
    const field = String(state.fieldId);
    if (box.dataset.field !== field) box.dataset.field = field;
    if (box.value === state.text) return;
    if (document.activeElement === box) replaceKeepingCursor(box, state.text);
    else box.value = state.text;
  }

  // An input box tells what it accepts, or, while it is the box at fault in the last failed
  // run, is marked and tells the run's message, also as its accessible error.
  mirrorMark({ box }, marked, state, hint) {
    box.classList.toggle('marked', marked);
    if (!marked) box.removeAttribute('aria-invalid');
    else if (!box.hasAttribute('aria-invalid')) box.setAttribute('aria-invalid', 'true');
    const tip = marked ? state.markedMessage : hint;
    if (box.title !== tip) box.title = tip;
  }

  // Compared with what the model last said rather than with the box, so that the user's own
  // notes in the messages box stay until the model writes it again.
  mirrorMessages(state) {
    const messages = byId('tMessages');
    if (messages.readOnly !== state.messagesReadOnly) messages.readOnly = state.messagesReadOnly;
    if (state.messages === this.messagesShown) return;
    this.messagesShown = state.messages;
    messages.value = state.messages.replaceAll('\r\n', '\n');
  }

  // Starts over with a freshly started panel, as a new start of the program would.
  restart() {
    this.panel.delete();
    this.panel = new this.module.Panel(this.numbers.decimal, this.numbers.group);
    this.messagesShown = null;
    this.mirror();
    this.onChange?.();
    this.onRun?.();
  }
}
