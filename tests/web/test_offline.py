"""The browser program as an installable app that plays offline, in
Chromium: the manifest without errors and the page without installability
errors; a new version of the site shown on the next visit while the service
worker of the old one still runs; once that worker's page is gone the new
worker takes over and leaves only its own version's cache; and with the
server stopped and the network switched off, a reload still starts the game
(the splash, the title, Enter starting a game); not one complaint from the
page.

usage: test_offline.py SITE_FOLDER GRAVLITHS_LAB"""

import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "toolkit"))
from picture import Failure  # noqa: E402
from test_browser import ENTER, Stage, open_game, run_checks, run_test, set_stage  # noqa: E402

NEW_VERSION = "99.0.0"


def version_of(site):
    with open(os.path.join(site, "ServiceWorker.js")) as worker:
        return re.search(r"'gravliths-([^']+)'", worker.read()).group(1)


def make_new_version(site, old, new):
    """The site's service worker and page as a later version gives them."""
    for name in ("ServiceWorker.js", "index.html"):
        path = os.path.join(site, name)
        with open(path) as text:
            changed = text.read().replace(old, new)
        with open(path, "w") as text:
            text.write(changed)


async def title(page):
    return await page.evaluate("document.title")


async def caches(page):
    return await page.evaluate("caches.keys()")


async def worker_waiting(page):
    return await page.evaluate("navigator.serviceWorker.getRegistration().then(function (registration) {"
                               " return !!(registration && registration.waiting); })")


async def check_offline(browser, server, reference):
    site = server.folder
    old = version_of(site)
    page, _ = await open_game(browser, server)
    manifest = await page.send("Page.getAppManifest")
    if manifest.get("errors") or not manifest.get("data"):
        raise Failure("the manifest: %s" % (manifest.get("errors") or "none found"))
    await page.evaluate("navigator.serviceWorker.ready.then(function () { return true; })")
    errors = (await page.send("Page.getInstallabilityErrors"))["installabilityErrors"]
    if errors:
        raise Failure("the page cannot be installed: %s" % errors)

    # The next visit, online, shows the new version at once; its worker
    # waits while the old one still has a page.
    make_new_version(site, old, NEW_VERSION)
    page, _ = await open_game(browser, server)
    if NEW_VERSION not in await title(page):
        raise Failure("the next visit shows %r, not version %s" % (await title(page), NEW_VERSION))
    await page.wait_for("the new version's worker to be installed", lambda: worker_waiting(page))
    server.close()

    # Offline, in a tab of its own: the new worker has taken over from the
    # old one, removed the old version's cache and answers from its own.
    page = await browser.open_page("about:blank", 1024, 900)
    await page.send("Network.enable")
    await page.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                    uploadThroughput=-1)
    await page.navigate(server.url)
    await page.wait_for("the page to load offline", lambda: page.evaluate("document.readyState === 'complete'"))
    if NEW_VERSION not in await title(page):
        raise Failure("offline, the page shows %r, not version %s" % (await title(page), NEW_VERSION))

    async def only_new_cache():
        return await caches(page) == ["gravliths-" + NEW_VERSION]
    await page.wait_for("only the new version's cache", only_new_cache)

    # A reload, still offline, starts the game.
    await page.send("Page.reload")
    await page.wait_for("the page to load again", lambda: page.evaluate("document.readyState === 'complete'"))
    await set_stage(page, 1024, 768)
    stage = Stage(page)
    await page.wait_for("the splash offline", lambda: stage.splash_shown(True))
    await page.click(512, 384)
    await page.wait_for("the title screen offline", lambda: stage.title_matches(reference))
    await page.press(*ENTER)
    await page.wait_for("the title to go once Enter starts a game offline", stage.title_gone)
    await page.wait_for("the ship offline", stage.ship_shown)


async def main(site, lab):
    """On a copy of the site, which the check changes."""
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "site")
        shutil.copytree(site, copy)
        await run_checks("chromium", copy, lab, (({}, (check_offline,)),))


if __name__ == "__main__":
    run_test("offline test", main(*sys.argv[1:3]))
