#!/usr/bin/python3
"""The cost of one frame of the browser program in each browser engine
(Chromium, Firefox, WebKit, or those named): the time each animation frame
spends in the program's step (update, render and presentation to the
canvas), on the title screen and in play with the thrust held, in a stage
of 1024 x 768 and of 1920 x 1080 device pixels: mean, median and 95th
percentile. The site is served cross-origin isolated, which gives the page
its fine clock (a few microseconds instead of 0.1 to 1 ms). Several site
folders, separated by commas, are measured one after the other in each
engine and stage, side by side in one run.

usage: bench/webframe.py [SITE_FOLDER[,SITE_FOLDER...]] [FRAMES] [ENGINE...]"""

import asyncio
import os
import sys

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests")
sys.path[:0] = [os.path.join(TESTS, "web"), os.path.join(TESTS, "toolkit")]
from driver import ENGINES, Server, SiteHandler, browser_class  # noqa: E402
from test_browser import set_stage  # noqa: E402

# Times every step of emscripten's main loop, before any page script runs.
STEP_TIMER = """
window.stepTimes = [];
window.Module = {
  preMainLoop: function () { stepTimes.started = performance.now(); },
  postMainLoop: function () { stepTimes.push(performance.now() - stepTimes.started); },
};
"""



class IsolatedSiteHandler(SiteHandler):
    """The site with the headers that isolate it from other origins."""

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


KEYS = {"Enter": ("Enter", "Enter", 13), "Up": ("ArrowUp", "ArrowUp", 38)}


async def measure(page, frames):
    await page.evaluate("stepTimes.length = 0")
    await page.wait_for("%d frames" % frames, lambda: page.evaluate("stepTimes.length >= %d" % frames), 120, 0.5)
    times = sorted(await page.evaluate("stepTimes.slice()"))
    return sum(times) / len(times), times[len(times) // 2], times[int(len(times) * 0.95)]


async def measure_site(browser, url, width, height, frames):
    """The title's and the play's figures of the site at url in one stage."""
    page = await browser.open_page(url, width, height, STEP_TIMER)
    await page.wait_for("the page", lambda: page.evaluate("document.readyState === 'complete'"))
    if not await page.evaluate("window.crossOriginIsolated === true"):
        raise RuntimeError("webframe: the page is not cross-origin isolated, its clock is coarse")
    await set_stage(page, width, height)
    await page.press(*KEYS["Enter"])  # the splash
    await page.animation_frames(30)
    title = await measure(page, frames)
    await page.press(*KEYS["Enter"])  # a game
    await page.key(*KEYS["Up"], down=True)
    play = await measure(page, frames)
    await page.key(*KEYS["Up"], down=False)
    return title, play


async def main(sites, frames, engines):
    servers = [Server(site, IsolatedSiteHandler) for site in sites]
    try:
        for engine in engines:
            browser = await browser_class(engine)().start()
            try:
                for width, height in ((1024, 768), (1920, 1080)):
                    for site, server in zip(sites, servers):
                        title, play = await measure_site(browser, server.url, width, height, frames)
                        label = " " + os.path.basename(os.path.normpath(site)) if len(sites) > 1 else ""
                        for what, (mean, median, p95) in (("title", title), ("play", play)):
                            print("webframe%s %s %dx%d %s: mean %.3f ms, median %.3f ms, 95%% %.3f ms per frame" %
                                  (label, engine, width, height, what, mean, median, p95), flush=True)
            finally:
                await browser.close()
    finally:
        for server in servers:
            server.close()

if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    sites = sys.argv[1].split(",") if len(sys.argv) > 1 else [os.path.join(root, "build", "web")]
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    asyncio.run(main(sites, frames, sys.argv[3:] or list(ENGINES)))
