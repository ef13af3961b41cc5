"""One interface to every browser engine the browser tests and the browser
benchmark drive, so that each check is written once, and what the engines'
drivers share: the server of the site, the wait for a condition, the keys as
WebDriver names them, the end of a process.

Each engine's module (devtools: Chromium; bidi: Firefox; webdriver: WebKit)
gives a Browser, whose engine names it:

  browser = await Browser().start(autoplay=True, ratio=1)
      a browser of its own with a fresh profile; with autoplay, pages may
      sound before the user has pressed anything; ratio device pixels to a
      page pixel. A browser that fails to start is ended and its profile
      removed before the failure is raised.
  page = await browser.open_page(url, width, height, before_load="")
      url in a viewport of width x height page pixels, the page the browser
      shows from now on; before_load runs before any of the page's scripts
  await browser.complaints()
      every complaint of the pages it opened so far: uncaught errors,
      console messages, the browser's log entries
  await browser.close()

and pages, which add to what Page below gives every engine:

  await page.evaluate(expression)         its value, promises awaited
  await page.key(key, code, virtual_key, down=True)
  await page.click(x, y)
  await page.screenshot(left, top, right, bottom)
      the box of page pixels (right and bottom exclusive) as a Picture of
      device pixels
  await page.set_viewport(width, height)
  await page.hide(), await page.show()    the page hidden from the user, and
                                          shown again with the focus
  await page.hidden_frames(count)         waits as long as count frames take
                                          while the page is hidden

Tests put the test toolkit (tests/toolkit) on the module path first."""

import asyncio
import collections
import functools
import http.server
import importlib
import json
import os
import shutil
import subprocess
import threading
import time
import urllib.parse

import websockets

from picture import Failure, Picture

ENGINES = {"chromium": "devtools", "firefox": "bidi", "webkit": "webdriver"}


def browser_class(engine):
    """The Browser of an engine's driver."""
    if engine not in ENGINES:
        raise Failure("no driver for the engine %r (there are %s)" % (engine, ", ".join(ENGINES)))
    return importlib.import_module(ENGINES[engine]).Browser


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder quietly. The page asked for with ?before=SCRIPT
    carries SCRIPT as the first script of its head, for engines whose driver
    cannot run a script before the page's own."""

    def log_message(self, *args):
        pass

    def do_GET(self):
        path, _, query = self.path.partition("?")
        script = urllib.parse.parse_qs(query).get("before")
        if script and path in ("/", "/index.html"):
            self.send_page(script[0])
        else:
            super().do_GET()

    def send_page(self, script):
        with open(os.path.join(self.directory, "index.html"), "rb") as page:
            html = page.read()
        html = html.replace(b"<head>", b"<head>\n<script>" + script.encode() + b"</script>", 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(html)))
        self.end_headers()
        self.wfile.write(html)


class Server:
    """Serves a folder on a free port of 127.0.0.1 for as long as it lives,
    through SiteHandler or a handler of its kind."""

    def __init__(self, folder, handler_class=SiteHandler):
        self.folder = folder
        handler = functools.partial(handler_class, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        """Stops serving; once stopped, nothing more."""
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def with_script_first(url, script):
    """The address of the page at url that carries script first (SiteHandler)."""
    return url + ("&" if "?" in url else "?") + urllib.parse.urlencode({"before": script})


# WebDriver's code points for the keys that are not characters.
WEBDRIVER_KEYS = {"Enter": "\ue007", "Shift": "\ue008", "Control": "\ue009", "Pause": "\ue00b",
                  "Escape": "\ue00c", "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014",
                  "ArrowDown": "\ue015"}


def key_actions(key, down):
    """A WebDriver (and BiDi) key action source that puts key down or up."""
    return {"type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown" if down else "keyUp", "value": WEBDRIVER_KEYS.get(key, key)}]}


def click_actions(x, y):
    """A WebDriver (and BiDi) pointer action source that clicks at x, y."""
    return {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}


def evaluated(script):
    """An expression that runs script as a program of its own, as the page's
    global code, and gives a promise of its last value (awaited, when that
    is a promise), as the DevTools protocol evaluates."""
    return "Promise.resolve((0, eval)(%s))" % json.dumps(script)


def json_result(script):
    """A promise of script's last value as JSON text, for engines that hand
    back only simple values."""
    return evaluated(script) + ".then(function (value) { return JSON.stringify(value); })"


def crop(picture, left, top, right, bottom):
    """The box of picture (right and bottom exclusive), as a picture."""
    if not (0 <= left <= right <= picture.width and 0 <= top <= bottom <= picture.height):
        raise Failure("the box %d,%d-%d,%d is not within the %d x %d picture"
                      % (left, top, right, bottom, picture.width, picture.height))
    rows = [picture.rgb[(y * picture.width + left) * 3:(y * picture.width + right) * 3] for y in range(top, bottom)]
    return Picture(right - left, bottom - top, b"".join(rows))


# The last screenshots the pages gave, as PNG files, which a failed test
# keeps (keep_failed).
RECENT_SHOTS = collections.deque(maxlen=8)


def picture_of_shot(png):
    """The Picture of a page's screenshot, which is kept among the recent."""
    RECENT_SHOTS.append(png)
    return Picture.from_png(png)


def keep_failed(name, failure):
    """Keeps what a failed test saw, to be read afterwards: the failure, the
    recent screenshots and the processes running, in a new folder under
    GRAVLITHS_FAILED_TESTS (the build folder's failed-tests, which CTest
    hands over; failed-tests here when run by hand); returns its path."""
    base = os.environ.get("GRAVLITHS_FAILED_TESTS") or os.path.join(os.getcwd(), "failed-tests")
    folder = os.path.join(base, "%s-%s-%d" % (name, time.strftime("%Y%m%d-%H%M%S", time.gmtime()), os.getpid()))
    os.makedirs(folder)
    with open(os.path.join(folder, "failure.txt"), "w") as text:
        text.write("%s\n" % failure)
    for number, png in enumerate(RECENT_SHOTS):
        with open(os.path.join(folder, "shot-%d.png" % number), "wb") as shot:
            shot.write(png)
    with open(os.path.join(folder, "processes.txt"), "w") as processes:
        subprocess.run(["ps", "-eo", "pid,ppid,stat,etime,time,args", "--forest"], stdout=processes, check=True)
    return folder


def end_process(process):
    """Ends a process that is still running: asked first, then killed."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class CommandSocket:
    """Commands as JSON over a websocket, each answered by the message that
    carries its id; every other message is an event for on_event."""

    async def open(self, address, on_event):
        self.socket = await websockets.connect(address, max_size=None)
        self.on_event = on_event
        self.next_id = 0
        self.replies = {}
        self.reader = asyncio.create_task(self.read())
        return self

    async def read(self):
        async for text in self.socket:
            message = json.loads(text)
            future = self.replies.pop(message.get("id"), None)
            if future:
                if not future.done():
                    future.set_result(message)
            elif "id" not in message:
                self.on_event(message)

    async def command(self, message):
        """Sends message with an id of its own; the reply."""
        self.next_id += 1
        future = asyncio.get_running_loop().create_future()
        self.replies[self.next_id] = future
        await self.socket.send(json.dumps(dict(message, id=self.next_id)))
        return await asyncio.wait_for(future, 30)

    async def close(self):
        self.reader.cancel()
        await self.socket.close()


class Browser:
    """What every engine's browser does the same way: it keeps the processes
    it started in started and its profile in profile, and ends its session
    in end_session."""

    async def close(self):
        """Ends the browser, however far it got in starting, and removes its
        profile."""
        try:
            await asyncio.wait_for(self.end_session(), 10)
        except Exception:
            pass  # a browser that will not end is ended below
        for process in reversed(self.started):
            end_process(process)
        shutil.rmtree(self.profile, ignore_errors=True)


async def wait_until(what, check, timeout=20, interval=0.05):
    """Waits until the coroutine function check gives a true value and
    returns it; fails with what when the timeout passes first."""
    loop = asyncio.get_running_loop()
    deadline = loop.time() + timeout
    tries = 0
    while True:
        value = await check()
        tries += 1
        if value:
            return value
        if loop.time() > deadline:
            raise Failure("timed out waiting for %s (%d looks in %g s)" % (what, tries, timeout))
        await asyncio.sleep(interval)


# The page's animation frames so far, counted from the first time asked.
FRAMES_DRAWN = """
window.framesDrawn || (function () {
  window.framesDrawn = 1;
  (function count() { window.framesDrawn++; requestAnimationFrame(count); })();
  return 1;
})()
"""
FRAME_RATE = 60  # the rate a page is given its frames at on an idle machine
MOST_SLOWDOWN = 4  # how many times its timeout a wait may take on a busy one


class Page:
    """What every engine's page does the same way, through its evaluate and
    key."""

    async def wait_for(self, what, check, timeout=20, interval=0.05):
        """Waits until the coroutine function check gives a true value and
        returns it; fails with what once the timeout has passed. A page that
        a busy machine slows down to fewer frames a second than FRAME_RATE is
        given, up to MOST_SLOWDOWN times the timeout, as many frames as the
        timeout holds at that rate: the game's time goes by in frames."""
        loop = asyncio.get_running_loop()
        begun = loop.time()
        start = await self.evaluate(FRAMES_DRAWN)
        looks = 0
        while True:
            value = await check()
            looks += 1
            if value:
                return value
            waited = loop.time() - begun
            if waited > timeout:
                drawn = await self.evaluate(FRAMES_DRAWN) - start
                if waited > timeout * MOST_SLOWDOWN or not 0 <= drawn < timeout * FRAME_RATE:
                    raise Failure("timed out waiting for %s (%d looks in %.0f s, %d frames drawn)"
                                  % (what, looks, waited, drawn))
            await asyncio.sleep(interval)

    async def press(self, key, code, virtual_key):
        """Down for two animation frames: the game polls held keys once a
        frame, and a slow page must not see the key held for long."""
        await self.key(key, code, virtual_key, True)
        await self.animation_frames(2)
        await self.key(key, code, virtual_key, False)

    async def animation_frames(self, count):
        """Waits for count animation frames of this page."""
        await self.evaluate("new Promise(function (done) { var left = %d; (function next() {"
                            " if (left-- > 0) requestAnimationFrame(next); else done(true); })(); })" % count)
