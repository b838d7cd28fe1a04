#!/usr/bin/env python3
# A stand-in for the app runner that shows one screen whatever it is told, as a page without a way out does: the soak
# must report it as a dead end and start the app again.
import sys

SCREEN = "城市搜索\n北京\n上海\n[app] 微信 is open\n---\n" if "--other-app" in sys.argv else "城市搜索\n北京\n上海\n---\n"
sys.stdout.write(SCREEN)
sys.stdout.flush()
for line in sys.stdin:
    if line.strip() == "quit":
        break
    sys.stdout.write(SCREEN)
    sys.stdout.flush()
