"""The WebKit driver of the browser tests (driver.py): WebKitGTK's
MiniBrowser through WebKitWebDriver (classic WebDriver over HTTP), in an X
server of its own, offline.

Classic WebDriver runs no script before a page's own and hears nothing of
its console, so a page is asked for with its script first (driver.Server
puts it into the head) and the page itself gathers its complaints."""

import asyncio
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import urllib.error
import urllib.request

import driver
from picture import Failure

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBKIT_DRIVER = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "xvfb.sh")
SCREEN = "2600x2400"  # room for the largest stage the tests ask for, at two device pixels a page pixel

# The page's complaints, kept where the driver can read them: uncaught errors
# (and resources that failed to load), rejections no one handled, and every
# console message.
COMPLAINTS = """
window.pageComplaints = [];
(function () {
  window.addEventListener('error', function (event) {
    var source = event.target && (event.target.src || event.target.href);
    pageComplaints.push(event.message ? 'script error: ' + event.message : 'could not load ' + source);
  }, true);
  window.addEventListener('unhandledrejection', function (event) {
    pageComplaints.push('script error: unhandled rejection: ' + event.reason);
  });
  ['log', 'info', 'warn', 'error', 'debug'].forEach(function (level) {
    var original = console[level];
    console[level] = function () {
      pageComplaints.push('console.' + level + ': ' + Array.prototype.join.call(arguments, ' '));
      return original.apply(console, arguments);
    };
  });
})();
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Browser(driver.Browser):
    """A MiniBrowser window in an X server of its own; its pages are shown
    in that one window. WebKit takes its device pixel ratio from the display
    (GDK_SCALE) when it starts."""

    engine = "webkit"

    async def start(self, autoplay=True, ratio=1, timeout=60):
        self.ratio = ratio
        self.found = []
        self.started = []
        self.session = None
        self.profile = tempfile.mkdtemp(prefix="gravliths-webkit-")  # the X server's note of its display
        try:
            display = await self.start_display(timeout)
            self.env = dict(os.environ, DISPLAY=display, GDK_SCALE=str(ratio), GDK_BACKEND="x11")
            port = free_port()
            self.url = "http://127.0.0.1:%d" % port
            self.webdriver = subprocess.Popen([WEBKIT_DRIVER, "--port=%d" % port], env=self.env,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.started.append(self.webdriver)
            await driver.wait_until("WebKitWebDriver to listen", self.listening, timeout)
            options = {"binary": MINIBROWSER,
                       "args": ["--automation", "--autoplay-policy=" + ("allow" if autoplay else "deny")]}
            capabilities = {"alwaysMatch": {"webkitgtk:browserOptions": options}}
            created = await self.call("POST", "/session", {"capabilities": capabilities})
            self.session = "/session/" + created["sessionId"]
            await self.command("POST", "/timeouts", {"script": 30000, "pageLoad": 30000})
            # The browser loads its first page on its own, and on a busy
            # machine may still be at it when a first script runs there,
            # whose result is then lost ("Could not parse script result"):
            # a navigation of the driver's own, which it waits for, goes first.
            await self.command("POST", "/url", {"url": "about:blank"})
        except BaseException:
            await self.close()
            raise
        self.page = None
        return self

    async def start_display(self, timeout):
        """Starts Xvfb on a free display (scripts/xvfb.sh), which it writes
        into a file once it is ready."""
        named = os.path.join(self.profile, "display")
        with open(named, "w") as display:
            self.started.append(subprocess.Popen([XVFB, SCREEN, str(display.fileno())], pass_fds=(display.fileno(),)))
        xvfb = self.started[-1]

        async def written():
            if xvfb.poll() is not None:
                raise Failure("Xvfb exited with status %d" % xvfb.returncode)
            with open(named) as display:
                number = display.read()
            return number.endswith("\n") and ":" + number.strip()
        return await driver.wait_until("Xvfb to start", written, timeout)

    async def listening(self):
        if self.webdriver.poll() is not None:
            raise Failure("WebKitWebDriver exited with status %d" % self.webdriver.returncode)
        try:
            await self.call("GET", "/status")
            return True
        except (OSError, Failure):
            return False

    async def call(self, method, path, body=None):
        """One WebDriver command; its value, or a failure naming its error."""
        def request():
            data = json.dumps(body).encode() if body is not None else None
            asked = urllib.request.Request(self.url + path, data=data, method=method,
                                           headers={"Content-Type": "application/json"})
            try:
                with urllib.request.urlopen(asked, timeout=60) as answer:
                    return json.loads(answer.read())["value"]
            except urllib.error.HTTPError as error:
                value = json.loads(error.read() or b"{}").get("value", {})
                raise Failure("%s %s: %s: %s" % (method, path, value.get("error"), value.get("message")))
        return await asyncio.to_thread(request)

    async def command(self, method, path, body=None):
        return await self.call(method, self.session + path, body)

    async def focus(self):
        """Gives the window the keyboard focus (no window manager does)."""
        subprocess.run("xdotool search --sync --onlyvisible --class MiniBrowser | head -n 1 |"
                       " xargs -r xdotool windowfocus", shell=True, env=self.env, check=True, timeout=10)

    async def open_page(self, url, width, height, before_load=""):
        await self.gather_complaints()
        self.page = Page(self)
        await self.page.set_viewport(width, height)
        if url.startswith("http"):
            url = driver.with_script_first(url, COMPLAINTS + before_load)
        await self.command("POST", "/url", {"url": url})
        await self.focus()
        await self.page.wait_for("the page to have the focus", lambda: self.page.evaluate("document.hasFocus()"))
        return self.page

    async def gather_complaints(self):
        """The complaints of the page shown, kept before it goes."""
        if self.page:
            self.found += await self.page.evaluate("window.pageComplaints || []")

    async def complaints(self):
        await self.gather_complaints()
        self.page = None
        return list(self.found)

    async def end_session(self):
        if self.session:
            await self.command("DELETE", "")


class Page(driver.Page):
    """The page the window shows."""

    def __init__(self, browser):
        self.browser = browser
        self.size = None

    async def evaluate(self, expression):
        script = ("var done = arguments[arguments.length - 1];"
                  " %s.then(function (value) { done({ value: value }); },"
                  " function (error) { done({ error: String(error) }); });" % driver.evaluated(expression))
        result = await self.browser.command("POST", "/execute/async", {"script": script, "args": []})
        if "error" in result:
            raise Failure("evaluating %s: %s" % (expression, result["error"]))
        return result.get("value")

    async def key(self, key, code, virtual_key, down=True):
        await self.browser.command("POST", "/actions", {"actions": [driver.key_actions(key, down)]})

    async def click(self, x, y):
        await self.browser.command("POST", "/actions", {"actions": [driver.click_actions(x, y)]})

    async def screenshot(self, left, top, right, bottom):
        """Of the whole viewport, cut down to the box."""
        shot = driver.picture_of_shot(base64.b64decode(await self.browser.command("GET", "/screenshot")))
        ratio = self.browser.ratio
        return driver.crop(shot, left * ratio, top * ratio, right * ratio, bottom * ratio)

    async def set_viewport(self, width, height):
        """Sizes the window so that the page gets width x height: the window
        also holds the browser's own bar."""
        self.size = (width, height)
        if await self.evaluate("[innerWidth, innerHeight]") == [width, height]:
            return
        outer = [width, height]
        for _ in range(3):
            await self.browser.command("POST", "/window/rect", {"width": outer[0], "height": outer[1]})
            # The window takes its new size a moment after the command, and
            # the page a frame or two after the window.
            inner = await self.wait_for("the window to be %d x %d" % tuple(outer), lambda: self.evaluate(
                "new Promise(function (done) { requestAnimationFrame(function () { requestAnimationFrame(function () {"
                " done(outerWidth === %d && outerHeight === %d && [innerWidth, innerHeight]); }); }); })"
                % tuple(outer)))
            if inner == [width, height]:
                return
            outer = [outer[0] + width - inner[0], outer[1] + height - inner[1]]
        raise Failure("the page is %s, not %d x %d" % (inner, width, height))

    async def hide(self):
        """The window minimised: another window would only take the focus."""
        await self.browser.command("POST", "/window/minimize", {})

    async def show(self):
        await self.browser.command("POST", "/window/maximize", {})
        await self.set_viewport(*self.size)
        await self.browser.focus()
        await self.wait_for("the page to have the focus", lambda: self.evaluate("document.hasFocus()"))

    async def hidden_frames(self, count):
        """The page's own timer: a hidden page draws no frames."""
        await self.evaluate("new Promise(function (done) { setTimeout(done, %d); })" % round(count * 1000 / 60))
