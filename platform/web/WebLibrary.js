// The program's calls into the page. Each hands its arguments to one of the
// page's scripts: page.js (the canvas, the splash and end screens, the focus,
// the pictures' decoding and the sound), TouchButtons.js (the touch screen's
// buttons) or Gamepads.js (the game controllers); only the title is set
// here, on the document. The decoding and the sound call back into the
// program. Every call goes through the page's guard (page.js), with what the
// program gets when the service fails: a throw must never reach the program.
mergeInto(LibraryManager.library, {
  GravlithsWebClientWidth: function () {
    return GravlithsPage.guard('the stage size', 0, function () {
      return GravlithsPage.clientWidth();
    }, true);
  },
  GravlithsWebClientHeight: function () {
    return GravlithsPage.guard('the stage size', 0, function () {
      return GravlithsPage.clientHeight();
    }, true);
  },
  GravlithsWebHasFocus: function () {
    return GravlithsPage.guard('the focus', 1, function () {
      return GravlithsPage.hasFocus();
    }, true);
  },
  GravlithsWebSetTitle: function (text) {
    GravlithsPage.guard('the title', undefined, function () {
      document.title = UTF8ToString(text);
    });
  },
  GravlithsWebPresent: function (pixels, width, height, left, top, right, bottom) {
    GravlithsPage.guard('the picture', undefined, function () {
      GravlithsPage.present(HEAPU8, pixels, width, height, left, top, right, bottom);
    }, true);
  },
  GravlithsWebSplashPicture: function (pixels, width, height) {
    GravlithsPage.guard('the splash', undefined, function () {
      GravlithsPage.splashPicture(HEAPU8, pixels, width, height);
    }, true);
  },
  GravlithsWebSplashLabel: function (text, left, top, right, bottom, font, points, bold, color) {
    GravlithsPage.guard('the splash', undefined, function () {
      GravlithsPage.splashLabel(UTF8ToString(text), left, top, right, bottom, UTF8ToString(font), points, bold, color);
    }, true);
  },
  GravlithsWebSplashShow: function (width, height) {
    GravlithsPage.guard('the splash', undefined, function () {
      GravlithsPage.splashShow(width, height);
    }, true);
  },
  // The browser decodes in the background; the RGBA pixels come back into
  // the area the program sets aside for them, or the program learns that
  // the picture could not be decoded.
  GravlithsWebDecodePicture: function (id, encoded, size) {
    GravlithsPage.decodePicture(HEAPU8.slice(encoded, encoded + size), function (rgba, width, height) {
      var area = rgba ? _GravlithsWebPictureArea(id, width, height) : 0;
      if (area) HEAPU8.set(rgba, area);
      _GravlithsWebPictureDone(id, area ? 1 : 0);
    });
  },
  // The page asks for one block of samples at a time; the program hands out
  // the 16-bit samples its wave device plays, as numbers in [-1, 1).
  GravlithsWebStartAudio: function (sampleRate, blockSamples) {
    return GravlithsPage.guard('the sound', 0, function () {
      return GravlithsPage.startAudio(sampleRate, blockSamples, function (into) {
        var samples = _GravlithsWebPullAudio() >> 1;
        if (!samples) return false;
        for (var i = 0; i < blockSamples; i++) into[i] = HEAP16[samples + i] / 32768;
        return true;
      });
    });
  },
  GravlithsWebStopAudio: function () {
    GravlithsPage.guard('the sound', undefined, function () {
      GravlithsPage.stopAudio();
    });
  },
  GravlithsWebShowEnd: function () {
    GravlithsPage.guard('the end screen', undefined, function () {
      GravlithsPage.showEnd();
    }, true);
  },
  GravlithsWebHasTouchScreen: function () {
    return GravlithsPage.guard('the touch screen', 0, function () {
      return GravlithsTouchButtons.touchScreen();
    });
  },
  GravlithsWebTouchButtons: function (corners, count, held) {
    GravlithsPage.guard('the touch screen', undefined, function () {
      GravlithsTouchButtons.draw(HEAP32, corners >> 2, count, held);
    });
  },
  GravlithsWebReadGamepads: function (pads, capacity) {
    return GravlithsPage.guard('the game controllers', 0, function () {
      return GravlithsGamepads.read(HEAPF64, pads >> 3, capacity);
    });
  },
});
