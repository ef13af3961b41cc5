'use strict';
// The page around the stage. On a touch screen, in fullscreen and in the
// installed app the stage takes the whole viewport, and the list of keys
// folds behind the help control (page.css); a touch screen whose browser
// can show the page fullscreen gets a button for it, phones having no key
// for it. Both controls are left out if the browser fails them.
GravlithsPage.guard('the page controls', null, function () {
  var root = document.documentElement;
  var keys = document.getElementById('keys');
  var help = document.getElementById('help');
  var fullscreen = document.getElementById('fullscreen');
  var guarded = GravlithsPage.guarded;

  function matches(query) { return !!(window.matchMedia && window.matchMedia(query).matches); }
  function inFullscreen() {
    return !!(document.fullscreenElement || document.webkitFullscreenElement) || matches('(display-mode: fullscreen)');
  }
  var requestFullscreen = root.requestFullscreen || root.webkitRequestFullscreen;
  var fullscreenAllowed = !!(requestFullscreen && (document.fullscreenEnabled || document.webkitFullscreenEnabled));

  function showHelp(shown) {
    keys.classList.toggle('open', shown);
    help.setAttribute('aria-expanded', String(shown));
  }
  function arrange() {
    var touchScreen = matches('(pointer: coarse)');
    var folded = touchScreen || matches('(display-mode: standalone)') || inFullscreen();
    root.classList.toggle('folded', folded);
    if (!folded) showHelp(false);
    fullscreen.hidden = !(touchScreen && fullscreenAllowed && !inFullscreen());
  }

  // A control gives the focus back at once: the game's keys are the page's.
  help.addEventListener('click', guarded('the page controls', function () {
    help.blur();
    showHelp(!keys.classList.contains('open'));
  }));
  keys.addEventListener('click', guarded('the page controls', function () {
    if (root.classList.contains('folded')) showHelp(false);
  }));
  fullscreen.addEventListener('click', guarded('fullscreen', function () {
    fullscreen.blur();
    GravlithsPage.settle(requestFullscreen.call(root, { navigationUI: 'hide' }));
  }));
  var rearrange = guarded('the page controls', arrange);
  document.addEventListener('fullscreenchange', rearrange);
  document.addEventListener('webkitfullscreenchange', rearrange);
  window.addEventListener('resize', rearrange);
  ['(pointer: coarse)', '(display-mode: fullscreen)', '(display-mode: standalone)'].forEach(function (query) {
    var list = window.matchMedia && window.matchMedia(query);
    if (list && list.addEventListener) list.addEventListener('change', rearrange);
  });
  arrange();
});
