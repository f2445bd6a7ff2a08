// What the page adds for people who do not see the tooltips: the accepted range of the box
// with the focus in a line of its own (a touch screen shows no tooltip), and after each run
// its results and messages read out by a polite live region.

const byId = (id) => document.getElementById(id);

// Shows the tooltip of the input box with the focus (its range, or the message of the run
// that marked it) in the hint line; called on focus and after the page has been mirrored.
export function showFocusedHint() {
  const box = document.activeElement;
  const hint = byId('inputHint');
  if (!box?.closest?.('#inputs') || box.tagName !== 'INPUT') return;
  if (hint.textContent !== box.title) hint.textContent = box.title;
  hint.hidden = box.title === '';
}

export function followHints() {
  byId('inputs').addEventListener('focusin', showFocusedHint);
}

// The shown results and the messages of the run, as one text for the live region.
export function announceRun() {
  const results = [...byId('outputs').querySelectorAll('.row:not([hidden])')]
    .map((row) => `${row.querySelector('label').textContent} ${row.querySelector('input').value}`)
    .filter((line) => !line.endsWith(' '));
  const messages = byId('tMessages').value.split('\n').filter((line) => line !== '');
  const text = [...results, ...messages].join('\n');
  const region = byId('announce');
  // The same text twice in a row would not be read again.
  region.textContent = region.textContent === text ? `${text}\u00A0` : text;
}
