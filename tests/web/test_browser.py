"""The browser program in one browser engine (Chromium, Firefox or WebKit,
through its driver of driver.py): the splash, the title screen pixel
for pixel as the lab draws it (also at two device pixels a page pixel, and
letterboxed between black bars in stages of other shapes, at 1:1 and scaled),
Enter starting a game, sound while thrusting, silence while the tab is hidden,
the end screen after Esc and a fresh start after it, keys let go with a hidden
tab, the browser kept from acting on the game's keys (but not on others), the
splash black and the game silent when the browser can neither decode the
picture nor make sound, the silent game when every step of the sound is
refused, a canvas that lets its pixels go on a stage without height, a few
pictures of the fuzz corpus shown or refused by the page's decoder, sound
from the first key in a browser that wants a gesture for it, game
controllers (a standard pad's A starting a game and its stick turning the
ship until the pad is pulled out, a pad of another layout doing nothing),
a game started with Enter where the controllers are refused (by the page's
Permissions-Policy, by the frame that embeds it, by a getGamepads that
throws), where the audio worklet, the service worker or the resize watch
throws, or where a pad's axes are BigInts, with at most one line on the
console; a message in place of the game without WebAssembly (and in Chromium
without JavaScript),
the pause (P and the Pause key, the window's focus lost and the tab hidden)
and the mute (M) of a game in play, and not one complaint from the page
throughout.

usage: test_browser.py ENGINE SITE_FOLDER GRAVLITHS_LAB"""

import asyncio
import base64
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "toolkit"))
from driver import Page, Server, SiteHandler, browser_class, keep_failed  # noqa: E402
from picture import WHITE, Failure, Picture, probe_points  # noqa: E402

# Points on the bright strokes of the title and points between its cells,
# the desktop's title tests' own: x, y in the 1024 x 768 picture.
TITLE_POINTS = [(x, y) for x, y, _ in probe_points("title")]
TITLE_STROKES = [(x, y) for x, y, colour in probe_points("title") if colour == WHITE]
# left, top, right, bottom: the smallest box that holds every point
TITLE_BOX = (min(x for x, _ in TITLE_POINTS), min(y for _, y in TITLE_POINTS),
             max(x for x, _ in TITLE_POINTS) + 1, max(y for _, y in TITLE_POINTS) + 1)

SPLASH_WIDTH, SPLASH_HEIGHT = 960, 540
LABEL_TOP, LABEL_HEIGHT = 489, 36
TITLE_COLOUR = (90, 245, 255)
END_COLOUR = TITLE_COLOUR

ENTER = ("Enter", "Enter", 13)
ESCAPE = ("Escape", "Escape", 27)
UP = ("ArrowUp", "ArrowUp", 38)
LETTER_X = ("x", "KeyX", 88)
LETTER_P = ("p", "KeyP", 80)
LETTER_M = ("m", "KeyM", 77)
PAUSE = ("Pause", "Pause", 19)

# The pause notice's "PAUSED": its probe points and their colours.
PAUSED_POINTS = probe_points("paused")
# Blocks of sound already on their way when the game changes its sound: the
# stream's four, the worklet's two, and a few for the frame that acts on the
# key. Two seconds of blocks hold more than one heartbeat of a game in play.
QUEUED_BLOCKS = 10
SPAN_BLOCKS = 90

# Notes each block of sound the page sends its worklet, whether it is loud
# and whether it carries the thrust (noise on every fourth sample only: the
# jumps there stand out of the rest of the signal), and keeps the audio
# contexts the page makes, before any of the page's own scripts run.
SOUND_TAP = """
window.soundTap = { blocks: [], thrust: [], contexts: [] };
(function () {
  function jumps(block, phase) {
    var sum = 0;
    for (var i = phase + 4; i + 1 < block.length; i += 4)
      sum += Math.abs(block[i] - (block[i - 1] + block[i + 1]) / 2);
    return sum;
  }
  var post = MessagePort.prototype.postMessage;
  MessagePort.prototype.postMessage = function (message) {
    if (message instanceof Float32Array) {
      var loud = false;
      for (var i = 0; i < message.length && !loud; i++) loud = message[i] !== 0;
      soundTap.blocks.push(loud);
      soundTap.thrust.push(jumps(message, 0) > 1 && jumps(message, 0) > 4 * jumps(message, 2));
    }
    return post.apply(this, arguments);
  };
  var Context = window.AudioContext;
  window.AudioContext = function (options) {
    var context = new Context(options);
    soundTap.contexts.push(context);
    return context;
  };
})();
"""

# A browser with no sound and a decoder that refuses every picture.
NO_SOUND_NO_PICTURES = """
window.AudioContext = undefined;
window.createImageBitmap = function () { return Promise.reject(new Error('undecodable')); };
"""

# A browser whose sound refuses every step: the context will not resume or
# suspend, and the worklet's node cannot be made.
REFUSING_SOUND = """
AudioContext.prototype.resume = function () { return Promise.reject(new Error('no resume')); };
AudioContext.prototype.suspend = function () { return Promise.reject(new Error('no suspend')); };
window.AudioWorkletNode = function () { throw new Error('no worklet node'); };
"""


# Pictures of the fuzz corpus, each handed to the page's decoder in place of
# the program's own: those it decodes show on the splash, the others leave
# the splash black with its title line.
CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "corpus", "splash-picture")
CORPUS_PICTURES = (("palette4.png", True), ("rgb8-transparent-interlaced.png", True), ("rgba8.png", True),
                   ("rgb8-truncated.png", False), ("rgb8-damaged.png", False))
# Firefox decodes as much of a truncated or damaged picture as it can, and
# the splash shows that.
SHOWS_DAMAGED_PICTURES = {"firefox"}

# The browser's decoder given the bytes of this base64 text, whatever the page
# hands it; decodingDone is set once it has finished, either way.
DECODE_INSTEAD = """
(function () {
  var bytes = Uint8Array.from(atob('%s'), function (c) { return c.charCodeAt(0); });
  var decode = window.createImageBitmap;
  window.createImageBitmap = function (blob, options) {
    var decoding = decode.call(window, new Blob([bytes], { type: 'image/png' }), options);
    decoding.then(function () { window.decodingDone = true; }, function () { window.decodingDone = true; });
    return decoding;
  };
})();
"""


# A scripted Gamepad API in place of the browser's, before any of the page's
# scripts: the test plugs pads in (in the standard layout or another),
# presses their buttons, moves their axes and pulls them out, and the page
# is told of the pads coming and going as a browser tells it.
PAD_SCRIPT = """
window.padScript = (function () {
  var pads = [];
  function announce(type, pad) {
    var event = new Event(type);
    Object.defineProperty(event, 'gamepad', { value: pad });
    window.dispatchEvent(event);
  }
  Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: function () { return pads.slice(); } });
  return {
    plug: function (index, mapping) {
      var buttons = [];
      for (var i = 0; i < 17; i++) buttons.push({ pressed: false, touched: false, value: 0 });
      pads[index] = { index: index, id: 'scripted pad ' + index, mapping: mapping, connected: true, timestamp: 0,
                      buttons: buttons, axes: [0, 0, 0, 0] };
      announce('gamepadconnected', pads[index]);
    },
    press: function (index, button, down) {
      pads[index].buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    },
    move: function (index, axis, value) { pads[index].axes[axis] = value; },
    unplug: function (index) {
      var pad = pads[index];
      pads[index] = null;
      pad.connected = false;
      announce('gamepaddisconnected', pad);
    },
  };
})();
"""


class Stage:
    """The stage of a page, 768 device pixels high and width wide (1024
    unless told), the picture in its middle at one device pixel a pixel, and
    what it shows."""

    def __init__(self, page, width=1024):
        self.page = page
        self.left = (width - 1024) // 2  # the picture's left edge

    async def shot(self, left, top, right, bottom):
        """A box of the picture."""
        return await self.page.screenshot(self.left + left, top, self.left + right, bottom)

    async def splash_shown(self, with_picture):
        """The splash box centred on the stage: the title line in its colour,
        and the picture lit around it (or black without a picture)."""
        left, top = (1024 - SPLASH_WIDTH) // 2, (768 - SPLASH_HEIGHT) // 2
        box = await self.shot(left, top, left + SPLASH_WIDTH, top + SPLASH_HEIGHT)
        label = box.count(20, LABEL_TOP, SPLASH_WIDTH - 20, LABEL_TOP + LABEL_HEIGHT, lambda p: p == TITLE_COLOUR)
        lit = box.lit(0, 0, SPLASH_WIDTH, LABEL_TOP)
        return label > 50 and (lit > 10000 if with_picture else lit == 0)

    async def title_matches(self, reference, ratio=1):
        """Every title point as the lab draws it, white or black; with ratio
        device pixels to a page pixel, as the block of ratio x ratio device
        pixels it becomes."""
        left, top, right, bottom = TITLE_BOX
        shown = await self.shot(left, top, right, bottom)
        if shown.width != (right - left) * ratio:
            return False
        return all(shown.pixel((x - left) * ratio + dx, (y - top) * ratio + dy) == reference.pixel(x, y)
                   for x, y in TITLE_POINTS for dx in range(ratio) for dy in range(ratio))

    async def letterboxed(self, reference, stage, picture, scale):
        """In a stage of stage = (width, height) device pixels, the picture
        fitted at picture = (left, top, right, bottom) by the presentation
        rules: black wherever it does not reach, and every title point, scaled
        by scale, on the device pixel whose centre samples it."""
        width, height = stage
        left, top, right, bottom = picture
        shown = await self.page.screenshot(0, 0, width, height)
        bars = ((0, 0, width, top), (0, bottom, width, height), (0, top, left, bottom), (right, top, width, bottom))
        if any(shown.lit(*bar) for bar in bars):
            return False
        return all(shown.pixel(left + int((x + 0.5) * scale), top + int((y + 0.5) * scale)) == reference.pixel(x, y)
                   for x, y in TITLE_POINTS)

    async def title_gone(self):
        left, top, right, bottom = TITLE_BOX
        shown = await self.shot(left, top, right, bottom)
        return all(shown.pixel(x - left, y - top) != WHITE for x, y in TITLE_STROKES)

    async def ship_lines(self):
        """The ship at the centre as the places of its white lines; None
        while it is hidden (it blinks while it is protected)."""
        shown = await self.shot(492, 364, 532, 404)
        lines = frozenset((x, y) for y in range(40) for x in range(40) if shown.pixel(x, y) == WHITE)
        return lines if len(lines) > 10 else None

    async def lives(self):
        """How many of the three lives icons at the top left show (18 x 26
        each, 24 apart from 43,63), by their pure white lines."""
        shown = await self.shot(43, 63, 43 + 2 * 24 + 18, 63 + 26)
        return sum(any(shown.pixel(24 * icon + x, y) == WHITE for x in range(18) for y in range(26))
                   for icon in range(3))

    async def ship_shown(self):
        shown = await self.shot(492, 364, 532, 404)
        return shown.lit(0, 0, 40, 40) > 0

    async def notice_shown(self):
        """"PAUSED" over the frozen playfield: its strokes white and its gaps
        not. A gap shows whatever the playfield has there, a Gravlith
        frozen under it among them, but never a stroke of the notice."""
        shown = await self.shot(0, 0, 1024, 768)
        return all((shown.pixel(x, y) == WHITE) == (colour == WHITE) for x, y, colour in PAUSED_POINTS)

    async def notice_gone(self):
        return not await self.notice_shown()

    async def moving(self):
        """Whether the picture changes over a few animation frames."""
        first = await self.shot(0, 0, 1024, 768)
        await self.page.animation_frames(10)
        return (await self.shot(0, 0, 1024, 768)).rgb != first.rgb

    async def end_shown(self):
        shown = await self.shot(312, 334, 712, 434)
        return shown.count(0, 0, 400, 100, lambda p: p == END_COLOUR) > 20


async def set_stage(page, width, height):
    """Sizes the page so that its stage, above the lines of keys, is exactly
    width x height page pixels."""
    for _ in range(2):  # the second time with the lines of keys as they wrap at the new width
        keys = await page.evaluate("document.getElementById('keys').getBoundingClientRect().height")
        await page.set_viewport(width, height + round(keys))
    stage = await page.evaluate("[document.getElementById('stage').clientWidth,"
                                " document.getElementById('stage').clientHeight]")
    if stage != [width, height]:
        raise Failure("the stage is %s, not %d x %d" % (stage, width, height))


async def open_game(browser, server, before_load=""):
    """The game's page with its stage at exactly 1024 x 768."""
    page = await browser.open_page(server.url, 1024, 900, before_load)
    await page.wait_for("the page to load", lambda: page.evaluate("document.readyState === 'complete'"))
    await set_stage(page, 1024, 768)
    return page, Stage(page)


async def sound_blocks(page):
    return await page.evaluate("soundTap.blocks.length")


async def check_game(browser, server, reference):
    page, stage = await open_game(browser, server, SOUND_TAP)
    await page.wait_for("the splash", lambda: stage.splash_shown(True))

    # A click closes the splash: a key that came once the splash's time had
    # run out would start a game on the title screen.
    await page.click(512, 384)
    await page.wait_for("the title screen as the lab draws it", lambda: stage.title_matches(reference))
    await page.wait_for("sound blocks on the title screen", lambda: page.evaluate("soundTap.blocks.length >= 8"))
    if await page.evaluate("soundTap.blocks.some(function (loud) { return loud; })"):
        raise Failure("the title screen is not silent")

    await page.press(*ENTER)
    await page.wait_for("the title to go once Enter starts a game", stage.title_gone)
    await page.wait_for("the ship", stage.ship_shown)
    await page.key(*UP, down=True)
    await page.wait_for("the sound of thrust", lambda: page.evaluate(
        "soundTap.thrust.length >= 4 && soundTap.thrust.slice(-4).every(function (thrust) { return thrust; })"))

    await page.hide()
    await page.wait_for("the hidden tab to suspend its sound", lambda: page.evaluate(
        "document.hidden && soundTap.contexts[0].state === 'suspended'"))
    await page.hidden_frames(10)  # a request the worklet sent before it stopped is answered
    before = await sound_blocks(page)
    await page.hidden_frames(30)
    if await sound_blocks(page) != before:
        raise Failure("sound blocks went on while the tab was hidden")
    await page.show()
    await page.wait_for("the sound to come back", lambda: page.evaluate(
        "!document.hidden && soundTap.contexts[0].state === 'running' && soundTap.blocks.length > %d" % before))
    # Up went down before the tab was hidden and has not come up since: the
    # hidden page let it go. Past the blocks computed before the tab was
    # hidden (the worklet's two and the stream's four), the thrust is gone.
    fresh = before + 2 + 4 + 4
    await page.wait_for("sound after the tab came back", lambda: page.evaluate(
        "soundTap.thrust.length >= %d" % (fresh + 16)))
    if await page.evaluate("soundTap.thrust.slice(%d, %d).some(function (thrust) { return thrust; })"
                           % (fresh, fresh + 16)):
        raise Failure("the ship still thrusts: the hidden tab kept the key down")
    await page.key(*UP, down=False)

    await page.press(*ESCAPE)
    await page.wait_for("the end screen", stage.end_shown)
    await page.wait_for("the sound to stop", lambda: page.evaluate("soundTap.contexts[0].state === 'suspended'"))
    await page.press(*LETTER_X)
    await page.wait_for("the splash of a fresh start", lambda: stage.splash_shown(True))
    await page.wait_for("the title screen after the fresh start", lambda: stage.title_matches(reference), 10)


async def loud_blocks(page, first, count):
    """How many of the count blocks of sound from block first on are loud,
    once the page has sent them all."""
    await page.wait_for("%d blocks of sound" % (first + count), lambda: page.evaluate(
        "soundTap.blocks.length >= %d" % (first + count)))
    return await page.evaluate("soundTap.blocks.slice(%d, %d).filter(function (loud) { return loud; }).length"
                               % (first, first + count))


async def expect_sound(page, what):
    if not await loud_blocks(page, await sound_blocks(page), SPAN_BLOCKS):
        raise Failure("no sound %s" % what)


async def expect_silence(page, what):
    loud = await loud_blocks(page, await sound_blocks(page) + QUEUED_BLOCKS, SPAN_BLOCKS)
    if loud:
        raise Failure("%d blocks of sound %s" % (loud, what))


async def check_pause_and_mute(browser, server, reference):
    """P pauses a game in play: "PAUSED" shown, the picture still and the
    sound silent, also while the ship thrusts; P goes on, and the Pause key
    does as P does; the window losing the focus or the tab hidden pauses, and
    coming back does not go on; M silences the sound while the game goes on,
    and M again brings it back."""
    page, stage = await open_game(browser, server, SOUND_TAP)
    await page.wait_for("the splash", lambda: stage.splash_shown(True))
    await page.click(512, 384)
    await page.wait_for("the title screen", lambda: stage.title_matches(reference))
    await page.press(*ENTER)
    await page.wait_for("the ship", stage.ship_shown)
    await expect_sound(page, "in play")

    await page.key(*UP, down=True)
    for key in (LETTER_P, PAUSE):
        await page.press(*key)
        await page.wait_for("the pause notice after %s" % key[0], stage.notice_shown)
        if await stage.moving():
            raise Failure("the picture moved while paused")
        await expect_silence(page, "while paused")
        await page.press(*key)
        await page.wait_for("the notice to go after %s again" % key[0], stage.notice_gone)
        await page.wait_for("the picture to move after the pause", stage.moving)
    await page.key(*UP, down=False)
    await expect_sound(page, "after the pause")

    # The browser's window losing the focus, and the tab hidden behind
    # another, each pause; once back, the game stays paused until P.
    await page.evaluate("window.dispatchEvent(new FocusEvent('blur'))")
    await page.wait_for("the pause notice once the window lost the focus", stage.notice_shown)
    await page.press(*LETTER_P)
    await page.wait_for("the notice to go after P", stage.notice_gone)
    await page.hide()
    await page.wait_for("the tab to be hidden", lambda: page.evaluate("document.hidden"))
    await page.show()
    await page.wait_for("the tab to be shown again", lambda: page.evaluate("!document.hidden"))
    await page.wait_for("the pause notice once the tab is back", stage.notice_shown)
    if await stage.moving():
        raise Failure("the game went on when the tab came back")
    await page.press(*LETTER_P)
    await page.wait_for("the notice to go after P", stage.notice_gone)

    await page.press(*LETTER_M)
    await expect_silence(page, "while muted")
    await page.wait_for("the game to go on while muted", stage.moving)
    await page.press(*LETTER_M)
    await expect_sound(page, "after M again")


# Whether the page keeps the browser's own action for a key from happening.
KEY_ACTION_PREVENTED = """
(function (key, code) {
  var down = new KeyboardEvent('keydown', { key: key, code: code, cancelable: true });
  window.dispatchEvent(down);
  window.dispatchEvent(new KeyboardEvent('keyup', { key: key, code: code, cancelable: true }));
  return down.defaultPrevented;
})(%r, %r)
"""


async def check_key_actions(page):
    """The game's keys do not scroll or act in the browser; others do."""
    for key, code, prevented in ((" ", "Space", True), ("ArrowDown", "ArrowDown", True), ("w", "KeyW", True),
                                 ("F5", "F5", False), ("r", "KeyR", False), ("Tab", "Tab", False)):
        if await page.evaluate(KEY_ACTION_PREVENTED % (key, code)) != prevented:
            raise Failure("the browser's action for %s is %s" % (code, "kept" if prevented else "prevented"))


async def check_bad_environment(browser, server, reference):
    page, stage = await open_game(browser, server, NO_SOUND_NO_PICTURES)
    await page.wait_for("a black splash with its title line", lambda: stage.splash_shown(False))
    await page.click(512, 384)
    await page.wait_for("the silent game's title screen", lambda: stage.title_matches(reference))
    # Stages of other shapes: bars beside the picture at 1:1, and above and
    # below it at 1.25 (1280 / 1024).
    for size, picture, scale in (((1280, 768), (128, 0, 1152, 768), 1), ((1280, 1080), (0, 60, 1280, 1020), 1.25)):
        await set_stage(page, *size)
        await page.wait_for("the title letterboxed in a stage of %d x %d" % size,
                            lambda: stage.letterboxed(reference, size, picture, scale))
    await set_stage(page, 1024, 0)
    await page.wait_for("a canvas without pixels on a stage without height", lambda: page.evaluate(
        "document.getElementById('screen').width === 0 && document.getElementById('screen').height === 0"))
    await set_stage(page, 1024, 768)
    await check_key_actions(page)


async def check_two_device_pixels(browser, server, reference):
    """In a browser of two device pixels a page pixel."""
    page, stage = await open_game(browser, server)
    await page.wait_for("a canvas of the stage's device pixels", lambda: page.evaluate(
        "document.getElementById('screen').width === 2048 && document.getElementById('screen').height === 1536"))
    await page.click(512, 384)
    await page.wait_for("the title at two device pixels a page pixel", lambda: stage.title_matches(reference, 2))


async def check_corpus_pictures(browser, server, _reference):
    for name, decodes in CORPUS_PICTURES:
        with open(os.path.join(CORPUS, name), "rb") as picture:
            encoded = base64.b64encode(picture.read()).decode()
        page, stage = await open_game(browser, server, DECODE_INSTEAD % encoded)
        # Until then the splash is black with its title line whatever the picture.
        await page.wait_for("the decoder to finish with " + name, lambda: page.evaluate("window.decodingDone"))
        await page.animation_frames(2)
        shown = decodes or browser.engine in SHOWS_DAMAGED_PICTURES
        await page.wait_for("the splash %s %s" % ("showing" if shown else "black with its title line for", name),
                            lambda: stage.splash_shown(shown))


async def check_refused_sound(browser, server, reference):
    page, stage = await open_game(browser, server, REFUSING_SOUND)
    await page.wait_for("the title screen with its sound refused", lambda: stage.title_matches(reference))
    await page.press(*ENTER)
    await page.wait_for("a game without sound", stage.ship_shown)
    await page.evaluate("document.dispatchEvent(new Event('visibilitychange'))")


async def check_gesture(browser, server, reference):
    page, stage = await open_game(browser, server, SOUND_TAP)
    await page.wait_for("the title screen once the splash's time is up", lambda: stage.title_matches(reference))
    if await page.evaluate("soundTap.contexts.length") != 0:
        raise Failure("sound was made before any key or click")
    await page.press(*LETTER_X)
    await page.wait_for("sound after the first key", lambda: page.evaluate(
        "soundTap.contexts.length === 1 && soundTap.contexts[0].state === 'running' && soundTap.blocks.length > 0"))


async def check_gamepads(browser, server, reference):
    """The ship is protected for 2.5 s only after its start, which a busy
    machine's screenshots can outlast, and a Gravlith may take it after
    that; so the checks are built so that a lost ship cannot fail them: the
    next ship comes upright at the centre, where the stick still held turns
    it, and a ship the pulled-out pad leaves at rest stays at rest,
    whichever ship it is. The lives icons tell whether the ship seen is
    still the one that stopped."""
    page, stage = await open_game(browser, server, PAD_SCRIPT)
    await page.wait_for("the splash", lambda: stage.splash_shown(True))
    await page.click(512, 384)
    await page.wait_for("the title screen", lambda: stage.title_matches(reference))
    # A pad of another layout holds A and the stick left from now on.
    await page.evaluate("padScript.plug(0, ''); padScript.press(0, 0, true); padScript.move(0, 0, -1)")
    await page.animation_frames(30)
    if await stage.title_gone():
        raise Failure("a pad of another layout started a game")

    # A button held as its pad comes counts only once let go: the pad is
    # seen by a frame before its A goes down.
    await page.evaluate("padScript.plug(1, 'standard')")
    await page.animation_frames(2)
    await page.evaluate("padScript.press(1, 0, true)")
    await page.wait_for("the title to go once the pad's A starts a game", stage.title_gone)
    await page.evaluate("padScript.press(1, 0, false)")
    upright = await page.wait_for("the ship", stage.ship_lines)
    await page.evaluate("padScript.move(1, 0, -1)")

    async def turned():
        lines = await stage.ship_lines()
        return lines is not None and lines != upright
    await page.wait_for("the stick held left to turn the ship", turned)

    async def at_rest():
        first = await page.wait_for("the ship", stage.ship_lines)
        await page.animation_frames(2)
        return first == await page.wait_for("the ship", stage.ship_lines) and first
    lives = await stage.lives()
    await page.evaluate("padScript.unplug(1)")
    stopped = await page.wait_for("the ship to stop turning once the pad is pulled out", at_rest, 5)
    await page.animation_frames(10)
    if await page.wait_for("the ship", stage.ship_lines) != stopped:
        if await stage.lives() == lives:
            raise Failure("the ship turned on after the pad was pulled out")
        await page.wait_for("the next ship at rest after the pad was pulled out", at_rest)


async def message_shown(page):
    """Whether the stage shows a message in place of the game: the game's
    name in the title colour, over black, and no canvas drawn."""
    shown = await page.screenshot(0, 0, 1024, 768)
    return shown.count(0, 0, 1024, 768, lambda p: p == TITLE_COLOUR) > 20


async def check_unable(browser, server, _reference):
    """A message in place of the game in a browser without WebAssembly, or
    without its vector instructions, and (where the driver can switch it
    off) without JavaScript."""
    for what, script in (("WebAssembly is missing", "delete window.WebAssembly;"),
                         ("the vector instructions are missing", "WebAssembly.validate = function () { return false; };")):
        page, _ = await open_game(browser, server, script)
        await page.wait_for("the message that " + what, lambda: message_shown(page))
    if browser.engine == "chromium":
        page = await browser.open_page("about:blank", 1024, 900)
        await page.send("Emulation.setScriptExecutionDisabled", value=True)
        await page.navigate(server.url)
        await page.wait_for("the message that JavaScript is off", lambda: message_shown(page))


class HostileHostHandler(SiteHandler):
    """The site as hardened hosts serve it: the page asked for with
    ?refuse-pads carries a Permissions-Policy that refuses it the game
    controllers, and embedded.html holds the page (with the query it was
    asked for with) in a frame that refuses them."""

    EMBEDDING = (b"<!DOCTYPE html><html><head><link rel=\"icon\" href=\"data:,\"><style>html, body { margin: 0; height: 100%; overflow: hidden; }"
                 b" iframe { display: block; border: 0; width: 100%; height: 100%; }</style></head><body>"
                 b"<iframe allow=\"gamepad 'none'\"></iframe>"
                 b"<script>document.querySelector('iframe').src = './' + location.search;</script></body></html>")

    def end_headers(self):
        if "refuse-pads" in self.path.partition("?")[2].split("&"):
            self.send_header("Permissions-Policy", "gamepad=()")
        super().end_headers()

    def do_GET(self):
        if self.path.partition("?")[0] != "/embedded.html":
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(self.EMBEDDING)))
        self.end_headers()
        self.wfile.write(self.EMBEDDING)


class FramePage(Page):
    """The game's page in the frame of the page shown: evaluated in the
    frame, driven through the page (the frame fills it)."""

    def __init__(self, page):
        self.page = page

    @staticmethod
    async def of(page):
        """The frame of the page, once the page has it and it has begun to
        load the game: the page may still be parsing when open_page returns,
        and then holds no frame yet."""
        await page.wait_for("the frame of the game", lambda: page.evaluate(
            "(function () { var frame = document.querySelector('iframe');"
            " return !!frame && frame.contentWindow.location.href !== 'about:blank'; })()"))
        return FramePage(page)

    def __getattr__(self, name):
        return getattr(self.page, name)

    async def evaluate(self, expression):
        return await self.page.evaluate("document.querySelector('iframe').contentWindow.eval(%s)"
                                        % json.dumps(expression))


# The page's console lines kept in the page instead of written: a service
# the page leaves out says so in one line, which the check reads.
CONSOLE_KEPT = """
window.consoleKept = [];
['log', 'info', 'warn', 'error', 'debug'].forEach(function (level) {
  console[level] = function () { consoleKept.push(Array.prototype.join.call(arguments, ' ')); };
});
"""
# Services that throw, as on hosts that refuse them: the Gamepad API's list
# of pads, the audio worklet's module, the service worker, the resize watch.
REFUSING_PADS = """
Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: function () {
  throw new DOMException('the game controllers are refused', 'SecurityError');
} });
"""
REFUSING_WORKLET = """
AudioWorklet.prototype.addModule = function () { throw new DOMException('the worklet is refused', 'SecurityError'); };
"""
REFUSING_WORKER = """
Object.defineProperty(navigator, 'serviceWorker', { configurable: true, get: function () {
  throw new DOMException('the service worker is refused', 'SecurityError');
} });
"""
REFUSING_RESIZE_WATCH = "window.ResizeObserver = function () { throw new Error('no resize watch'); };"
# A standard pad whose stick's axes are BigInts, plugged in before the game
# starts.
BIGINT_PAD = "padScript.plug(0, 'standard'); padScript.move(0, 0, BigInt(-1)); padScript.move(0, 1, 1n << 64n)"


async def check_refusing_hosts(browser, server, reference):
    """Hosts that refuse the game controllers, services that throw and pads
    that a script makes fail: each time the title comes, Enter starts a
    game, and the page says at most one line about it."""
    hostile = Server(server.folder, HostileHostHandler)
    cases = (("served with the controllers refused", "?refuse-pads", "", False, ""),
             ("in a frame that refuses the controllers", "embedded.html", "", True, ""),
             ("with a getGamepads that throws", "", REFUSING_PADS, False, ""),
             ("with an audio worklet that throws", "", REFUSING_WORKLET, False, ""),
             ("with a service worker that throws", "", REFUSING_WORKER, False, ""),
             ("with a resize watch that throws", "", REFUSING_RESIZE_WATCH, False, ""),
             ("with a pad whose axes are BigInts", "", PAD_SCRIPT, False, BIGINT_PAD))
    try:
        for what, path, script, framed, loaded in cases:
            page = await browser.open_page(hostile.url + path, 1024, 900, CONSOLE_KEPT + script)
            if framed:
                page = await FramePage.of(page)
            await page.wait_for("the page to load " + what, lambda: page.evaluate(
                "document.readyState === 'complete' && !!document.getElementById('stage')"))
            await set_stage(page, 1024, 768)
            stage = Stage(page)
            if loaded:
                await page.evaluate(loaded)
            await page.click(512, 384)
            await page.wait_for("the title screen " + what, lambda: stage.title_matches(reference))
            await page.press(*ENTER)
            await page.wait_for("the title to go once Enter starts a game " + what, stage.title_gone)
            await page.wait_for("the ship " + what, stage.ship_shown)
            lines = await page.evaluate("consoleKept")
            if len(lines) > 1 or any(not line.startswith("Gravliths: ") for line in lines):
                raise Failure("the page %s said %s" % (what, lines))
    finally:
        hostile.close()


# The checks, each group in a browser of its own: autoplay and the device
# pixel ratio are the browser's (WebKit takes its ratio when it starts).
CHECKS = (
    ({"autoplay": True, "ratio": 1}, (check_game, check_bad_environment, check_refused_sound, check_corpus_pictures,
                                        check_gamepads, check_refusing_hosts, check_unable, check_pause_and_mute)),
    ({"autoplay": True, "ratio": 2}, (check_two_device_pixels,)),
    ({"autoplay": False, "ratio": 1}, (check_gesture,)),
)


def lab_reference(lab):
    """The title screen as the lab draws it."""
    with tempfile.TemporaryDirectory() as work:
        png = os.path.join(work, "lab.png")
        subprocess.run([lab, "run", "--seed", "5", "--frames", "120", "--png", png], check=True,
                       stdout=subprocess.DEVNULL)
        return Picture.from_file(png)


async def run_checks(engine, site, lab, groups):
    """Runs each group of checks, (the browser's options, the checks), in a
    browser of the engine's of its own, each check given the browser, the
    server of the site and the title screen as the lab draws it; fails with
    every complaint the pages made."""
    Browser = browser_class(engine)
    reference = lab_reference(lab)
    server = Server(site)
    complaints = []
    try:
        for options, checks in groups:
            browser = await Browser().start(**options)
            try:
                for check in checks:
                    await check(browser, server, reference)
                complaints += await browser.complaints()
            finally:
                await browser.close()
    finally:
        server.close()
    if complaints:
        raise Failure("the page complained:\n  " + "\n  ".join(complaints))


def run_test(name, test):
    """Runs the coroutine test and says in one line how it went; a failed
    test keeps what it saw, and its folder is the last line."""
    try:
        asyncio.run(test)
    except Failure as failure:
        print("%s: %s" % (name, failure), file=sys.stderr)
        kept = keep_failed(re.sub("[^a-z0-9]+", "-", name).strip("-"), failure)
        print("the failed test's files are kept in %s" % kept, file=sys.stderr)
        sys.exit(1)
    print("%s: ok" % name)


if __name__ == "__main__":
    run_test("browser test (%s)" % sys.argv[1], run_checks(*sys.argv[1:4], CHECKS))
