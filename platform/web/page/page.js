'use strict';
// The page's side of the browser program: the canvas that shows the splash,
// the game and the end screen, the size of the stage in device pixels, and
// the sound, played by an audio worklet from blocks the program computes.
// The program calls in through WebLibrary.js. The page's last script: it
// loads the program once it knows the browser can run it.
var GravlithsPage = (function () {
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });

  // Every service of the page is called through a guard: one that throws is
  // left out from then on and the game goes on without it (no controllers,
  // no sound, no fullscreen, no offline play), saying so in one console
  // line. What the game cannot do without (the canvas, the stage's size) is
  // tried again at each call instead, its line still written once. So no
  // throw reaches the program's frame step, which would stop for good.
  var failed = {};
  function guard(service, fallback, call, essential) {
    if (failed[service] && !essential) return fallback;
    try {
      return call();
    } catch (error) {
      if (!failed[service]) console.warn('Gravliths: ' + service + ' failed: ' + error);
      failed[service] = true;
      return fallback;
    }
  }
  // A callback of the browser's for a service, behind the guard.
  function guarded(service, callback) {
    return function () {
      var self = this, args = arguments;
      guard(service, undefined, function () { callback.apply(self, args); });
    };
  }

  // The stage in device pixels, and measured again whenever the device pixel
  // ratio has changed. Where the browser counts the device pixels itself its
  // count is taken, as long as it agrees with the ratio (an emulated ratio
  // leaves it at the page's own pixels).
  var deviceSize = measureNow();
  function measureNow() {
    var box = stage.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    return { width: Math.round(box.width * ratio), height: Math.round(box.height * ratio), ratio: ratio };
  }
  function currentSize() {
    if (deviceSize.ratio !== (window.devicePixelRatio || 1)) deviceSize = measureNow();
    return deviceSize;
  }
  var endShown = false;  // the end screen, drawn again when the stage changes
  function resized(exact) {
    var measured = measureNow();
    if (exact && Math.abs(exact.inlineSize - measured.width) <= 1 && Math.abs(exact.blockSize - measured.height) <= 1) {
      measured.width = exact.inlineSize;
      measured.height = exact.blockSize;
    }
    deviceSize = measured;
    // Nothing is drawn on a stage without area: the canvas lets its pixels go
    // instead of keeping the last size's.
    if (measured.width === 0 || measured.height === 0) {
      showScaledFrame(false);
      canvas.width = 0;
      canvas.height = 0;
    } else if (endShown) {
      showEnd();
    }
  }
  // The stage watched for its size; without a ResizeObserver the window's
  // resizing tells (the stage changes only with the window, or with the page's
  // own layout, whose changes call resized too).
  guard('the resize watch', null, function () {
    var watch = new ResizeObserver(guarded('the resize watch', function (entries) {
      var entry = entries[entries.length - 1];
      resized(entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0]);
    }));
    try {
      watch.observe(stage, { box: 'device-pixel-content-box' });
    } catch (e) {
      watch.observe(stage);
    }
  });
  if (failed['the resize watch']) window.addEventListener('resize', guarded('resizing', function () { resized(); }));

  function setCanvasSize(width, height) {
    endShown = false;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  }

  function cssColor(color) {
    return 'rgb(' + (color & 255) + ',' + ((color >> 8) & 255) + ',' + ((color >> 16) & 255) + ')';
  }

  // A frame: the back buffer, RGBA in the program's memory, scaled into the
  // picture rectangle, each shown pixel the nearest, the margins black. At
  // its own size it goes straight onto the canvas. Scaled, it goes into a
  // canvas of its own size that the page lays over the picture rectangle and
  // the browser scales as it composes the page: redrawing the stage's whole
  // canvas each frame costs some browsers several milliseconds at large
  // sizes. On a touch screen the buttons are drawn over the frame on the
  // stage's canvas, so the frame goes there too.
  var frame = null;
  var scaledFrame = document.getElementById('scaled-frame');
  var scaledContext = scaledFrame.getContext('2d', { alpha: false, willReadFrequently: true });
  function showScaledFrame(shown) {
    if (scaledFrame.hidden === !shown) return;
    scaledFrame.hidden = !shown;
    if (shown) {
      var size = currentSize();
      context.fillStyle = '#000';
      context.fillRect(0, 0, size.width, size.height);
    }
  }
  function present(heap, pixels, width, height, left, top, right, bottom) {
    var size = currentSize();
    setCanvasSize(size.width, size.height);
    var scaled = right - left !== width || bottom - top !== height;
    var laidOver = !!pixels && scaled && !(navigator.maxTouchPoints > 0);
    showScaledFrame(laidOver);
    if (!laidOver) {
      context.fillStyle = '#000';
      if (!pixels) {
        context.fillRect(0, 0, size.width, size.height);
        return;
      }
      context.fillRect(0, 0, size.width, top);
      context.fillRect(0, bottom, size.width, size.height - bottom);
      context.fillRect(0, top, left, bottom - top);
      context.fillRect(right, top, size.width - right, bottom - top);
    }
    if (!frame || frame.data.buffer !== heap.buffer || frame.data.byteOffset !== pixels ||
        frame.width !== width || frame.height !== height) {
      frame = new ImageData(new Uint8ClampedArray(heap.buffer, pixels, width * height * 4), width, height);
    }
    if (!scaled) {
      context.putImageData(frame, left, top);
      return;
    }
    if (scaledFrame.width !== width || scaledFrame.height !== height) {
      scaledFrame.width = width;
      scaledFrame.height = height;
    }
    scaledContext.putImageData(frame, 0, 0);
    if (laidOver) {
      var style = scaledFrame.style, ratio = size.ratio;
      style.left = left / ratio + 'px';
      style.top = top / ratio + 'px';
      style.width = (right - left) / ratio + 'px';
      style.height = (bottom - top) / ratio + 'px';
    } else {
      context.imageSmoothingEnabled = false;
      context.drawImage(scaledFrame, left, top, right - left, bottom - top);
    }
  }

  // The splash: its picture at the splash's client size, the title line
  // over it, both drawn into a box of that size in page pixels, centred on
  // the stage and shrunk to fit it.
  var splash = { picture: null, label: null };
  function splashPicture(heap, pixels, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var rgba = new Uint8ClampedArray(heap.buffer.slice(pixels, pixels + width * height * 4));
    picture.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
    splash.picture = picture;
  }
  function splashLabel(text, left, top, right, bottom, font, points, bold, color) {
    splash.label = { text: text, left: left, top: top, right: right, bottom: bottom,
                     font: font, points: points, bold: bold, color: color };
  }
  function splashShow(width, height) {
    showScaledFrame(false);
    var size = currentSize();
    setCanvasSize(size.width, size.height);
    context.fillStyle = '#000';
    context.fillRect(0, 0, size.width, size.height);
    var scale = Math.min(window.devicePixelRatio || 1, size.width / width, size.height / height);
    var left = Math.round((size.width - width * scale) / 2);
    var top = Math.round((size.height - height * scale) / 2);
    if (splash.picture) {
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'high';
      context.drawImage(splash.picture, left, top, width * scale, height * scale);
    }
    var label = splash.label;
    if (label) {
      context.save();
      context.beginPath();
      context.rect(left + label.left * scale, top + label.top * scale,
                   (label.right - label.left) * scale, (label.bottom - label.top) * scale);
      context.clip();
      var pixelsHigh = label.points * 96 / 72 * scale;
      context.font = (label.bold ? 'bold ' : '') + pixelsHigh + 'px "' + label.font + '", sans-serif';
      context.fillStyle = cssColor(label.color);
      context.textAlign = 'center';
      context.textBaseline = 'top';
      context.fillText(label.text, left + (label.left + label.right) / 2 * scale, top + label.top * scale);
      context.restore();
    }
  }

  // What the page shows once the program has ended: it cannot close its tab.
  function showEnd() {
    showScaledFrame(false);
    var size = currentSize();
    var scale = window.devicePixelRatio || 1;
    setCanvasSize(size.width, size.height);
    context.fillStyle = '#000';
    context.fillRect(0, 0, size.width, size.height);
    context.fillStyle = cssColor(0x00FFF55A);
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    context.font = 'bold ' + 20 * scale + 'px sans-serif';
    context.fillText('Gravliths has ended.', size.width / 2, size.height / 2 - 16 * scale);
    context.font = 16 * scale + 'px sans-serif';
    context.fillText('Press a key or click to play again.', size.width / 2, size.height / 2 + 16 * scale);
    endShown = true;
  }

  // The browser decodes; done gets the RGBA pixels and the size, or null.
  function decodePicture(bytes, done) {
    if (typeof createImageBitmap !== 'function') {
      setTimeout(function () { done(null); });
      return;
    }
    try {
      decodeWithBitmap(bytes, done);
    } catch (e) {
      setTimeout(function () { done(null); });  // a decoder that throws decodes nothing
    }
  }
  function decodeWithBitmap(bytes, done) {
    var options = { colorSpaceConversion: 'none', premultiplyAlpha: 'none' };
    createImageBitmap(new Blob([bytes], { type: 'image/png' }), options).then(function (bitmap) {
      var picture = document.createElement('canvas');
      picture.width = bitmap.width;
      picture.height = bitmap.height;
      var drawing = picture.getContext('2d', { willReadFrequently: true });
      drawing.drawImage(bitmap, 0, 0);
      bitmap.close();
      done(drawing.getImageData(0, 0, picture.width, picture.height).data, picture.width, picture.height);
    }, function () {
      done(null);
    });
  }

  // Sound: one context for the page's life, suspended while the page is
  // hidden or nothing plays. A browser that wants a gesture before sound
  // gets the context made at the first key, click or tap.
  var BlocksAhead = 2;  // the worklet's cushion against a busy main thread
  var audio = { context: null, ready: null, node: null, playing: false, pull: null, blockSamples: 0 };

  // A context that will not resume, suspend or close leaves the game as it
  // is: silent, or playing on; the refusal is not an error of the page's.
  function settle(promise) {
    if (promise && typeof promise.catch === 'function') promise.catch(function () {});
  }
  function resumeSound() { settle(audio.context.resume()); }
  function suspendSound() { settle(audio.context.suspend()); }

  function soundAllowedNow() {
    if (navigator.userActivation && navigator.userActivation.hasBeenActive) return true;
    if (navigator.getAutoplayPolicy) return navigator.getAutoplayPolicy('audiocontext') === 'allowed';
    return !navigator.userActivation;
  }
  // False when the browser gives no context that can run the worklet (audio
  // worklets need a secure page: https, or this machine's own address).
  function makeContext(sampleRate) {
    var context;
    try {
      context = new AudioContext({ sampleRate: sampleRate });
    } catch (e) {
      return false;
    }
    if (!context.audioWorklet) {
      settle(context.close());
      return false;
    }
    audio.context = context;
    audio.ready = context.audioWorklet.addModule('AudioWorklet.js');
    return true;
  }
  function refill(buffer) {
    if (audio.playing && audio.node && audio.pull(buffer)) audio.node.port.postMessage(buffer, [buffer.buffer]);
  }
  function connect() {
    audio.ready.then(guarded('the sound', function () {
      if (!audio.playing || audio.node) return;
      var node;
      try {
        node = new AudioWorkletNode(audio.context, 'gravliths-block-player',
                                    { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [1] });
      } catch (e) {
        audio.playing = false;  // no player: the game goes on silent
        return;
      }
      node.port.onmessage = guarded('the sound', function (event) {
        if (node === audio.node) refill(event.data);
      });
      node.connect(audio.context.destination);
      audio.node = node;
      for (var i = 0; i < BlocksAhead; i++) refill(new Float32Array(audio.blockSamples));
      if (!document.hidden) resumeSound();
    }), function () {});
  }
  // 1 when the sound is on its way, 0 when this browser has none to give.
  function startAudio(sampleRate, blockSamples, pull) {
    if (typeof AudioContext !== 'function' || typeof AudioWorkletNode !== 'function') return 0;
    audio.pull = pull;
    audio.blockSamples = blockSamples;
    audio.sampleRate = sampleRate;
    audio.playing = true;
    if (!audio.context) {
      if (!soundAllowedNow()) return 1;
      if (!makeContext(sampleRate)) {
        audio.playing = false;
        return 0;
      }
    }
    connect();
    return 1;
  }
  function stopAudio() {
    audio.playing = false;
    if (audio.node) {
      audio.node.port.postMessage('stop');
      audio.node.disconnect();
      audio.node = null;
    }
    if (audio.context) suspendSound();
  }
  function gesture() {
    if (!audio.playing) return;
    if (!audio.context) {
      if (makeContext(audio.sampleRate)) connect();
      else audio.playing = false;
    } else if (audio.context.state === 'suspended' && !document.hidden) {
      resumeSound();
    }
  }
  // The touch controls take the fingers' events for their own, so that no
  // click follows a tap: the end of a touch is a gesture by itself.
  window.addEventListener('keydown', guarded('the sound', gesture), true);
  window.addEventListener('mousedown', guarded('the sound', gesture), true);
  window.addEventListener('touchend', guarded('the sound', gesture), true);
  document.addEventListener('visibilitychange', guarded('the sound', function () {
    if (!audio.context) return;
    if (document.hidden) suspendSound();
    else if (audio.playing) resumeSound();
  }));

  // Offline play: the service worker, on a page secure enough to have one
  // (a host may also refuse it, or storage altogether).
  guard('offline play', null, function () {
    if (navigator.serviceWorker) settle(navigator.serviceWorker.register('ServiceWorker.js'));
  });

  // The program, once the browser is known to run it: WebAssembly with its
  // vector instructions, which the frame's colour conversion uses; otherwise
  // the page says why there is no game. The probe is the smallest module
  // with such an instruction (a vector of zeros, its bits counted).
  var VectorProbe = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0,
                     253, 15, 253, 98, 11];
  var runsProgram = guard('WebAssembly', false, function () {
    return typeof WebAssembly === 'object' && WebAssembly.validate(new Uint8Array(VectorProbe));
  });
  if (runsProgram) {
    var program = document.createElement('script');
    program.src = 'gravliths.js';
    document.body.appendChild(program);
  } else {
    document.getElementById('no-webassembly').hidden = false;
  }

  return {
    guard: guard,
    guarded: guarded,
    settle: settle,
    clientWidth: function () { return currentSize().width; },
    clientHeight: function () { return currentSize().height; },
    hasFocus: function () { return document.hasFocus() && !document.hidden; },
    present: present,
    splashPicture: splashPicture,
    splashLabel: splashLabel,
    splashShow: splashShow,
    showEnd: showEnd,
    decodePicture: decodePicture,
    startAudio: startAudio,
    stopAudio: stopAudio,
  };
})();
