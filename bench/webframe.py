#!/usr/bin/python3
"""The cost of one frame of the browser program in each browser engine
(Chromium, Firefox, WebKit, or those named): the time each animation frame
spends in the program's step (update, render and presentation to the
canvas), on the title screen and in play with the thrust held, in a stage
of 1024 x 768 and of 1920 x 1080 device pixels.

usage: bench/webframe.py [SITE_FOLDER] [FRAMES] [ENGINE...]"""

import asyncio
import os
import sys

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests")
sys.path[:0] = [os.path.join(TESTS, "web"), os.path.join(TESTS, "toolkit")]
from driver import ENGINES, Server, browser_class  # noqa: E402
from test_browser import set_stage  # noqa: E402

# Times every step of emscripten's main loop, before any page script runs.
STEP_TIMER = """
window.stepTimes = [];
window.Module = {
  preMainLoop: function () { stepTimes.started = performance.now(); },
  postMainLoop: function () { stepTimes.push(performance.now() - stepTimes.started); },
};
"""

KEYS = {"Enter": ("Enter", "Enter", 13), "Up": ("ArrowUp", "ArrowUp", 38)}


async def measure(page, frames):
    await page.evaluate("stepTimes.length = 0")
    await page.wait_for("%d frames" % frames, lambda: page.evaluate("stepTimes.length >= %d" % frames), 120, 0.5)
    times = sorted(await page.evaluate("stepTimes.slice()"))
    return sum(times) / len(times), times[len(times) // 2], times[int(len(times) * 0.95)]


async def main(site, frames, engines):
    server = Server(site)
    try:
        for engine in engines:
            browser = await browser_class(engine)().start()
            try:
                for width, height in ((1024, 768), (1920, 1080)):
                    page = await browser.open_page(server.url, width, height, STEP_TIMER)
                    await page.wait_for("the page", lambda: page.evaluate("document.readyState === 'complete'"))
                    await set_stage(page, width, height)
                    await page.press(*KEYS["Enter"])  # the splash
                    await page.animation_frames(30)
                    title = await measure(page, frames)
                    await page.press(*KEYS["Enter"])  # a game
                    await page.key(*KEYS["Up"], down=True)
                    play = await measure(page, frames)
                    await page.key(*KEYS["Up"], down=False)
                    for what, (mean, median, p95) in (("title", title), ("play", play)):
                        print("webframe %s %dx%d %s: mean %.2f ms, median %.2f ms, 95%% %.2f ms per frame" %
                              (engine, width, height, what, mean, median, p95))
            finally:
                await browser.close()
    finally:
        server.close()


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "web")
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    asyncio.run(main(site, frames, sys.argv[3:] or list(ENGINES)))
