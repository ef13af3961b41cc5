'use strict';
// The page's reading of the Gamepad API (page/Gamepads.js) under node, with
// a scripted navigator.getGamepads and scripted connect and disconnect
// events: which pads are read, and the numbers each pad's record holds.
// usage: node test_gamepads.js GAMEPADS_JS
const assert = require('assert');
const fs = require('fs');
const vm = require('vm');

const source = fs.readFileSync(process.argv[2], 'utf8');
const RecordSize = 5;
const Unwritten = -7;  // what the heap holds where nothing was written

// A pad as the browser lists it: its pressed buttons by index, its axes and
// the value of its right trigger (button 7).
function pad(index, mapping, pressed, axes, trigger) {
  const buttons = [];
  for (let i = 0; i < 17; i++) buttons.push({ pressed: pressed.includes(i), value: pressed.includes(i) ? 1 : 0 });
  buttons[7].value = trigger;
  buttons[7].pressed = trigger > 0;
  return { index: index, id: 'pad ' + index, mapping: mapping, connected: true, buttons: buttons, axes: axes };
}

// Loads the script into a fresh page, announces the pads with the given
// indices and withdraws those in gone, then reads with room for capacity.
function readPads(listed, announced, gone, capacity) {
  const listeners = {};
  const page = {
    window: { addEventListener: (type, listener) => { listeners[type] = listener; } },
    navigator: listed === undefined ? {} : { getGamepads: () => listed },
  };
  vm.createContext(page);
  vm.runInContext(source + '\nwindow.GravlithsGamepads = GravlithsGamepads;', page);
  for (const index of announced) listeners.gamepadconnected({ gamepad: { index: index } });
  for (const index of gone) listeners.gamepaddisconnected({ gamepad: { index: index } });
  const heap = new Float64Array(2 + RecordSize * (capacity + 1)).fill(Unwritten);
  const count = page.window.GravlithsGamepads.read(heap, 2, capacity);
  return { count: count, heap: Array.from(heap) };
}

const standard = pad(0, 'standard', [0, 9, 16], [-0.5, 0.75, 0.1, 0.2], 0.6);
const other = pad(1, 'standard', [], [0.25, 0, 0, 0], 0);
const odd = pad(2, '', [0, 1, 2, 3], [-1, -1, 0, 0], 1);
const unplugged = Object.assign(pad(3, 'standard', [0], [0, 0, 0, 0], 0), { connected: false });
// What a scripted browser may hand over instead of numbers and buttons.
const strange = pad(4, 'standard', [1], [1n, 'left', 0, 0], 0);
strange.buttons[0] = null;
strange.buttons[7] = { pressed: 1, value: 2n };
const bare = { index: 5, mapping: 'standard', connected: true };
const notANumber = pad(6, 'standard', [], [NaN, undefined, 0, 0], 0);
// Indices the program cannot hold as a pad's name, each read as 0.
const oddIndices = [-1, 1.5, 2 ** 32, '7', NaN].map((index) => Object.assign(pad(0, 'standard', [], [0, 0, 0, 0], 0),
                                                                            { index: index }));
const standardRecord = [(1 << 0) | (1 << 7) | (1 << 9) | (1 << 16), -0.5, 0.75, 0.6, 0];
const otherRecord = [0, 0.25, 0, 0, 1];

const cases = [
  { name: 'no Gamepad API', listed: undefined, announced: [], gone: [], capacity: 2, count: 0, records: [] },
  { name: 'nothing listed', listed: [], announced: [], gone: [], capacity: 2, count: 0, records: [] },
  { name: 'a pad not yet announced', listed: [standard], announced: [], gone: [], capacity: 2, count: 0, records: [] },
  { name: 'a standard pad', listed: [standard], announced: [0], gone: [], capacity: 2, count: 1,
    records: [standardRecord] },
  { name: 'empty places in the list', listed: [null, other, null, null], announced: [1], gone: [], capacity: 2,
    count: 1, records: [otherRecord] },
  { name: 'a pad in another layout is left alone', listed: [odd, other], announced: [2, 1], gone: [], capacity: 2,
    count: 1, records: [otherRecord] },
  { name: 'a pad the browser calls unplugged', listed: [unplugged], announced: [3], gone: [], capacity: 2,
    count: 0, records: [] },
  { name: 'a pad withdrawn but still listed', listed: [standard, other], announced: [0, 1], gone: [0], capacity: 2,
    count: 1, records: [otherRecord] },
  { name: 'axes, trigger and buttons that are not numbers or buttons', listed: [strange], announced: [4], gone: [],
    capacity: 1, count: 1, records: [[1 << 1, 0, 0, 0, 4]] },
  { name: 'a pad without buttons or axes', listed: [bare], announced: [5], gone: [], capacity: 1, count: 1,
    records: [[0, 0, 0, 0, 5]] },
  { name: 'axes that are no number', listed: [notANumber], announced: [6], gone: [], capacity: 1, count: 1,
    records: [[0, 0, 0, 0, 6]] },
  { name: 'the largest index the program holds', listed: [Object.assign(pad(0, 'standard', [], [0, 0, 0, 0], 0),
    { index: 2 ** 32 - 1 })], announced: [2 ** 32 - 1], gone: [], capacity: 1, count: 1,
    records: [[0, 0, 0, 0, 2 ** 32 - 1]] },
  { name: 'indices that are no whole number the program holds', listed: oddIndices,
    announced: oddIndices.map((odd) => odd.index), gone: [], capacity: oddIndices.length, count: oddIndices.length,
    records: oddIndices.map(() => [0, 0, 0, 0, 0]) },
  { name: 'more pads than room', listed: [standard, other], announced: [0, 1], gone: [], capacity: 1, count: 2,
    records: [standardRecord] },
];

for (const c of cases) {
  const read = readPads(c.listed, c.announced, c.gone, c.capacity);
  assert.strictEqual(read.count, c.count, c.name + ': the number of pads');
  const expected = Array(read.heap.length).fill(Unwritten);
  expected.splice(2, RecordSize * c.records.length, ...[].concat(...c.records));
  assert.deepStrictEqual(read.heap, expected, c.name + ': the records');
}
console.log('gamepads: ok');
