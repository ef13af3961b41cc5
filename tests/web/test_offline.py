"""The browser program as an app that plays offline and updates, in one
browser engine, on a copy of the site served as it changes: version one
wholly cached; the site changed to a new version, which the next load shows,
and once the new version is wholly cached its worker in charge and only its
cache left; a site file the server answers with an HTTP error (404) taken
from the cache; with no server, the new version still loaded, and the game
starting (the splash, the title, Enter); every icon of its size, and a
maskable and a home screen icon, opaque. In Chromium also the manifest
without errors and the page without installability errors. Not one
complaint from the page.

usage: test_offline.py ENGINE SITE_FOLDER GRAVLITHS_LAB"""

import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "toolkit"))
from picture import Failure  # noqa: E402
from test_browser import ENTER, Stage, run_checks, run_test, set_stage  # noqa: E402

NEW_VERSION = "99.0.0"
# The caches the page sees, and the version of the worker in charge of it.
CACHES = """
caches.keys().then(function (names) {
  var worker = navigator.serviceWorker.controller;
  return { names: names, worker: worker ? worker.scriptURL : null };
})
"""


# Every icon the manifest and the page's links name, loaded: whether it has
# the size they give, and for those a platform cuts to its own shape (the
# maskable one, the home screen's), whether its corners are opaque.
ICONS = """
fetch('manifest.webmanifest').then(function (answer) { return answer.json(); }).then(function (manifest) {
  var icons = manifest.icons.map(function (icon) { return { src: icon.src, sizes: icon.sizes, kind: icon.purpose || 'any' }; });
  document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]').forEach(function (link) {
    icons.push({ src: link.getAttribute('href'), sizes: link.getAttribute('sizes'), kind: link.rel });
  });
  return Promise.all(icons.map(function (icon) {
    return new Promise(function (done) {
      var picture = new Image();
      picture.onload = function () {
        var canvas = document.createElement('canvas');
        canvas.width = picture.naturalWidth;
        canvas.height = picture.naturalHeight;
        var drawing = canvas.getContext('2d');
        drawing.drawImage(picture, 0, 0);
        done({ src: icon.src, kind: icon.kind, sized: canvas.width + 'x' + canvas.height === icon.sizes,
               opaque: drawing.getImageData(0, 0, 1, 1).data[3] === 255 });
      };
      picture.onerror = function () { done({ src: icon.src, kind: icon.kind, sized: false }); };
      picture.src = icon.src;
    });
  }));
})
"""
CUT_TO_SHAPE = ("maskable", "apple-touch-icon")


async def check_icons(page):
    icons = await page.evaluate(ICONS)
    kinds = {icon["kind"] for icon in icons}
    if not all(kind in kinds for kind in CUT_TO_SHAPE):
        raise Failure("the icons are %s, without one of %s" % (sorted(kinds), CUT_TO_SHAPE))
    wrong = [icon for icon in icons if not icon["sized"] or icon["kind"] in CUT_TO_SHAPE and not icon["opaque"]]
    if wrong:
        raise Failure("icons not of their size, or cut to a shape and not opaque: %s" % wrong)


def version_of(site):
    with open(os.path.join(site, "ServiceWorker.js")) as worker:
        return re.search(r"CacheName = Prefix \+ '([^']+)'", worker.read()).group(1)


def make_new_version(site, old, new):
    """The site's service worker and page as a later version gives them."""
    for name in ("ServiceWorker.js", "index.html"):
        path = os.path.join(site, name)
        with open(path) as text:
            changed = text.read().replace(old, new)
        with open(path, "w") as text:
            text.write(changed)


async def check_installable(page):
    """Chromium's view of the app: its manifest and its installability."""
    manifest = await page.send("Page.getAppManifest")
    if manifest.get("errors") or not manifest.get("data"):
        raise Failure("the manifest: %s" % (manifest.get("errors") or "none found"))
    errors = (await page.send("Page.getInstallabilityErrors"))["installabilityErrors"]
    if errors:
        raise Failure("the page cannot be installed: %s" % errors)


async def load(browser, url, version, what):
    """The page of the site at url, loaded, showing version in its title."""
    page = await browser.open_page(url, 1024, 900)
    await page.wait_for("the page to load " + what, lambda: page.evaluate(
        "document.readyState === 'complete' && !!document.getElementById('stage')"))
    title = await page.evaluate("document.title")
    if version not in title:
        raise Failure("%s, the page shows %r, not version %s" % (what, title, version))
    return page


async def wait_for_cache(page, version):
    """Until the page's worker is in charge and only version's cache is left."""
    async def found():
        state = await page.evaluate(CACHES)
        return state["names"] == ["gravliths-" + version] and state["worker"]
    await page.wait_for("only version %s's cache, its worker in charge" % version, found)


async def check_title_and_game(page, reference, what):
    await set_stage(page, 1024, 768)
    stage = Stage(page)
    await page.wait_for("the splash " + what, lambda: stage.splash_shown(True))
    await page.click(512, 384)
    await page.wait_for("the title screen " + what, lambda: stage.title_matches(reference))
    await page.press(*ENTER)
    await page.wait_for("the title to go once Enter starts a game " + what, stage.title_gone)


async def check_offline(browser, server, reference):
    site, url = server.folder, server.url
    old = version_of(site)
    page = await load(browser, url, old, "at first")
    await wait_for_cache(page, old)
    await check_icons(page)
    if browser.engine == "chromium":
        await check_installable(page)

    # The next load, online, shows the new version at once; its worker
    # takes over once it has the version wholly cached.
    make_new_version(site, old, NEW_VERSION)
    page = await load(browser, url, NEW_VERSION, "online once the site has changed")
    await wait_for_cache(page, NEW_VERSION)

    # A file the server no longer has comes from the cache.
    os.remove(os.path.join(site, "gravliths.wasm"))
    page = await load(browser, url, NEW_VERSION, "with the program's WebAssembly answered 404")
    await check_title_and_game(page, reference, "with the WebAssembly answered 404")

    server.close()
    page = await load(browser, url, NEW_VERSION, "without a server")
    await check_title_and_game(page, reference, "without a server")


async def main(engine, site, lab):
    """On a copy of the site, which the check changes."""
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, "site")
        shutil.copytree(site, copy)
        await run_checks(engine, copy, lab, (({}, (check_offline,)),))


if __name__ == "__main__":
    run_test("offline test (%s)" % sys.argv[1], main(*sys.argv[1:4]))
