#!/usr/bin/python3
"""The program's window as a screen reader reads it, through AT-SPI.

  atspi-walk.py PID dump         one line per accessible object of process PID:
                                 role, name, description and states, tab-separated
  atspi-walk.py PID press NAME   runs the press action of the push button NAME,
                                 or the toggle action of the check box NAME
  atspi-walk.py PID focused      role and name of each object on screen that a
                                 screen reader hears as focused, a line each
  atspi-walk.py PID text NAME    the text the object NAME holds

Exit status 2 while the process has no application on the accessibility bus
yet, 3 when the button or its action is missing.
"""
import sys

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, depth=0):
    yield node
    if depth > 64:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def line(node):
    states = node.getState()
    names = sorted(pyatspi.stateToString(s) for s in states.getStates())
    fields = [node.getRoleName(), node.name or "", node.description or "", ",".join(names)]
    return "\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields)


def press(app, name):
    roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX)
    for node in walk(app):
        if node.getRole() in roles and node.name == name:
            action = node.queryAction()
            for index in range(action.nActions):
                if action.getName(index).lower() in ("press", "toggle"):
                    return action.doAction(index)
    return None


def focused(app):
    lines = []
    for node in walk(app):
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSED) and states.contains(pyatspi.STATE_SHOWING):
            lines.append(node.getRoleName() + "\t" + (node.name or ""))
    return "\n".join(lines)


def text(app, name):
    for node in walk(app):
        if node.name == name:
            content = node.queryText()
            return content.getText(0, content.characterCount)
    return None


def main():
    pid, verb = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if app is None:
        return 2
    if verb == "dump":
        for node in walk(app):
            print(line(node))
        return 0
    if verb == "press":
        return 0 if press(app, sys.argv[3]) is not None else 3
    if verb == "focused":
        print(focused(app))
        return 0
    if verb == "text":
        found = text(app, sys.argv[3])
        if found is None:
            return 3
        print(found)
        return 0
    return 64


if __name__ == "__main__":
    sys.exit(main())
