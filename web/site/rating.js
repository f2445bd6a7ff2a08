// The rating table below the calculator: one given value of the panel's selection varied
// from, to, step, its rows from the same panel model in WebAssembly; copied as text and
// HTML, saved as CSV in the columns of ovra-calc batch.
import { download } from './records.js';

const byId = (id) => document.getElementById(id);

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// A cell on one line: a tab or a line break would split the spreadsheet's rows.
const oneLine = (text) => text.replace(/[\t\r\n]/g, ' ');

export class RatingPage {
  // `calculator()` is the page's panel now; `records` copies to the clipboard.
  constructor(module, calculator, records) {
    this.module = module;
    this.calculator = calculator;
    this.records = records;
    this.rating = new module.Rating();
    this.texts = module.ratingTexts();
    this.grid = null;
    for (const key of ['from', 'to', 'step']) {
      setText(byId(`rating${key[0].toUpperCase()}${key.slice(1)}Caption`), this.texts[key]);
    }
    setText(byId('ratingTitle'), this.texts.title);
    setText(byId('ratingVaryCaption'), this.texts.vary);
    setText(byId('ratingCalculate'), this.texts.calculate);
    setText(byId('ratingCopy'), this.texts.copy);
    setText(byId('ratingSaveCsv'), this.texts.saveCsv);
    byId('ratingVary').onchange = () => this.propose();
    byId('ratingCalculate').onclick = () => this.calculate();
    byId('ratingCopy').onclick = () => this.copy();
    byId('ratingSaveCsv').onclick = () =>
      download(`${this.texts.title}.csv`, this.rating.csv(), 'text/csv');
    this.show(null);
    this.calculatorChanged();
  }

  // The values the calculator's selection gives, the one chosen before kept where it is
  // still there.
  calculatorChanged() {
    const select = byId('ratingVary');
    const chosen = select.selectedOptions[0]?.textContent;
    const before = this.choices;
    this.choices = this.rating.choices(this.calculator());
    if (JSON.stringify(before) === JSON.stringify(this.choices)) return;
    select.replaceChildren(...this.choices.map(({ caption }, i) => {
      const option = document.createElement('option');
      option.value = String(i);
      option.textContent = caption;
      return option;
    }));
    const again = this.choices.findIndex(({ caption }) => caption === chosen);
    if (again >= 0) select.value = String(again);
    else this.propose();
  }

  propose() {
    const choice = this.choices[Number(byId('ratingVary').value)];
    for (const key of ['from', 'to', 'step']) {
      byId(`rating${key[0].toUpperCase()}${key.slice(1)}`).value = choice?.[key] ?? '';
    }
  }

  calculate() {
    const outcome = this.rating.calculate(this.calculator(), Number(byId('ratingVary').value),
      byId('ratingFrom').value, byId('ratingTo').value, byId('ratingStep').value);
    this.show(outcome.header ? outcome : null);
    setText(byId('ratingSummary'), outcome.problem ?? outcome.summary ?? '');
  }

  show(grid) {
    this.grid = grid;
    byId('ratingCopy').disabled = grid === null;
    byId('ratingSaveCsv').disabled = grid === null;
    const table = byId('ratingRows');
    table.replaceChildren();
    if (grid === null) return;
    const head = table.createTHead().insertRow();
    for (const caption of grid.header) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = caption;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const { cells, failed } of grid.rows) {
      const row = body.insertRow();
      if (failed) row.className = 'failed';
      for (const text of cells) row.insertCell().textContent = text;
    }
  }

  copy() {
    const lines = [this.grid.header, ...this.grid.rows.map((r) => r.cells)]
      .map((cells) => `${cells.map(oneLine).join('\t')}\n`);
    return this.records.copy({ 'text/plain': lines.join(''),
      'text/html': byId('ratingRows').outerHTML });
  }

  delete() {
    this.rating.delete();
  }
}
