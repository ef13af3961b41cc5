'use strict';
// The buttons of a touch screen, drawn over the frame the program has just
// shown, each a rounded outline with its sign (turn left, turn right,
// thrust, fire, hyperspace), filled brighter while a finger holds it. The
// program lays them out and knows which are held (TouchControls.h).
var GravlithsTouchButtons = (function () {
  var context = document.getElementById('screen').getContext('2d', { alpha: false });
  var Ink = 'rgba(138, 155, 168, 0.8)';
  var Idle = 'rgba(138, 155, 168, 0.12)';
  var Pressed = 'rgba(138, 155, 168, 0.45)';

  function triangle(x1, y1, x2, y2, x3, y3) {
    context.beginPath();
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.lineTo(x3, y3);
    context.closePath();
    context.fill();
  }
  function circle(x, y, radius) {
    context.beginPath();
    context.arc(x, y, radius, 0, 2 * Math.PI);
  }
  // Each button's sign, in the order of the buttons, around the button's
  // centre x, y; r is a quarter of its size.
  var signs = [
    function (x, y, r) { triangle(x - r, y, x + r * 0.7, y - r, x + r * 0.7, y + r); },
    function (x, y, r) { triangle(x + r, y, x - r * 0.7, y - r, x - r * 0.7, y + r); },
    function (x, y, r) { triangle(x, y - r, x - r, y + r * 0.7, x + r, y + r * 0.7); },
    function (x, y, r) { circle(x, y, r * 0.6); context.fill(); },
    function (x, y, r) { circle(x, y, r); context.stroke(); circle(x, y, r * 0.4); context.stroke(); },
  ];

  function draw(heap, first, count, held) {
    context.save();
    for (var i = 0; i < count; i++) {
      var at = first + 4 * i;
      var left = heap[at], top = heap[at + 1], width = heap[at + 2] - left, height = heap[at + 3] - top;
      var size = Math.min(width, height);
      if (size <= 0) continue;
      context.lineWidth = Math.max(1, size / 40);
      context.strokeStyle = Ink;
      context.fillStyle = held & (1 << i) ? Pressed : Idle;
      context.beginPath();
      context.roundRect(left, top, width, height, size / 6);
      context.fill();
      context.stroke();
      context.fillStyle = Ink;
      signs[i](left + width / 2, top + height / 2, size / 4);
    }
    context.restore();
  }

  return {
    touchScreen: function () { return navigator.maxTouchPoints > 0 ? 1 : 0; },
    draw: draw,
  };
})();
