// Starts the page: the module in the browser's (or the remembered) language, the panel, the
// sulphide window and the files, links and report around them; or says why it cannot.
import { announceRun, followHints, showFocusedHint } from './assist.js';
import { PanelPage } from './page.js';
import { RatingPage } from './rating.js';
import { Records } from './records.js';
import { SulphidePage } from './sulphide.js';
import startTexts from './start_texts.js';
import { browserLanguage, browserNumberLocale, hasWebAssembly, moduleInstance, remember,
  remembered } from './startup.js';

const byId = (id) => document.getElementById(id);

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// `work` as a function that runs it once after the next frame is painted, however often it
// is called before.
function afterPaint(work) {
  let pending = false;
  return () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => setTimeout(() => {
      pending = false;
      work();
    }));
  };
}

// The number format the page follows: the browser's, or the display language's.
let numbersFollow = remembered('numbers') === 'language' ? 'language' : 'browser';
const sameFormat = (a, b) => a.decimal === b.decimal && a.group === b.group;

// The choice of the number format, and the note on the warnings' own numbers when the
// page follows a browser that writes numbers otherwise than the language.
function showNumberChoice(language, texts) {
  const select = byId('numberFollow');
  select.replaceChildren(...[['browser', texts.followBrowser],
    ['language', texts.followLanguage]].map(([value, caption]) => {
    const option = document.createElement('option');
    option.value = value;
    option.textContent = caption;
    return option;
  }));
  select.value = numbersFollow;
  const note = byId('fixedNumbers');
  setText(note, texts.fixedNumbers);
  note.hidden = numbersFollow === 'language' ||
    sameFormat(browserNumberLocale(), browserNumberLocale(language));
}

// A page in `language` (else the browser's), or null when `isCurrent` says that a later
// choice has taken its place while the module was starting.
async function startPage(language, isCurrent = () => true) {
  const module = await moduleInstance();
  if (!isCurrent()) return null;
  const languages = module.languages();
  const codes = languages.map((l) => l.code);
  language = codes.includes(language) ? language : browserLanguage(codes);
  module.chooseLanguage(language);
  const numbers = browserNumberLocale(numbersFollow === 'language' ? language : undefined);
  const texts = module.pageTexts(numbers.decimal, numbers.group);
  showNumberChoice(language, module.recordTexts());
  document.documentElement.lang = language;
  document.title = texts.title;
  setText(byId('title'), texts.title);
  setText(byId('languageCaption'), texts.language);
  setText(byId('newCalculation'), texts.newCalculation);
  setText(byId('technicalReference'), texts.technicalReference);
  setText(byId('numberFormat'), texts.numberFormat);
  const select = byId('language');
  select.replaceChildren(
    ...languages.map(({ code, name }) => {
      const option = document.createElement('option');
      option.value = code;
      option.lang = code;
      option.textContent = name;
      return option;
    }),
  );
  select.value = language;
  const page = new PanelPage(module, numbers, texts);
  page.mirror();
  return page;
}

// Says in the browser's language why the page cannot start; `key` names the text in
// start_texts.js, `detail` fills its placeholder.
function cannotStart(key, detail = '') {
  const language = browserLanguage(Object.keys(startTexts));
  const failure = byId('failure');
  failure.lang = language;
  failure.textContent = startTexts[language][key].replace('{1}', detail);
  byId('cannotStart').hidden = false;
}

async function main() {
  if (!hasWebAssembly()) {
    cannotStart('noWebAssembly');
    return;
  }
  let page = await startPage(remembered('language'));
  const records = new Records(() => page);
  followHints();
  // The parts around the panel of `page`, which they follow while it is shown.
  const showPage = () => {
    const shown = page;
    records.setTexts(shown.module.recordTexts());
    shown.rating = new RatingPage(shown.module, () => shown.panel, records);
    shown.sulphide = new SulphidePage(shown.module, shown.numbers, shown.module.sulphideTexts(),
      () => shown.panel);
    shown.onMirror = showFocusedHint;
    // What does not show in the calculator follows it once its new state is painted: the
    // address and the spoken results of a run, the sulphide window and the rating table.
    let ran = false;
    const follow = afterPaint(() => {
      if (shown !== page) return;  // replaced, and its parts deleted, in the meantime
      if (ran) {
        ran = false;
        records.followRun();
        announceRun();
      }
      shown.sulphide.calculatorChanged();
      shown.rating.calculatorChanged();
    });
    shown.onChange = follow;
    shown.onRun = () => {
      ran = true;
      follow();
    };
    records.openAddress();
  };
  byId('bar').hidden = false;
  byId('OvraCalculatorCtl1').hidden = false;
  byId('pane').hidden = false;
  performance.mark('ovra-first-result');
  showPage();
  byId('rating').hidden = false;
  byId('sulphide').hidden = false;
  byId('footer').hidden = false;
  // The frame that shows the first result, and a sign for the tests that the page is up.
  requestAnimationFrame(() =>
    setTimeout(() => {
      performance.mark('ovra-first-paint');
      document.body.dataset.ready = 'true';
      // After the first result, so that caching the files does not delay it.
      navigator.serviceWorker?.register('sw.js').catch((error) => console.warn(error));
    }),
  );
  byId('newCalculation').addEventListener('click', () => {
    records.fileName = null;  // a new calculation is no file's
    page.restart();
  });
  // A new language or number format starts a new module; the calculation of the last run
  // goes on in it by its link.
  let choices = 0;
  const restart = async (language) => {
    const choice = ++choices;
    const next = await startPage(language, () => choice === choices);
    if (!next) return;
    const old = page;
    page = next;
    next.module.setDetails(next.panel, old.module.detailsOf(old.panel));
    old.sulphide.delete();
    old.rating.delete();
    old.panel.delete();
    showPage();
  };
  byId('language').addEventListener('change', (event) => {
    remember('language', event.target.value);
    void restart(event.target.value);
  });
  byId('numberFollow').addEventListener('change', (event) => {
    numbersFollow = event.target.value;
    remember('numbers', numbersFollow);
    void restart(byId('language').value);
  });
}

main().catch((error) => {
  cannotStart('startFailed', String(error?.message ?? error));
  console.error(error);
});
