"""The Firefox driver of the browser tests (driver.py): headless Firefox ESR
over WebDriver BiDi on its remote debugging port, offline; no geckodriver."""

import asyncio
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

import driver
from picture import Failure

FIREFOX = shutil.which("firefox-esr") or "/usr/bin/firefox-esr"

# A profile that stays offline and quiet, plays sound without a device (the
# audio context never leaves "suspended" otherwise) and times frames to the
# microsecond.
QUIET_PROFILE = {
    "media.cubeb.force_mock_context": True,
    "privacy.reduceTimerPrecision": False,
    "app.update.auto": False,
    "app.update.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
}
# Sound before any key or click, or only after one.
AUTOPLAY = {True: {"media.autoplay.default": 0, "media.autoplay.block-webaudio": False},
            False: {"media.autoplay.default": 5, "media.autoplay.block-webaudio": True}}


def write_profile(folder, autoplay):
    lines = ["user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value))
             for name, value in {**QUIET_PROFILE, **AUTOPLAY[autoplay]}.items()]
    with open(os.path.join(folder, "user.js"), "w") as prefs:
        prefs.writelines(lines)


class Browser(driver.Browser):
    """A headless Firefox with a fresh profile, and the BiDi session to it.
    Its pages are shown in its first tab, which it starts on a page of its
    own: from about:blank a tab never gets the focus."""

    engine = "firefox"

    async def start(self, autoplay=True, ratio=1, timeout=60):
        self.ratio = ratio
        self.found = []
        self.started = []
        self.commands = None
        self.profile = tempfile.mkdtemp(prefix="gravliths-firefox-")
        try:
            write_profile(self.profile, autoplay)
            self.process = subprocess.Popen([FIREFOX, "--headless", "--remote-debugging-port=0", "--profile",
                                             self.profile, "--no-remote", "data:text/html,"],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            self.started.append(self.process)
            address = await asyncio.wait_for(asyncio.to_thread(self.bidi_address), timeout)
            self.commands = await driver.CommandSocket().open(address + "/session", self.on_event)
            await self.send("session.new", capabilities={})
            await self.send("session.subscribe", events=["log.entryAdded"])
            self.tab = (await self.send("browsingContext.getTree"))["contexts"][0]["context"]
        except asyncio.TimeoutError:
            await self.close()
            raise Failure("firefox did not open its remote debugging port")
        except BaseException:
            await self.close()
            raise
        self.preload = None
        return self

    def bidi_address(self):
        """The address Firefox names on its standard error once it listens;
        the rest of what it writes there is read and dropped, so that it
        never waits on a full pipe."""
        for line in self.process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                threading.Thread(target=self.process.stderr.read, daemon=True).start()
                return found.group(1)
        raise Failure("firefox exited with status %s" % self.process.wait())

    def on_event(self, message):
        if message.get("method") == "log.entryAdded":
            entry = message["params"]
            kind = "script error" if entry.get("type") == "javascript" else "console.%s" % entry.get("method")
            self.found.append("%s: %s" % (kind, entry.get("text")))

    async def send(self, method, **params):
        reply = await self.commands.command({"method": method, "params": params})
        if reply.get("type") == "error":
            raise Failure("%s: %s: %s" % (method, reply.get("error"), reply.get("message")))
        return reply.get("result", {})

    async def open_page(self, url, width, height, before_load=""):
        if self.preload:
            await self.send("script.removePreloadScript", script=self.preload)
            self.preload = None
        page = Page(self, self.tab)
        await page.set_viewport(width, height)
        if before_load:
            self.preload = (await self.send("script.addPreloadScript", contexts=[self.tab],
                                            functionDeclaration="() => {\n%s\n}" % before_load))["script"]
        await self.send("browsingContext.navigate", context=self.tab, url=url, wait="complete")
        return page

    async def complaints(self):
        return list(self.found)

    async def end_session(self):
        if self.commands:
            await self.send("browser.close")
            await self.commands.close()


class Page(driver.Page):
    """A tab of the browser."""

    def __init__(self, browser, context):
        self.browser = browser
        self.context = context
        self.other = None  # the tab that hides this one

    async def send(self, method, **params):
        return await self.browser.send(method, context=self.context, **params)

    async def evaluate(self, expression):
        result = await self.browser.send("script.evaluate", expression=driver.json_result(expression),
                                         target={"context": self.context}, awaitPromise=True)
        if result.get("type") == "exception":
            raise Failure("evaluating %s: %s" % (expression, result["exceptionDetails"].get("text")))
        value = result["result"]
        return json.loads(value["value"]) if value.get("type") == "string" else None

    async def key(self, key, code, virtual_key, down=True):
        await self.send("input.performActions", actions=[driver.key_actions(key, down)])

    async def click(self, x, y):
        await self.send("input.performActions", actions=[driver.click_actions(x, y)])

    async def screenshot(self, left, top, right, bottom):
        box = {"type": "box", "x": left, "y": top, "width": right - left, "height": bottom - top}
        shot = await self.send("browsingContext.captureScreenshot", clip=box)
        return driver.picture_of_shot(base64.b64decode(shot["data"]))

    async def set_viewport(self, width, height):
        await self.send("browsingContext.setViewport", viewport={"width": width, "height": height},
                        devicePixelRatio=self.browser.ratio)

    async def hide(self):
        """Another tab in front."""
        if not self.other:
            created = await self.browser.send("browsingContext.create", type="tab")
            self.other = Page(self.browser, created["context"])
        await self.other.send("browsingContext.activate")

    async def show(self):
        await self.send("browsingContext.activate")

    async def hidden_frames(self, count):
        await self.other.animation_frames(count)
