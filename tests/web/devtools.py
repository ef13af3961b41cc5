"""Drives headless Chromium over the DevTools protocol, offline: serves a
folder on 127.0.0.1, opens pages in a browser of its own and talks to them.
Used by the browser tests and the browser benchmark."""

import asyncio
import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import tempfile
import threading

import websockets


class Failure(Exception):
    """A check that did not hold."""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """Serves a folder on a free port of 127.0.0.1 for as long as it lives."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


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


class Browser:
    """A headless Chromium with a fresh profile, and the protocol to it;
    with autoplay, pages may sound before the user has pressed anything."""

    async def start(self, autoplay=True, timeout=30):
        self.profile = tempfile.mkdtemp(prefix="gravliths-chromium-")
        self.process = subprocess.Popen(chromium_command(self.profile, autoplay), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port, path = await self.devtools_address(timeout)
        self.socket = await websockets.connect("ws://127.0.0.1:%s%s" % (port, path), max_size=None)
        self.next_id = 0
        self.replies = {}
        self.listeners = []
        self.reader = asyncio.create_task(self.read())
        return self

    async def devtools_address(self, timeout):
        """The port and path that Chromium writes into its profile once it
        listens, read when both lines are whole."""
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        loop = asyncio.get_running_loop()
        deadline = loop.time() + timeout
        while True:
            if os.path.exists(port_file):
                lines = open(port_file).read().split("\n")
                if len(lines) >= 2 and lines[0].isdigit() and lines[1].startswith("/devtools/browser/"):
                    return lines[0], lines[1]
            if self.process.poll() is not None:
                raise Failure("chromium exited with status %d" % self.process.returncode)
            if loop.time() > deadline:
                raise Failure("chromium did not open its DevTools port")
            await asyncio.sleep(0.05)

    async def read(self):
        async for text in self.socket:
            message = json.loads(text)
            if "id" in message:
                future = self.replies.pop(message["id"], None)
                if future and not future.done():
                    future.set_result(message)
            else:
                for listener in list(self.listeners):
                    listener(message)

    async def send(self, method, session=None, **params):
        self.next_id += 1
        future = asyncio.get_running_loop().create_future()
        self.replies[self.next_id] = future
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        await self.socket.send(json.dumps(message))
        reply = await asyncio.wait_for(future, 30)
        if "error" in reply:
            raise Failure("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    async def open_page(self, url, width, height, before_load=""):
        """A new tab showing url in a viewport of exactly width x height CSS
        pixels at one device pixel each; before_load runs before any of the
        page's scripts."""
        target = (await self.send("Target.createTarget", url="about:blank"))["targetId"]
        session = (await self.send("Target.attachToTarget", targetId=target, flatten=True))["sessionId"]
        page = Page(self, target, session)
        self.listeners.append(page.on_message)
        for domain in ("Page", "Runtime", "Log"):
            await page.send(domain + ".enable")
        await page.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                        mobile=False)
        await page.send("Emulation.setFocusEmulationEnabled", enabled=True)
        if before_load:
            await page.send("Page.addScriptToEvaluateOnNewDocument", source=before_load)
        await page.send("Page.navigate", url=url)
        return page

    async def close(self):
        try:
            await self.send("Browser.close")
        except Exception:
            pass
        self.reader.cancel()
        await self.socket.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab: evaluates script, sends keys and clicks, takes screenshots,
    and keeps every complaint the page makes (an uncaught error, a console
    message, a browser log entry)."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.complaints = []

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

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise Failure("evaluating %s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    async def wait_for(self, what, check, timeout=20, interval=0.05):
        """Waits until the coroutine function check gives a true value and
        returns it; fails with what when the timeout passes first."""
        loop = asyncio.get_running_loop()
        deadline = loop.time() + timeout
        while True:
            value = await check()
            if value:
                return value
            if loop.time() > deadline:
                raise Failure("timed out waiting for " + what)
            await asyncio.sleep(interval)

    async def key(self, key, code, virtual_key, down=True):
        await self.send("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", key=key, code=code,
                        windowsVirtualKeyCode=virtual_key, nativeVirtualKeyCode=virtual_key,
                        text=key if down and len(key) == 1 else "")

    async def press(self, key, code, virtual_key):
        """Down for a few animation frames, as the game polls held keys."""
        await self.key(key, code, virtual_key, True)
        await self.animation_frames(3)
        await self.key(key, code, virtual_key, False)

    async def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            await self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    async def screenshot(self, left, top, right, bottom):
        """What the page shows in the box (right and bottom exclusive)."""
        clip = {"x": left, "y": top, "width": right - left, "height": bottom - top, "scale": 1}
        shot = await self.send("Page.captureScreenshot", format="png", clip=clip)
        return Picture.from_png(base64.b64decode(shot["data"]))

    async def animation_frames(self, count):
        """Waits for count animation frames of this page."""
        await self.evaluate("new Promise(function (done) { var left = %d; (function next() {"
                            " if (left-- > 0) requestAnimationFrame(next); else done(true); })(); })" % count)


class Picture:
    """An RGB picture, decoded from a PNG by ImageMagick."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_png(data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise Failure("not a PNG")
        width, height = struct.unpack(">II", data[16:24])
        rgb = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=data, capture_output=True,
                             check=True).stdout
        if len(rgb) != width * height * 3:
            raise Failure("a %d x %d PNG decoded to %d bytes" % (width, height, len(rgb)))
        return Picture(width, height, rgb)

    @staticmethod
    def from_file(path):
        with open(path, "rb") as png:
            return Picture.from_png(png.read())

    def pixel(self, x, y):
        start = (y * self.width + x) * 3
        return tuple(self.rgb[start:start + 3])

    def count(self, left, top, right, bottom, test):
        """How many pixels of the box (right and bottom exclusive) pass test."""
        return sum(1 for y in range(top, bottom) for x in range(left, right) if test(self.pixel(x, y)))
