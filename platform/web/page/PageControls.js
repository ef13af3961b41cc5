'use strict';
// The controls over the stage on a touch screen, in fullscreen and in the
// installed app (page.css shows them there): the help control, which shows
// the list of keys over the stage until the list is tapped, and on a touch
// screen whose browser can show the page fullscreen a button for it, as
// phones have no key for it; fullscreen shows the stage alone. Both are
// left out if the browser fails them.
GravlithsPage.guard('the page controls', null, function () {
  var stage = document.getElementById('stage');
  var keys = document.getElementById('keys');
  var help = document.getElementById('help');
  var fullscreen = document.getElementById('fullscreen');
  var guarded = GravlithsPage.guarded;

  function showHelp(shown) {
    keys.classList.toggle('open', shown);
    help.setAttribute('aria-expanded', String(shown));
  }
  // A control gives the focus back at once: the game's keys are the page's.
  help.addEventListener('click', guarded('the page controls', function () {
    help.blur();
    showHelp(!keys.classList.contains('open'));
  }));
  keys.addEventListener('click', guarded('the page controls', function () { showHelp(false); }));

  var requestFullscreen = stage.requestFullscreen || stage.webkitRequestFullscreen;
  var touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)');
  if (!requestFullscreen || !touchScreen || !(document.fullscreenEnabled || document.webkitFullscreenEnabled)) return;
  function arrange() {
    fullscreen.hidden = !touchScreen.matches || !!(document.fullscreenElement || document.webkitFullscreenElement);
  }
  // A request the browser turns down leaves the button; one that throws, which
  // will throw again, takes it away.
  fullscreen.addEventListener('click', function () {
    fullscreen.blur();
    var asked = GravlithsPage.guard('fullscreen', false, function () {
      GravlithsPage.settle(requestFullscreen.call(stage, { navigationUI: 'hide' }));
      return true;
    });
    if (!asked) fullscreen.hidden = true;
  });
  var rearrange = guarded('fullscreen', arrange);
  document.addEventListener('fullscreenchange', rearrange);
  document.addEventListener('webkitfullscreenchange', rearrange);
  if (touchScreen.addEventListener) touchScreen.addEventListener('change', rearrange);
  arrange();
});
