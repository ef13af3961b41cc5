"""The browser program played by touch in Chromium with a touch screen
emulated, on a stage wide enough for the buttons to lie in the margins: in a
browser that wants a gesture before sound, a tap is one; the buttons drawn
before any key, a tap closing the splash and one starting a game, one finger
turning while another fires (the ship turns, a shot flies), the fingers
taken away by the browser (a touchcancel), the game paused
by the window losing the focus or the tab hidden and a tap continuing it,
and the buttons gone once a key is pressed; the page's layout on the
viewports of phones, a tablet and desktops, in fullscreen and not; not one
complaint from the page.

usage: test_touch.py SITE_FOLDER GRAVLITHS_LAB"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "toolkit"))
from picture import Failure  # noqa: E402
from test_browser import LETTER_X, SOUND_TAP, Stage, run_checks, run_test, set_stage  # noqa: E402

STAGE_WIDTH, STAGE_HEIGHT = 1600, 768
# The buttons' centres on that stage, by the layout of TouchControls: the
# margins are 288 wide, so a button is a sixth of 768 (128) and the gap 16.
SIZE, GAP = 128, 16
ROW = STAGE_HEIGHT - GAP - SIZE // 2
TURN_LEFT = (GAP + SIZE // 2, ROW)
FIRE = (STAGE_WIDTH - GAP - SIZE // 2, ROW)
PLAYFIELD = (STAGE_WIDTH // 2, STAGE_HEIGHT // 2)
PAGE_CONTROLS_BOTTOM = 96  # the page's help and fullscreen controls at the top right, above the buttons
MARGINS = ((0, 0, 288, STAGE_HEIGHT), (STAGE_WIDTH - 288, PAGE_CONTROLS_BOTTOM, STAGE_WIDTH, STAGE_HEIGHT))

SHOT_COLOUR = (60, 130, 180)  # the discs of a shot
SHIP_BOX = (472, 344, 552, 424)  # round the ship at the playfield's centre


class Fingers:
    """The fingers on the emulated touch screen, by id."""

    def __init__(self, page):
        self.page = page
        self.down = {}

    async def press(self, finger, point):
        self.down[finger] = {"x": point[0], "y": point[1], "id": finger}
        await self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=list(self.down.values()))

    async def lift(self, finger):
        point = self.down.pop(finger)
        await self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[point])

    async def cancel(self):
        """Every finger taken away by the browser, as when a gesture of its
        own begins: the event cannot be cancelled."""
        await self.page.send("Input.dispatchTouchEvent", type="touchCancel", touchPoints=[])
        self.down = {}

    async def tap(self, finger, point):
        """Down for two animation frames, as the game polls what is held."""
        await self.press(finger, point)
        await self.page.animation_frames(2)
        await self.lift(finger)


async def margins_lit(page):
    """How many pixels of each margin are lit."""
    shown = await page.screenshot(0, 0, STAGE_WIDTH, STAGE_HEIGHT)
    return [shown.lit(*margin) for margin in MARGINS]


def shows_colour(picture, colour):
    """Whether some pixel of the picture has exactly this colour."""
    wanted, at = bytes(colour), -1
    while True:
        at = picture.rgb.find(wanted, at + 1)
        if at < 0 or at % 3 == 0:
            return at >= 0


async def open_touch_game(browser, server, before_load=""):
    """The game's page on the emulated touch screen, its stage of
    STAGE_WIDTH x STAGE_HEIGHT."""
    page = await browser.open_page("about:blank", STAGE_WIDTH, 900, before_load)
    await page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    await page.navigate(server.url)
    await page.wait_for("the page to load", lambda: page.evaluate("document.readyState === 'complete'"))
    await set_stage(page, STAGE_WIDTH, STAGE_HEIGHT)
    return page, Stage(page, STAGE_WIDTH), Fingers(page)


async def check_touch_sound(browser, server, reference):
    """The sound the game asked for before any gesture comes with the first
    tap, on a button that does nothing on the title screen."""
    page, stage, fingers = await open_touch_game(browser, server, SOUND_TAP)
    await page.wait_for("the title screen once the splash's time is up", lambda: stage.title_matches(reference))
    if await page.evaluate("soundTap.contexts.length") != 0:
        raise Failure("sound was made before any touch")
    await fingers.tap(1, TURN_LEFT)
    await page.wait_for("sound after the first tap", lambda: page.evaluate(
        "soundTap.contexts.length === 1 && soundTap.contexts[0].state === 'running' && soundTap.blocks.length > 0"))


async def check_touch(browser, server, reference):
    page, stage, fingers = await open_touch_game(browser, server)

    # A tap on a button closes the splash; one beside them would also start
    # a game if it came once the splash's time had run out.
    await page.wait_for("the splash", lambda: stage.splash_shown(True))
    await fingers.tap(1, TURN_LEFT)
    await page.wait_for("the title screen once a tap closed the splash", lambda: stage.title_matches(reference))

    async def buttons_shown():
        return all(await margins_lit(page))
    await page.wait_for("the buttons in both margins", buttons_shown)

    await fingers.tap(1, PLAYFIELD)
    await page.wait_for("the title to go once a tap starts a game", stage.title_gone)
    await page.wait_for("the ship", stage.ship_shown)
    ship_before = await stage.shot(*SHIP_BOX)

    # One finger holds turn left while another taps fire, once a look; the
    # ship goes on turning after those taps. A ship a Gravlith takes cannot
    # fail these checks: its pieces and the next ship, which the finger
    # still held turns, differ from the picture before as well.
    async def ship_turned_from(before):
        return (await stage.shot(*SHIP_BOX)).rgb != before.rgb
    await fingers.press(1, TURN_LEFT)
    await page.wait_for("the ship to turn", lambda: ship_turned_from(ship_before))

    async def a_shot_flies():
        await fingers.tap(2, FIRE)
        return shows_colour(await stage.shot(0, 0, 1024, 768), SHOT_COLOUR)
    await page.wait_for("a shot fired while turning", a_shot_flies)
    ship_after_shot = await stage.shot(*SHIP_BOX)
    await page.wait_for("the ship to go on turning", lambda: ship_turned_from(ship_after_shot))
    await fingers.cancel()

    # The window losing the focus, or the tab hidden as when the player
    # switches apps, pauses; a tap beside the buttons continues.
    async def blur():
        await page.evaluate("window.dispatchEvent(new FocusEvent('blur'))")

    async def hide_and_show():
        await page.hide()
        await page.wait_for("the tab to be hidden", lambda: page.evaluate("document.hidden"))
        await page.show()
        await page.wait_for("the tab to be shown again", lambda: page.evaluate("!document.hidden"))
    for what, pause in (("the window lost the focus", blur), ("the tab came back", hide_and_show)):
        await pause()
        await page.wait_for("the pause notice once %s" % what, stage.notice_shown)
        if await stage.moving():
            raise Failure("the game went on before a tap once %s" % what)
        await fingers.tap(1, PLAYFIELD)
        await page.wait_for("the notice to go after a tap once %s" % what, stage.notice_gone)
        await page.wait_for("the game to go on after the tap once %s" % what, stage.moving)

    async def buttons_gone():
        return not any(await margins_lit(page))
    await page.press(*LETTER_X)
    await page.wait_for("the buttons to go once a key is pressed", buttons_gone)


# Viewports of phones held either way and of a tablet, with a touch screen,
# and of desktops without: width, height, touch.
VIEWPORTS = ((915, 412, True), (412, 915, True), (1366, 1024, True), (1024, 768, False), (1920, 1080, False))

# The layout as the page has it, once it has loaded: the stage's box, the
# canvas's pixels, and whether the list of keys, the help control and the
# fullscreen button show.
LAYOUT = """
(function () {
  function shown(id) { return document.getElementById(id).getClientRects().length > 0; }
  if (document.readyState !== 'complete' || !document.getElementById('stage')) return null;  // still loading
  var stage = document.getElementById('stage').getBoundingClientRect();
  var canvas = document.getElementById('screen');
  return { stage: [stage.left, stage.top, stage.width, stage.height], canvas: [canvas.width, canvas.height],
           keys: shown('keys'), keysHeight: document.getElementById('keys').getBoundingClientRect().height,
           help: shown('help'), fullscreen: shown('fullscreen'),
           inFullscreen: document.fullscreenElement === document.getElementById('stage') };
})()
"""


async def layout(page):
    return await page.evaluate(LAYOUT)


def expect_layout(what, found, width, height, whole):
    """On the whole viewport, the keys folded behind the help control; or
    the keys below the stage and no help control."""
    stage = [0, 0, width, height] if whole else [0, 0, width, height - found["keysHeight"]]
    wanted = {"stage": stage, "canvas": stage[2:], "keys": not whole, "help": whole}
    got = {name: found[name] for name in wanted}
    if got != wanted:
        raise Failure("%s: the layout is %s, not %s" % (what, got, wanted))


async def open_viewport(browser, server, width, height, touch, what, before_load=""):
    """The game's page on a viewport of width x height, mobile with a touch
    screen or not; the page and its layout once the canvas has the stage's
    size."""
    page = await browser.open_page("about:blank", width, height, before_load)
    await page.send("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
    await page.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                    mobile=touch)
    await page.navigate(server.url)

    async def drawn():
        found = await layout(page)
        return found and found["canvas"] == found["stage"][2:] and found
    return page, await page.wait_for("a canvas the size of the stage at " + what, drawn)


# A browser that cannot show the page fullscreen, as in a frame that does
# not allow it.
NO_FULLSCREEN = """
['fullscreenEnabled', 'webkitFullscreenEnabled'].forEach(function (name) {
  Object.defineProperty(Document.prototype, name, { get: function () { return false; } });
});
"""


async def check_layout(browser, server, _reference):
    """The stage on the whole viewport of a touch screen, with a fullscreen
    button, which shows the stage alone on the whole screen and goes until
    fullscreen ends, and the keys behind the help control, which a tap opens
    and another tap closes; no fullscreen button where the page cannot be
    shown fullscreen; on a desktop the keys below the stage, and the stage
    alone in fullscreen."""
    for width, height, touch in VIEWPORTS:
        what = "%d x %d %s" % (width, height, "with touch" if touch else "without")
        page, found = await open_viewport(browser, server, width, height, touch, what)
        expect_layout(what, found, width, height, touch)
        if found["fullscreen"] != touch:
            raise Failure("%s: the fullscreen button is %s" % (what, "shown" if found["fullscreen"] else "missing"))
        if touch:
            fingers = Fingers(page)
            await fingers.tap(1, (width - 26, 26))
            await page.wait_for("the keys over the stage after a tap on help at " + what, lambda: page.evaluate(
                "document.getElementById('keys').getClientRects().length > 0"))
            expect_layout(what + " with the keys shown", dict(await layout(page), keys=False), width, height, True)
            await fingers.tap(1, (width // 2, 60))
            await page.wait_for("the keys to fold after a tap on them at " + what, lambda: page.evaluate(
                "document.getElementById('keys').getClientRects().length === 0"))
            await fingers.tap(1, (width - 26, 70))
        else:
            await page.send("Runtime.evaluate", expression="document.getElementById('stage').requestFullscreen()",
                            userGesture=True, awaitPromise=True)

        async def stage_fullscreen():
            found = await layout(page)
            return found["inFullscreen"] and found["stage"] == [0, 0, width, height] and found["canvas"] == [
                width, height] and not found["fullscreen"]
        await page.wait_for("the stage alone on the whole screen, the fullscreen button gone, at " + what,
                            stage_fullscreen)
        await page.evaluate("document.exitFullscreen().then(function () { return true; })")
        if touch:
            await page.wait_for("the fullscreen button back after fullscreen at " + what,
                                lambda: page.evaluate("!document.getElementById('fullscreen').hidden"))

    what = "915 x 412 with touch, without fullscreen"
    _, found = await open_viewport(browser, server, 915, 412, True, what, NO_FULLSCREEN)
    expect_layout(what, found, 915, 412, True)
    if found["fullscreen"]:
        raise Failure("%s: the fullscreen button is shown" % what)


if __name__ == "__main__":
    # A browser without autoplay, whose pages make sound only after a gesture.
    checks = (({"autoplay": False}, (check_touch_sound, check_touch, check_layout)),)
    run_test("touch test", run_checks("chromium", *sys.argv[1:3], checks))
