// SPDX-License-Identifier: MIT
// The page's controls over the core (mervalo-core.wasm). Every rule (conversion,
// notes, names, the finder's search) is the core's; this module only moves texts
// between the controls and the core's calls, in the order the window handles its
// events.
import createMervaloCore from './mervalo-core.js';

const $ = (id) => document.getElementById(id);
// The title element keeps the caption's two blanks; document.title collapses them.
const titleElement = document.querySelector('title');
const kCaption = titleElement.textContent;
const kDefinitionsMark = ' · 정의값으로 계산';

// ---- The core ------------------------------------------------------------------

let core = null;

// Calls a core function whose answer is a JSON document. A string goes in as its
// UTF-8 bytes on the heap (not the stack, so a long paste is as safe as a number)
// and their count, so that a NUL in it is a character like any other.
function ask(name, ...args) {
  const held = [];
  try {
    const values = args.flatMap((arg) => {
      if (typeof arg !== 'string') return [arg];
      const bytes = core.lengthBytesUTF8(arg);
      const at = core._malloc(bytes + 1);
      if (!at) throw new Error('Out of memory.');
      held.push(at);
      core.stringToUTF8(arg, at, bytes + 1);
      return [at, bytes];
    });
    return JSON.parse(core.UTF8ToString(core['_' + name](...values)));
  } catch (e) {
    // The core answers its own failures; this is the page's (memory for a paste).
    return { error: `${e.message ?? e}` };
  } finally {
    held.forEach((at) => core._free(at));
  }
}

// ---- State -----------------------------------------------------------------------

let categories = [];
let currentCategory = 1;
let convertedInput = '';   // the input the result on screen belongs to
let resultCurrent = false; // whether the result on screen is that input's
const input = $('Edit1');
const result = $('Edit2');
const fromList = $('ListBox1');
const toList = $('ListBox2');
const exactValues = $('MenuExactValues');

const definitions = () => (exactValues.checked ? 1 : 0);
const category = () => categories[currentCategory - 1];

function say(text) {
  // Emptied first, so the same words twice are announced twice.
  $('Status').textContent = '';
  requestAnimationFrame(() => { $('Status').textContent = text; });
}

// ---- Unit lists ------------------------------------------------------------------

function unitOption(label, tip, unit) {
  const option = new Option(label);
  option.title = tip;
  option.dataset.pos = unit.pos;
  option.dataset.exp = unit.exp;
  option.dataset.der = unit.der;
  return option;
}

function fillLists(cat) {
  for (const list of [fromList, toList]) {
    const options = cat.labels.map((label, pos) =>
      unitOption(label, cat.tips?.[pos] ?? '', { pos, exp: 0, der: 0 }));
    list.replaceChildren(...options);
    list.selectedIndex = 0;
  }
  $('Label3').textContent = cat.caption;
  // Working out a category's tooltips takes longer than the rest of its switch: they
  // follow once the lists and the result are on screen.
  if (!cat.tips) setTimeout(() => addTips(cat));
}

function addTips(cat) {
  if (!cat.tips) {
    const tips = ask('mervalo_tips', cat.id);
    cat.tips = Array.isArray(tips) ? tips : [];
  }
  if (cat !== category()) return;
  for (const list of [fromList, toList]) {
    for (const option of list.options) {
      if (option.dataset.exp === '0' && option.dataset.der === '0') {
        option.title = cat.tips[+option.dataset.pos] ?? '';
      }
    }
  }
}

function unitOf(option) {
  return { pos: +option.dataset.pos, exp: +option.dataset.exp, der: +option.dataset.der };
}
const selectedUnit = (list) => unitOf(list.options[list.selectedIndex]);
const isRow = (unit) => unit.exp === 0 && unit.der === 0;
const sameUnit = (a, b) => a.pos === b.pos && a.exp === b.exp && a.der === b.der;

// A multiple or derived unit stands in its own row just below its row, one at a time
// per list, as in the window.
function selectUnit(list, unit, label, tip) {
  const extra = [...list.options].find((o) => !isRow(unitOf(o)));
  if (!isRow(unit) && !(extra && sameUnit(unitOf(extra), unit))) {
    if (extra) extra.remove();
    list.add(unitOption(label, tip, unit), unit.pos + 1);
  }
  const at = [...list.options].findIndex((o) => sameUnit(unitOf(o), unit));
  list.selectedIndex = at;
  list.options[at]?.scrollIntoView({ block: 'nearest' });
}

// ---- Conversion ------------------------------------------------------------------

function showMark(mark, text) {
  mark.hidden = text === '';
  mark.title = text;
  mark.setAttribute('aria-label', text);
}

function showNotes(deviation, below) {
  showMark($('DeviationMark'), deviation);
  showMark($('BelowAbsoluteZero'), below);
  const notes = [below, deviation].filter((text) => text !== '');
  $('ResultNotes').textContent = notes.join(' · ');
  $('ResultNotes').hidden = notes.length === 0;
}

function clearResult() {
  result.value = '';
  result.title = '';
  $('ResultSpoken').textContent = '';
  resultCurrent = false;
  showNotes('', '');
}

// Converts `text` between the selected units and shows the result with its notes, or
// the error as the window reports it, the result emptied: an earlier result beside
// this input would be a wrong equation.
function convertText(text) {
  convertedInput = text;
  clearResult();
  const from = selectedUnit(fromList);
  const to = selectedUnit(toList);
  const answer = ask('mervalo_convert', currentCategory, from.pos, from.exp, from.der,
    to.pos, to.exp, to.der, text, definitions());
  if (answer.error !== undefined) {
    refreshAllUnits();
    showError(answer.error);
    return false;
  }
  result.value = answer.result;
  result.title = answer.tip;
  resultCurrent = true;
  showNotes(answer.deviation, answer.below);
  $('ResultSpoken').textContent = answer.result === '' ? ''
    : `${answer.result} ${toList.options[toList.selectedIndex].text}`;
  refreshAllUnits();
  return true;
}

const convertSelection = () => convertText(input.value);

// Whether the last press was a finger's: there the input is not given the focus after
// a tap elsewhere, as the on-screen keyboard would cover the lists.
let touching = false;
document.addEventListener('pointerdown', (event) => { touching = event.pointerType === 'touch'; },
  { capture: true });
document.addEventListener('keydown', () => { touching = false; }, { capture: true });

function focusInput() {
  if (document.activeElement !== input) {
    if (touching) return;
    input.focus();
  }
  input.select();
}

// ---- The error box ---------------------------------------------------------------

let focusBeforeError = null;

function showError(text) {
  const box = $('ErrorBox');
  $('ErrorText').textContent = text;
  if (box.open) return;
  focusBeforeError = document.activeElement;
  box.showModal();
  $('ErrorOk').focus();
}

$('ErrorBox').addEventListener('close', () => {
  focusBeforeError?.focus?.();
  focusBeforeError = null;
});

// ---- Handlers --------------------------------------------------------------------

function onCategoryButton(id) {
  currentCategory = id;
  const cat = category();
  fillLists(cat);
  const converted = convertSelection();
  // Of the ratio categories only the last five (magnetic field to absorbed dose) hand
  // the focus to the input; temperature does whenever there is an input.
  if (converted && (cat.temperature ? input.value !== '' : id >= 39)) focusInput();
}

function convertOnEnter() {
  if (convertSelection()) focusInput();
}

// A click converts and hands the focus back to the input; the keys convert and leave
// the focus in the list, so the next key moves on from there.
function wireList(list) {
  list.addEventListener('change', convertSelection);
  // After the change of the same press, converting again gives the same result; an
  // error already on show is not shown twice.
  list.addEventListener('click', () => {
    if (convertSelection()) focusInput();
  });
  list.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      if (convertSelection()) focusInput();
    }
  });
}

function swapUnits() {
  const from = fromList.options[fromList.selectedIndex];
  const to = toList.options[toList.selectedIndex];
  const source = { unit: unitOf(from), label: from.text, tip: from.title };
  selectUnit(fromList, unitOf(to), to.text, to.title);
  selectUnit(toList, source.unit, source.label, source.tip);
  if (convertSelection()) focusInput();
}

async function copyResult() {
  const text = result.value;
  if (text === '') return;
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Without the clipboard's permission (an address that is not secure), the
    // selection and the browser's own copy.
    result.select();
    document.execCommand('copy');
  }
  say(`결과 ${text}을(를) 복사했습니다`);
}

function toggleExactValues() {
  const on = exactValues.checked;
  titleElement.textContent = on ? kCaption + kDefinitionsMark : kCaption;
  $('ExactModeBadge').hidden = !on;
  result.setAttribute('aria-description', on ? '정의값으로 계산 중' : '');
  // The result shown is converted again by the other values; a failed input, whose
  // result is not shown, is not read again. A focused mark keeps the focus.
  const focused = document.activeElement;
  if (resultCurrent) convertText(convertedInput);
  else refreshAllUnits();
  if (focused && document.activeElement !== focused) {
    if (focused.hidden) $('MenuExactValues').focus();
    else focused.focus();
  }
}

// Closing a modal dialog activates the window again, which puts "1" in the input;
// the result beside it becomes that of "1".
function runModal(dialog) {
  dialog.showModal();
  dialog.addEventListener('close', () => {
    input.value = '1';
    focusInput();
    convertSelection();
  }, { once: true });
}

// ---- Reference tables ------------------------------------------------------------

let tables = null;
let tableMode = 'constants';

function fillTable() {
  tables ??= ask('mervalo_tables');
  const constants = tableMode === 'constants';
  const rows = constants ? tables.constants : tables.prefixes;
  const title = constants ? '상수 테이블' : '접두어 크기';
  $('TableName').textContent = title;
  $('BtnTableChange').textContent = constants ? '접두어 크기' : '상수 테이블';
  const grid = $('ConstGrid');
  grid.setAttribute('aria-label', title);
  const head = document.createElement('tr');
  for (const text of rows[0]) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = text.trim();
    head.append(th);
  }
  grid.tHead.replaceChildren(head);
  grid.tBodies[0].replaceChildren(...rows.slice(1).map(([name, value]) => {
    const tr = document.createElement('tr');
    for (const text of constants ? [name, value] : ['1 ' + name, '1.0' + value]) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    return tr;
  }));
  grid.parentElement.scrollTop = 0;
}

function showTables(mode) {
  tableMode = mode;
  fillTable();
  runModal($('FrmConst'));
  $('BitBtn1').focus();
}

// ---- The finder ------------------------------------------------------------------

let hits = [];

function findTextChange() {
  const answer = ask('mervalo_search', $('FindText').value.normalize('NFKC'), currentCategory);
  hits = answer.rows ?? [];
  $('FindNote').textContent = answer.note ?? '';
  $('FindNote').hidden = !answer.note;
  const list = $('FindList');
  list.replaceChildren(...hits.map((hit) => new Option(hit.text)));
  if (hits.length) list.selectedIndex = 0;
}

function openFinder() {
  const dialog = $('FindUnit');
  $('FindText').value = '';
  findTextChange();
  if (!dialog.open) dialog.showModal();
  $('FindText').focus();
}

function takeHit(asTarget) {
  const hit = hits[$('FindList').selectedIndex];
  if (!hit) return;
  $('FindUnit').close();
  if (hit.id !== currentCategory) {
    // The button's switch without its conversion: the one below is the only one, so
    // a bad input is reported once.
    currentCategory = hit.id;
    fillLists(category());
  }
  selectUnit(asTarget ? toList : fromList, { pos: hit.pos, exp: hit.exp, der: hit.der },
    hit.label, hit.tip);
  if (convertSelection()) focusInput();
}

function finderKeys(event) {
  if (event.key === 'Enter') {
    event.preventDefault();
    takeHit(event.shiftKey);
  } else if (event.target.id === 'FindText' && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
    // The field keeps the focus while the arrows walk the list.
    event.preventDefault();
    const list = $('FindList');
    if (!list.length) return;
    const step = event.key === 'ArrowDown' ? 1 : -1;
    list.selectedIndex = Math.min(Math.max(list.selectedIndex + step, 0), list.length - 1);
  }
}

// ---- All units -------------------------------------------------------------------

function refreshAllUnits() {
  if (!$('AllUnits').open) return;
  const source = selectedUnit(fromList);
  const answer = ask('mervalo_all_units', currentCategory, source.pos, source.exp, source.der,
    convertedInput, definitions());
  if (answer.error !== undefined) return;
  $('AllUnitsHeading').textContent = answer.heading;
  $('AllUnitsGrid').tBodies[0].replaceChildren(...answer.rows.map((row) => {
    const tr = document.createElement('tr');
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = row.label;
    tr.append(th);
    for (const text of [row.value, row.defined]) {
      const td = document.createElement('td');
      td.textContent = text;
      td.title = row.tip;
      tr.append(td);
    }
    return tr;
  }));
}

function openAllUnits() {
  const dialog = $('AllUnits');
  // Not modal: it follows the conversions made while it is open.
  if (!dialog.open) dialog.show();
  refreshAllUnits();
  dialog.querySelector('button').focus();
  dialog.scrollIntoView({ block: 'nearest' });
}

// ---- Start -----------------------------------------------------------------------

function createCategoryButtons() {
  const panel = $('PnlCategory');
  const buttons = categories.map((cat) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = cat.button;
    button.textContent = cat.caption;
    button.addEventListener('click', () => onCategoryButton(cat.id));
    return button;
  });
  // The grid's last row: two spare buttons that do nothing.
  for (const id of ['Button1', 'Button2']) {
    const spare = document.createElement('button');
    spare.type = 'button';
    spare.id = id;
    spare.textContent = '예    비';
    spare.disabled = true;
    spare.setAttribute('aria-hidden', 'true');
    buttons.push(spare);
  }
  panel.replaceChildren(...buttons);
}

function wireControls() {
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      convertOnEnter();
    }
  });
  // A move into the field selects its text, as the window's input does.
  let selectOnRelease = false;
  input.addEventListener('focus', () => { input.select(); selectOnRelease = true; });
  input.addEventListener('mouseup', (event) => {
    if (selectOnRelease) event.preventDefault();
    selectOnRelease = false;
  });
  wireList(fromList);
  wireList(toList);
  exactValues.addEventListener('change', toggleExactValues);
  $('DeviationMark').addEventListener('click', () => {
    exactValues.checked = !exactValues.checked;
    toggleExactValues();
  });
  $('MenuSwapUnits').addEventListener('click', swapUnits);
  $('MenuCopyResult').addEventListener('click', copyResult);
  $('MenuFindUnit').addEventListener('click', openFinder);
  $('MenuAllUnits').addEventListener('click', openAllUnits);
  $('MenuViewConstTable').addEventListener('click', () => showTables('constants'));
  $('MenuMagnitude').addEventListener('click', () => showTables('prefixes'));
  $('BtnTableChange').addEventListener('click', () => {
    tableMode = tableMode === 'constants' ? 'prefixes' : 'constants';
    fillTable();
  });
  $('N5').addEventListener('click', () => {
    runModal($('AboutBox'));
    $('OKButton').focus();
  });
  // Esc closes the all-units window too, which is not modal.
  $('AllUnits').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') $('AllUnits').close();
  });
  $('AllUnits').addEventListener('close', focusInput);
  $('FindText').addEventListener('input', findTextChange);
  $('FindText').addEventListener('keydown', finderKeys);
  $('FindList').addEventListener('keydown', finderKeys);
  $('FindList').addEventListener('dblclick', () => takeHit(false));
  // A touch screen has no Shift+Enter.
  $('FindToSource').addEventListener('click', () => takeHit(false));
  $('FindToTarget').addEventListener('click', () => takeHit(true));
}

async function start() {
  $('Status').textContent = '불러오는 중…';
  try {
    const compiled = window.mervaloCore;
    core = await new Promise((resolve, reject) => {
      createMervaloCore(compiled ? {
        // The module the page began compiling at once, instantiated with the imports.
        instantiateWasm(imports, receive) {
          compiled.then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receive(instance), reject);
          return {};
        },
      } : {}).then(resolve, reject);
    });
  } catch (e) {
    $('Status').textContent = `계산 모듈을 불러오지 못했습니다: ${e.message ?? e}`;
    return;
  }
  categories = ask('mervalo_categories');
  if (!Array.isArray(categories)) {
    $('Status').textContent = `계산 모듈을 쓸 수 없습니다: ${categories.error}`;
    return;
  }
  const units = categories.reduce((sum, cat) => sum + cat.labels.length, 0);
  $('UnitCount').textContent = `${categories.length}가지 물리량, ${units}개 단위`;
  createCategoryButtons();
  wireControls();
  // The window's start: length in both lists, the empty input converted (so no
  // result), then its first activation puts "1" in the input, selected.
  currentCategory = 1;
  fillLists(category());
  convertSelection();
  input.value = '1';
  focusInput();
  $('Status').textContent = '';
  document.body.dataset.ready = 'true';
  // For bench/web/: the page is ready and its first conversion is on screen.
  performance.mark('mervalo-ready');
}

start();

if ('serviceWorker' in navigator) {
  // Kept for offline use; a page served where workers are not allowed still works.
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
