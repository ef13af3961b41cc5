"""The browser program in headless Chromium: the splash, the title screen pixel
for pixel as the lab draws it (also at two device pixels a page pixel, and
letterboxed between black bars in stages of other shapes, at 1:1 and scaled),
Enter starting a game, sound while thrusting, silence while the tab is hidden,
the end screen after Esc and a fresh start after it, keys let go with a hidden
tab, the browser kept from acting on the game's keys (but not on others), the
splash black and the game silent when the browser can neither decode the
picture nor make sound, sound from the first key in a browser that wants a
gesture for it, and not one complaint from the page throughout.

usage: test_browser.py SITE_FOLDER GRAVLITHS_LAB"""

import asyncio
import os
import subprocess
import sys
import tempfile

from devtools import Browser, Failure, Picture, Server

# Points on the bright strokes of the title and points between its cells,
# as in the desktop's title test: x, y in the 1024 x 768 picture.
TITLE_POINTS = [(332, 220), (317, 235), (375, 220), (419, 250), (506, 280), (550, 250), (593, 220), (637, 250),
                (680, 280), (347, 235), (353, 235), (440, 260), (419, 200)]
TITLE_BOX = (300, 190, 700, 300)  # left, top, right, bottom: holds every point

SPLASH_WIDTH, SPLASH_HEIGHT = 960, 540
LABEL_TOP, LABEL_HEIGHT = 489, 36
TITLE_COLOUR = (90, 245, 255)
END_COLOUR = TITLE_COLOUR

ENTER = ("Enter", "Enter", 13)
ESCAPE = ("Escape", "Escape", 27)
UP = ("ArrowUp", "ArrowUp", 38)
LETTER_X = ("x", "KeyX", 88)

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


def is_black(rgb):
    return rgb == (0, 0, 0)


class Stage:
    """The stage of a page at 1024 x 768 device pixels, and what it shows."""

    def __init__(self, page):
        self.page = page

    async def shot(self, left, top, right, bottom):
        return await self.page.screenshot(left, top, right, bottom)

    async def splash_shown(self, with_picture):
        """The splash box centred on the stage: the title line in its colour,
        and the picture lit around it (or black without a picture)."""
        left, top = (1024 - SPLASH_WIDTH) // 2, (768 - SPLASH_HEIGHT) // 2
        box = await self.shot(left, top, left + SPLASH_WIDTH, top + SPLASH_HEIGHT)
        label = box.count(20, LABEL_TOP, SPLASH_WIDTH - 20, LABEL_TOP + LABEL_HEIGHT, lambda p: p == TITLE_COLOUR)
        lit = box.count(0, 0, SPLASH_WIDTH, LABEL_TOP, lambda p: not is_black(p))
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
        shown = await self.shot(0, 0, width, height)
        bars = ((0, 0, width, top), (0, bottom, width, height), (0, top, left, bottom), (right, top, width, bottom))
        if any(shown.count(*bar, lambda p: not is_black(p)) for bar in bars):
            return False
        return all(shown.pixel(left + int((x + 0.5) * scale), top + int((y + 0.5) * scale)) == reference.pixel(x, y)
                   for x, y in TITLE_POINTS)

    async def title_gone(self):
        left, top, right, bottom = TITLE_BOX
        shown = await self.shot(left, top, right, bottom)
        return all(shown.pixel(x - left, y - top) != (255, 255, 255) for x, y in TITLE_POINTS[:9])

    async def ship_shown(self):
        shown = await self.shot(492, 364, 532, 404)
        return shown.count(0, 0, 40, 40, lambda p: not is_black(p)) > 0

    async def end_shown(self):
        shown = await self.shot(312, 334, 712, 434)
        return shown.count(0, 0, 400, 100, lambda p: p == END_COLOUR) > 20


async def set_stage(page, width, height, ratio=1):
    """Sizes the page so that its stage, above the lines of keys, is exactly
    width x height page pixels of ratio device pixels each."""
    for _ in range(2):  # the second time with the lines of keys as they wrap at the new width
        keys = await page.evaluate("document.getElementById('keys').getBoundingClientRect().height")
        await page.send("Emulation.setDeviceMetricsOverride", width=width, height=height + round(keys),
                        deviceScaleFactor=ratio, mobile=False)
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

    await page.press(*ENTER)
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

    # A tab whose focus is emulated counts as shown: the emulation ends while
    # another tab hides this one.
    await page.send("Emulation.setFocusEmulationEnabled", enabled=False)
    other = await browser.open_page("about:blank", 640, 480)
    await browser.send("Target.activateTarget", targetId=other.target)
    await page.wait_for("the hidden tab to suspend its sound", lambda: page.evaluate(
        "document.hidden && soundTap.contexts[0].state === 'suspended'"))
    await other.animation_frames(10)  # a request the worklet sent before it stopped is answered
    before = await sound_blocks(page)
    await other.animation_frames(30)
    if await sound_blocks(page) != before:
        raise Failure("sound blocks went on while the tab was hidden")
    await browser.send("Target.activateTarget", targetId=page.target)
    await page.send("Emulation.setFocusEmulationEnabled", enabled=True)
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
    return page.complaints + other.complaints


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
    await set_stage(page, 1024, 768, 2)
    await page.wait_for("a canvas of the stage's device pixels", lambda: page.evaluate(
        "document.getElementById('screen').width === 2048 && document.getElementById('screen').height === 1536"))
    await page.wait_for("the title at two device pixels a page pixel", lambda: stage.title_matches(reference, 2))
    # Stages of other shapes: bars beside the picture at 1:1, and above and
    # below it at 1.25 (1280 / 1024).
    for size, picture, scale in (((1280, 768), (128, 0, 1152, 768), 1), ((1280, 1080), (0, 60, 1280, 1020), 1.25)):
        await set_stage(page, *size)
        await page.wait_for("the title letterboxed in a stage of %d x %d" % size,
                            lambda: stage.letterboxed(reference, size, picture, scale))
    await check_key_actions(page)
    return page.complaints


async def check_gesture(browser, server, reference):
    page, stage = await open_game(browser, server, SOUND_TAP)
    await page.wait_for("the title screen once the splash's time is up", lambda: stage.title_matches(reference))
    if await page.evaluate("soundTap.contexts.length") != 0:
        raise Failure("sound was made before any key or click")
    await page.press(*LETTER_X)
    await page.wait_for("sound after the first key", lambda: page.evaluate(
        "soundTap.contexts.length === 1 && soundTap.contexts[0].state === 'running' && soundTap.blocks.length > 0"))
    return page.complaints


async def main(site, lab):
    with tempfile.TemporaryDirectory() as work:
        png = os.path.join(work, "lab.png")
        subprocess.run([lab, "run", "--seed", "5", "--frames", "120", "--png", png], check=True,
                       stdout=subprocess.DEVNULL)
        reference = Picture.from_file(png)
        server = Server(site)
        try:
            browser = await Browser().start()
            try:
                complaints = await check_game(browser, server, reference)
                complaints += await check_bad_environment(browser, server, reference)
            finally:
                await browser.close()
            browser = await Browser().start(autoplay=False)
            try:
                complaints += await check_gesture(browser, server, reference)
            finally:
                await browser.close()
        finally:
            server.close()
        if complaints:
            raise Failure("the page complained:\n  " + "\n  ".join(complaints))


if __name__ == "__main__":
    try:
        asyncio.run(main(*sys.argv[1:3]))
    except Failure as failure:
        print("browser test: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("browser test: ok")
