// Calculation files, the link after '#', the copies to the clipboard and the printed report
// of the page's panel. The records code in WebAssembly reads, writes and checks everything;
// this module only carries bytes and texts between it and the browser.

const byId = (id) => document.getElementById(id);

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// Offers `text` as a file to download under `name`.
export function download(name, text, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url));
}

// The address part after '#', without it.
const addressLink = () => location.hash.replace(/^#/, '');

export class Records {
  // `current()` is the page shown now: {module, panel, forward(event), onRun()}; it changes
  // with the language.
  constructor(current) {
    this.current = current;
    this.fileName = null;  // the file last opened or saved, for the next save
    this.connect();
  }

  // Captions in the page's language; `texts` of recordTexts().
  setTexts(texts) {
    this.texts = texts;
    for (const [id, key] of [['openFile', 'open'], ['saveFile', 'save'],
      ['copyResults', 'copyResults'], ['copyLink', 'copyLink'], ['printReport', 'print']]) {
      setText(byId(id), texts[key]);
    }
    byId('fileInput').setAttribute('aria-label', texts.open);
    byId('fileInput').title = texts.dropHint;
    byId('tMessages').setAttribute('aria-label', texts.messages);
    byId('tSulphideMessages').setAttribute('aria-label', texts.messages);
  }

  connect() {
    byId('openFile').addEventListener('click', () => byId('fileInput').click());
    byId('fileInput').addEventListener('change', (event) => {
      const [file] = event.target.files;
      event.target.value = '';
      if (file) void this.open(file);
    });
    byId('saveFile').addEventListener('click', () => this.save());
    byId('copyResults').addEventListener('click', () => void this.copyResults());
    byId('copyLink').addEventListener('click', () => void this.copyLink());
    byId('printReport').addEventListener('click', () => {
      this.fillReport();
      window.print();
    });
    window.addEventListener('beforeprint', () => this.fillReport());
    window.addEventListener('hashchange', () => this.openAddress());
    // A file dropped anywhere on the page is opened rather than shown by the browser.
    document.addEventListener('dragover', (event) => {
      if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
    });
    document.addEventListener('drop', (event) => {
      const file = event.dataTransfer?.files[0];
      if (!file) return;
      event.preventDefault();
      void this.open(file);
    });
  }

  notify(text) {
    const notice = byId('notice');
    setText(notice, text);
    notice.hidden = text === '';
  }

  // Reads at most one byte more than a calculation file may hold, so that a huge file is
  // refused for its size without being read whole.
  async open(file) {
    const limit = this.current().module.maxFileBytes + 1;
    const bytes = new Uint8Array(await file.slice(0, limit).arrayBuffer());
    const page = this.current();
    let problem = '';
    page.forward(() => {
      problem = page.module.openCalculation(page.panel, file.name, bytes);
    });
    this.notify(problem);
    if (problem !== '') return;
    this.fileName = file.name;
    page.onRun?.();
  }

  save() {
    const { module, panel } = this.current();
    const saved = module.saveCalculation(panel, new Date().toISOString().replace(/\.\d+Z$/, 'Z'));
    if (saved.refusal !== undefined) {
      this.notify(saved.refusal);
      return;
    }
    const name = this.fileName ?? `${this.texts.untitled}${this.texts.suffix}`;
    download(name, saved.text, 'application/json');
    this.fileName = name;
    this.notify('');
  }

  async copy(items) {
    try {
      if (typeof ClipboardItem === 'function' && navigator.clipboard?.write) {
        await navigator.clipboard.write([new ClipboardItem(Object.fromEntries(
          Object.entries(items).map(([type, text]) => [type, new Blob([text], { type })])))]);
      } else {
        await navigator.clipboard.writeText(items['text/plain']);
      }
      this.notify(this.texts.copied);
    } catch {
      this.notify(this.texts.copyFailed);
    }
  }

  copyResults() {
    const { module, panel } = this.current();
    const copied = module.copiedResults(panel);
    return this.copy({ 'text/plain': copied.text, 'text/html': copied.html });
  }

  copyLink() {
    this.followRun();
    return this.copy({ 'text/plain': location.href });
  }

  // The address follows the calculation of each run; a panel with a box that holds no
  // number keeps the last link.
  followRun() {
    const { module, panel } = this.current();
    const link = module.linkOfPanel(panel);
    if (link !== '' && link !== addressLink()) history.replaceState(null, '', `#${link}`);
  }

  // Types the calculation of the address into the panel, or says why it is refused.
  openAddress() {
    const link = addressLink();
    if (link === '') return;
    const page = this.current();
    let problem = '';
    page.forward(() => {
      problem = page.module.openLink(page.panel, link);
    });
    this.notify(problem);
    if (problem === '') page.onRun?.();
  }

  // The printed page: the report's content as text, and the section and the curves as the
  // pane draws them.
  fillReport() {
    const { module, panel } = this.current();
    const content = module.reportOfPanel(panel,
      new Date().toLocaleString(document.documentElement.lang), this.fileName ?? '');
    const report = byId('report');
    const heading = (level, text) => {
      const element = document.createElement(level);
      element.textContent = text;
      return element;
    };
    const table = (caption, rows, withUnit) => {
      const element = document.createElement('table');
      if (caption) element.append(heading('caption', caption));
      const head = element.createTHead().insertRow();
      const columns = withUnit
        ? [content.quantityHeading, content.valueHeading, content.unitHeading] : ['', ''];
      if (withUnit) for (const column of columns) head.append(heading('th', column));
      else element.deleteTHead();
      const body = element.createTBody();
      for (const row of rows) {
        const line = body.insertRow();
        const cells = withUnit ? [row.caption, row.value, row.unit] : [row.caption, row.value];
        cells.forEach((text, i) => {
          const cell = line.insertCell();
          cell.textContent = text;
          if (withUnit && i === 1) cell.className = 'number';
        });
      }
      return element;
    };
    const messages = document.createElement('div');
    messages.className = 'messages';
    messages.append(...content.messages.map((line) => heading('p', line)));
    const pictures = document.createElement('div');
    pictures.className = 'pictures';
    for (const id of ['section', 'curves']) {
      const picture = byId(id).querySelector('svg');
      if (picture) pictures.append(picture.cloneNode(true));
    }
    report.replaceChildren(heading('h1', content.title), heading('p', content.date),
      ...(content.file ? [heading('p', content.file)] : []),
      ...(content.details.length ? [table('', content.details, false)] : []),
      table('', content.selection, false), table(content.inputsHeading, content.inputs, true),
      table(content.resultsHeading, content.results, true),
      heading('h2', content.messagesHeading), messages, pictures);
  }
}
