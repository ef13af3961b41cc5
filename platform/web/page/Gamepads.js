'use strict';
// The game controllers of the browser's Gamepad API: the pads announced by
// gamepadconnected and not since by gamepaddisconnected, read afresh on each
// call (the program calls once per animation frame). Only pads in the
// browser's standard layout are read; a pad in any other is left alone
// rather than guessed at. What the standard layout's buttons mean to the
// game is the program's to say (StandardPad.h).
var GravlithsGamepads = (function () {
  var StandardButtons = 17;  // the standard layout's buttons, 0 to 16
  var RightTrigger = 7;
  // numbers a pad takes: pressed buttons as bits, left stick x and y, right
  // trigger, the pad's index
  var RecordSize = 5;
  var LargestIndex = 0xffffffff;  // the program holds the index in 32 bits

  var announced = {};  // by the pads' indices
  window.addEventListener('gamepadconnected', function (event) {
    announced[event.gamepad.index] = true;
  });
  window.addEventListener('gamepaddisconnected', function (event) {
    delete announced[event.gamepad.index];
  });

  // An axis or a trigger as the browser gives it, or 0 for what is not a
  // number (a browser, or a script standing in for it, may give anything).
  function number(value) {
    return typeof value === 'number' && value === value ? value : 0;
  }
  // The pad's index as the browser gives it, or 0 for what is not a whole
  // number the program can hold.
  function padIndex(pad) {
    var value = pad.index;
    return Number.isInteger(value) && value >= 0 && value <= LargestIndex ? value : 0;
  }
  function button(pad, index) {
    return (pad.buttons && pad.buttons[index]) || {};
  }

  // Writes the pads as records of RecordSize numbers, from heap[first] on,
  // as many as capacity allows; returns how many there are.
  function read(heap, first, capacity) {
    var pads = (navigator.getGamepads && navigator.getGamepads()) || [];
    var count = 0;
    for (var i = 0; i < pads.length; i++) {
      var pad = pads[i];
      if (!pad || !pad.connected || !announced[pad.index] || pad.mapping !== 'standard') continue;
      if (count < capacity) {
        var pressed = 0;
        for (var b = 0; b < StandardButtons; b++)
          if (button(pad, b).pressed === true) pressed |= 1 << b;
        var axes = pad.axes || [];
        var at = first + RecordSize * count;
        heap[at] = pressed;
        heap[at + 1] = number(axes[0]);
        heap[at + 2] = number(axes[1]);
        heap[at + 3] = number(button(pad, RightTrigger).value);
        heap[at + 4] = padIndex(pad);
      }
      count++;
    }
    return count;
  }

  return { read: read };
})();
