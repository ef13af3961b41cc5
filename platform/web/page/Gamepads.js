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
  var RecordSize = 4;  // numbers a pad takes: pressed buttons as bits, left stick x and y, right trigger

  var announced = {};  // by the pads' indices
  window.addEventListener('gamepadconnected', function (event) {
    announced[event.gamepad.index] = true;
  });
  window.addEventListener('gamepaddisconnected', function (event) {
    delete announced[event.gamepad.index];
  });

  // Writes the pads as records of RecordSize numbers, from heap[first] on,
  // as many as capacity allows; returns how many there are.
  function read(heap, first, capacity) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    var count = 0;
    for (var i = 0; i < pads.length; i++) {
      var pad = pads[i];
      if (!pad || !pad.connected || !announced[pad.index] || pad.mapping !== 'standard') continue;
      if (count < capacity) {
        var pressed = 0;
        for (var b = 0; b < StandardButtons && b < pad.buttons.length; b++)
          if (pad.buttons[b].pressed) pressed |= 1 << b;
        var at = first + RecordSize * count;
        heap[at] = pressed;
        heap[at + 1] = pad.axes[0] || 0;
        heap[at + 2] = pad.axes[1] || 0;
        heap[at + 3] = pad.buttons[RightTrigger] ? pad.buttons[RightTrigger].value : 0;
      }
      count++;
    }
    return count;
  }

  return { read: read };
})();
