"""The Chromium driver of the browser tests (driver.py): headless Chromium
over the DevTools protocol, offline. Pages also take the protocol's own
commands (send), for the checks that only Chromium can make."""

import asyncio
import base64
import os
import shutil
import subprocess
import tempfile

import driver
from picture import Failure


def chromium_command(profile, autoplay):
    command = [
        shutil.which("chromium") or "/usr/bin/chromium",
        "--headless=new",
        "--remote-debugging-port=0",
        "--remote-debugging-address=127.0.0.1",
        "--user-data-dir=" + profile,
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--no-first-run",
        "--disable-quic",
        "--disable-gpu",
        "--no-default-browser-check",
        "about:blank",
    ]
    if autoplay:
        command.insert(1, "--autoplay-policy=no-user-gesture-required")
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    return command


class Browser(driver.Browser):
    """A headless Chromium with a fresh profile, and the protocol to it."""

    engine = "chromium"

    async def start(self, autoplay=True, ratio=1, timeout=30):
        self.ratio = ratio
        self.pages = []
        self.started = []
        self.commands = None
        self.profile = tempfile.mkdtemp(prefix="gravliths-chromium-")
        try:
            self.process = subprocess.Popen(chromium_command(self.profile, autoplay), stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            self.started.append(self.process)
            port, path = await self.devtools_address(timeout)
            self.commands = await driver.CommandSocket().open("ws://127.0.0.1:%s%s" % (port, path), self.on_event)
        except BaseException:
            await self.close()
            raise
        return self

    async def devtools_address(self, timeout):
        """The port and path that Chromium writes into its profile once it
        listens, read when both lines are whole."""
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        async def written():
            if self.process.poll() is not None:
                raise Failure("chromium exited with status %d" % self.process.returncode)
            if os.path.exists(port_file):
                lines = open(port_file).read().split("\n")
                if len(lines) >= 2 and lines[0].isdigit() and lines[1].startswith("/devtools/browser/"):
                    return lines[0], lines[1]
            return None
        return await driver.wait_until("chromium to open its DevTools port", written, timeout)

    def on_event(self, message):
        for page in self.pages:
            page.on_message(message)

    async def send(self, method, session=None, **params):
        message = {"method": method, "params": params}
        if session:
            message["sessionId"] = session
        reply = await self.commands.command(message)
        if "error" in reply:
            raise Failure("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    async def open_page(self, url, width, height, before_load=""):
        """A new tab in place of the page opened before."""
        if self.pages:
            await self.pages[-1].close()
        return await self.new_tab(url, width, height, before_load)

    async def new_tab(self, url, width, height, before_load=""):
        """A tab of its own, the focus emulated so that it counts as focused."""
        target = (await self.send("Target.createTarget", url="about:blank"))["targetId"]
        session = (await self.send("Target.attachToTarget", targetId=target, flatten=True))["sessionId"]
        page = Page(self, target, session)
        self.pages.append(page)
        for domain in ("Page", "Runtime", "Log"):
            await page.send(domain + ".enable")
        await page.set_viewport(width, height)
        await page.send("Emulation.setFocusEmulationEnabled", enabled=True)
        if before_load:
            await page.send("Page.addScriptToEvaluateOnNewDocument", source=before_load)
        await page.navigate(url)
        return page

    async def complaints(self):
        return [complaint for page in self.pages for complaint in page.complaints]

    async def end_session(self):
        if self.commands:
            await self.send("Browser.close")
            await asyncio.to_thread(self.process.wait)
            await self.commands.close()


class Page(driver.Page):
    """One tab; it keeps every complaint the page makes (an uncaught error, a
    console message, a browser log entry)."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.complaints = []
        self.other = None  # the tab that hides this one

    def on_message(self, message):
        if message.get("sessionId") != self.session:
            return
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.complaints.append("script error: %s" % text)
        elif method == "Runtime.consoleAPICalled":
            words = [str(arg.get("value", arg.get("description", ""))) for arg in params.get("args", [])]
            self.complaints.append("console.%s: %s" % (params["type"], " ".join(words)))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            self.complaints.append("log %s: %s" % (entry["level"], entry["text"]))

    async def send(self, method, **params):
        return await self.browser.send(method, session=self.session, **params)

    async def navigate(self, url):
        await self.send("Page.navigate", url=url)

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            thrown = details.get("exception", {}).get("description")
            raise Failure("evaluating %s: %s" % (expression, thrown or details.get("text")))
        return result["result"].get("value")

    async def key(self, key, code, virtual_key, down=True):
        await self.send("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", key=key, code=code,
                        windowsVirtualKeyCode=virtual_key, nativeVirtualKeyCode=virtual_key,
                        text=key if down and len(key) == 1 else "")

    async def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            await self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    async def screenshot(self, left, top, right, bottom):
        clip = {"x": left, "y": top, "width": right - left, "height": bottom - top, "scale": 1}
        shot = await self.send("Page.captureScreenshot", format="png", clip=clip)
        return driver.picture_of_shot(base64.b64decode(shot["data"]))

    async def set_viewport(self, width, height):
        await self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=self.browser.ratio, mobile=False)

    async def hide(self):
        """Another tab in front. A tab whose focus is emulated counts as
        shown, so the emulation ends while it is hidden."""
        await self.send("Emulation.setFocusEmulationEnabled", enabled=False)
        if not self.other:
            self.other = await self.browser.new_tab("about:blank", 640, 480)
        await self.browser.send("Target.activateTarget", targetId=self.other.target)

    async def show(self):
        await self.browser.send("Target.activateTarget", targetId=self.target)
        await self.send("Emulation.setFocusEmulationEnabled", enabled=True)

    async def hidden_frames(self, count):
        await self.other.animation_frames(count)

    async def close(self):
        """Closes the tab, and the one that hid it."""
        for page in (self.other, self):
            if page:
                await self.browser.send("Target.closeTarget", targetId=page.target)
