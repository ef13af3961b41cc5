"""The browser drivers end a browser that fails to start: given no time to
start, each engine's driver raises the failure with every process it started
ended and its profile removed.

usage: test_driver.py"""

import asyncio
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "toolkit"))
from driver import ENGINES, browser_class  # noqa: E402
from picture import Failure  # noqa: E402


async def check_failed_start(engine):
    browser = browser_class(engine)()
    try:
        await browser.start(timeout=0)
    except Failure:
        pass
    else:
        await browser.close()
        raise Failure("%s started in no time at all" % engine)
    running = [process.args[0] for process in browser.started if process.poll() is None]
    if running:
        raise Failure("%s failed to start and left %s running" % (engine, ", ".join(running)))
    if os.path.exists(browser.profile):
        raise Failure("%s failed to start and left its profile %s" % (engine, browser.profile))


async def main():
    for engine in ENGINES:
        await check_failed_start(engine)


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except Failure as failure:
        print("driver test: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("driver test: ok")
