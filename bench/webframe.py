#!/usr/bin/python3
"""The cost of one frame of the browser program in headless Chromium: the
time each animation frame spends in the program's step (update, render and
presentation to the canvas), on the title screen and in play with the
thrust held, in a stage of 1024 x 768 and of 1920 x 1080 device pixels.

usage: bench/webframe.py [SITE_FOLDER] [FRAMES]"""

import asyncio
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from devtools import Browser, Server  # noqa: E402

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
    await page.animation_frames(frames)
    times = sorted(await page.evaluate("stepTimes.slice()"))
    return sum(times) / len(times), times[len(times) // 2], times[int(len(times) * 0.95)]


async def main(site, frames):
    server = Server(site)
    browser = await Browser().start()
    try:
        for width, height in ((1024, 768), (1920, 1080)):
            page = await browser.open_page(server.url, width, height, STEP_TIMER)
            await page.wait_for("the page", lambda: page.evaluate("document.readyState === 'complete'"))
            await page.press(*KEYS["Enter"])  # the splash
            await page.animation_frames(30)
            title = await measure(page, frames)
            await page.press(*KEYS["Enter"])  # a game
            await page.key(*KEYS["Up"], down=True)
            play = await measure(page, frames)
            for what, (mean, median, p95) in (("title", title), ("play", play)):
                print("webframe %dx%d %s: mean %.2f ms, median %.2f ms, 95%% %.2f ms per frame" %
                      (width, height, what, mean, median, p95))
            await browser.send("Target.closeTarget", targetId=page.target)
    finally:
        await browser.close()
        server.close()


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "web")
    asyncio.run(main(site, int(sys.argv[2]) if len(sys.argv) > 2 else 300))
