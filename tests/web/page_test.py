#!/usr/bin/env python3
"""The web page in headless Chromium: the same results as mervalo-cli, the window's
errors and behaviour, the finder, both modes, the dark scheme, a phone's width and an
offline reload.

Usage: page_test.py SITE_DIR MERVALO_CLI
Skips, saying why and exiting 0, where Chromium, ChromeDriver or Selenium is missing.
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import time
import unittest

SITE = None
CLI = None
HERE = os.path.dirname(os.path.abspath(__file__))
SERVER_SCRIPT = os.path.join(HERE, "..", "..", "scripts", "serve_site.py")


def missing_tools():
    for program in ("chromium", "chromedriver"):
        if shutil.which(program) is None:
            return f"{program} is not installed"
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "python3-selenium is not installed"
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Site:
    """The site served on a port of its own; it can be stopped and started again."""

    def __init__(self, folder):
        self.folder = folder
        self.port = free_port()
        self.process = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def start(self):
        self.process = subprocess.Popen(
            [sys.executable, SERVER_SCRIPT, self.folder, "--port", str(self.port)],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().strip()
        self.process.stdout.close()
        if line != self.url:
            raise RuntimeError(f"the server said {line!r}, not {self.url}")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(10)
            self.process = None


def cli(*args):
    """mervalo-cli's standard output and standard error, and its exit status."""
    done = subprocess.run([CLI, *args], capture_output=True, text=True, timeout=60)
    return done.stdout, done.stderr, done.returncode


def cli_listing(category, value, label, exact):
    """Each row's result for VALUE in unit LABEL, as mervalo-cli lists the category."""
    args = ["--category", str(category), *(["--exact"] if exact else []), "--", value, label]
    out, err, status = cli(*args)
    if status != 0:
        raise AssertionError(f"mervalo-cli {' '.join(args)} failed: {err}")
    return [line.split("\t", 1)[1] for line in out.splitlines()]


class PageTest(unittest.TestCase):
    site = None
    driver = None

    @classmethod
    def setUpClass(cls):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        cls.site = Site(SITE)
        cls.site.start()
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for arg in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                    "--window-size=1200,900", "--lang=ko-KR"):
            options.add_argument(arg)
        cls.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        cls.driver.set_script_timeout(120)

    @classmethod
    def tearDownClass(cls):
        if cls.driver:
            cls.driver.quit()
        if cls.site:
            cls.site.stop()

    # ---- helpers ----

    def setUp(self):
        self.open_page()

    def open_page(self):
        d = self.driver
        d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        d.get(self.site.url)
        self.wait_for("document.body.dataset.ready === 'true'")

    def wait_for(self, condition, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.driver.execute_script(f"return !!({condition});"):
                return
            time.sleep(0.05)
        self.fail(f"waited {seconds} s for {condition}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def el(self, id_):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.ID, id_)

    def value(self, id_):
        return self.js("return document.getElementById(arguments[0]).value;", id_)

    def active_id(self):
        return self.js("return document.activeElement && document.activeElement.id;")

    def type_input(self, text, enter=True):
        from selenium.webdriver.common.keys import Keys
        field = self.el("Edit1")
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)
        if enter:
            field.send_keys(Keys.ENTER)

    def error_text(self):
        return self.js("const b = document.getElementById('ErrorBox');"
                       "return b.open ? document.getElementById('ErrorText').textContent : null;")

    def close_error(self):
        from selenium.webdriver.common.keys import Keys
        self.el("ErrorOk").send_keys(Keys.ENTER)
        self.wait_for("!document.getElementById('ErrorBox').open")

    def list_labels(self, list_id):
        return self.js("return [...document.getElementById(arguments[0]).options].map(o => o.text);",
                       list_id)

    def selected(self, list_id):
        return self.js("const l = document.getElementById(arguments[0]);"
                       "return l.selectedIndex < 0 ? null : l.options[l.selectedIndex].text;", list_id)

    def choose(self, list_id, label):
        from selenium.webdriver.support.ui import Select
        Select(self.el(list_id)).select_by_visible_text(label)

    # ---- tests ----

    def test_start_state_is_the_window_s(self):
        self.assertEqual(self.el("Label3").text, "길이")
        labels = self.list_labels("ListBox1")
        self.assertEqual(len(labels), 27)
        self.assertEqual(labels, self.list_labels("ListBox2"))
        self.assertEqual((self.selected("ListBox1"), self.selected("ListBox2")), ("nm", "nm"))
        self.assertEqual(self.value("Edit1"), "1")
        self.assertEqual(self.value("Edit2"), "")
        self.assertEqual(self.active_id(), "Edit1")
        self.assertEqual(self.js("const e = document.getElementById('Edit1');"
                                 "return [e.selectionStart, e.selectionEnd];"), [0, 1])
        buttons = self.js("return [...document.querySelectorAll('#PnlCategory button:not(:disabled)')]"
                          ".map(b => b.id);")
        self.assertEqual(len(buttons), 43)
        self.assertEqual((buttons[0], buttons[14], buttons[42]), ("BtnLength", "BtnTemp", "BtnAbsorb"))
        # A browser shows the title with its blanks collapsed; the element keeps both.
        self.assertEqual(self.js("return document.querySelector('title').textContent;"),
                         "Mervalo  - 시험용 판(1998년 4월 2일)")

    def test_enter_click_and_category_convert_as_the_window_does(self):
        from selenium.webdriver.common.keys import Keys
        self.el("Edit1").send_keys(Keys.ENTER)
        self.assertEqual(self.value("Edit2"), "1")
        self.choose("ListBox1", "meter")
        self.choose("ListBox2", "inch")
        self.assertEqual(self.value("Edit2"), "39.37008")
        self.assertEqual(self.active_id(), "Edit1")
        self.el("BtnTemp").click()
        self.assertEqual((self.el("Label3").text, self.value("Edit2")), ("온도", "1"))
        self.assertEqual(self.active_id(), "Edit1")
        self.el("BtnPressure").click()
        self.assertEqual((self.selected("ListBox1"), self.value("Edit2")), ("atm", "1"))
        self.assertEqual(self.active_id(), "BtnPressure")
        self.el("BtnMagFld").click()
        self.assertEqual(self.active_id(), "Edit1")
        # A click on the row already selected converts what the input holds now.
        self.el("BtnLength").click()
        self.choose("ListBox2", "μm")
        self.type_input("5000", enter=False)
        self.js("document.getElementById('ListBox2').selectedOptions[0].click();")
        self.assertEqual(self.value("Edit2"), "5")
        self.assertEqual(self.active_id(), "Edit1")
        # A screen reader hears the result with its unit.
        self.assertEqual(self.el("ResultSpoken").get_attribute("textContent"), "5 μm")
        # An emptied input empties the result, for ratio and temperature alike.
        for button in ("BtnLength", "BtnTemp"):
            self.el(button).click()
            self.type_input("", enter=False)
            self.choose("ListBox2", self.list_labels("ListBox2")[1])
            self.assertEqual(self.value("Edit2"), "", button)

    def test_results_equal_the_cli_s_in_every_category_and_both_modes(self):
        categories = self.js("return [...document.querySelectorAll('#PnlCategory button:not(:disabled)')]"
                             ".map(b => b.id);")
        checked = 0
        for exact in (False, True):
            self.open_page()
            if exact:
                self.el("MenuExactValues").click()
            for number, button in enumerate(categories, start=1):
                self.el(button).click()
                labels = self.list_labels("ListBox1")
                # Every row as the target of the first, a middle and the last row.
                sources = sorted({0, len(labels) // 2, len(labels) - 1})
                values = ["1", "-40.25", "3.5E12"] if number == 15 else ["1", "123.456", "7.5E-8"]
                page = self.js("""
                    const [sources, values] = arguments;
                    const from = document.getElementById('ListBox1');
                    const to = document.getElementById('ListBox2');
                    const input = document.getElementById('Edit1');
                    const out = {};
                    for (const value of values) {
                      input.value = value;
                      for (const s of sources) {
                        from.selectedIndex = s;
                        from.dispatchEvent(new Event('change'));
                        const row = [];
                        for (let t = 0; t < to.options.length; ++t) {
                          to.selectedIndex = t;
                          to.dispatchEvent(new Event('change'));
                          row.push(document.getElementById('Edit2').value);
                        }
                        out[value + '|' + s] = row;
                      }
                    }
                    return out;""", sources, values)
                for value in values:
                    for s in sources:
                        expected = cli_listing(number, value, labels[s], exact)[:len(labels)]
                        self.assertEqual(page[f"{value}|{s}"], expected,
                                         f"{button} {value} {labels[s]} exact={exact}")
                        checked += len(labels)
        self.assertGreater(checked, 2000)

    def test_errors_show_the_window_s_text_and_no_result(self):
        from selenium.webdriver.common.keys import Keys
        self.type_input("")
        self.choose("ListBox2", "inch")
        self.assertEqual(self.value("Edit2"), "")
        for typed in ("abc", "<b>1</b>", "1e99999"):
            self.type_input("1")
            self.assertNotEqual(self.value("Edit2"), "")
            self.type_input(typed)
            _, err, status = cli("--", typed, "nm", "inch")
            self.assertNotEqual(status, 0)
            expected = err.strip().removeprefix("mervalo-cli: ")
            self.assertEqual(self.error_text(), expected.rstrip(".") + ".")
            self.assertEqual(self.js("return document.getElementById('ErrorBox').getAttribute('role');"),
                             "alertdialog")
            self.assertEqual(self.value("Edit2"), "")
            self.close_error()
            self.assertEqual(self.active_id(), "Edit1")
        # Pasted text: a NUL is a character of the input, not its end, and a long paste
        # is cut where the window's field cuts it.
        for pasted, shown in (("1\x002", "'1\x002' is not a valid floating point value."),
                              ("9" * 100000, "'" + "9" * 32767 + "' is not a valid floating point value.")):
            self.js("const e = document.getElementById('Edit1'); e.value = ''; e.focus();"
                    "document.execCommand('insertText', false, arguments[0]);", pasted)
            self.el("Edit1").send_keys(Keys.ENTER)
            self.assertEqual(self.error_text(), shown)
            self.assertEqual(self.value("Edit2"), "")
            self.close_error()
        # A category button with a bad input switches the lists and reports the error.
        self.type_input("abc", enter=False)
        self.el("BtnMass").click()
        self.assertEqual(self.el("Label3").text, "질량")
        self.assertEqual(self.error_text(), "'abc' is not a valid floating point value.")
        self.close_error()
        # Overflow, as the window words it.
        self.type_input("1e4920")
        self.el("BtnLength").click()
        self.choose("ListBox1", "parsec")
        self.assertEqual(self.error_text(), "Floating point overflow.")
        self.close_error()

    def test_exact_mode_marks_and_swap(self):
        self.choose("ListBox1", "리")
        self.choose("ListBox2", "meter")
        self.assertEqual(self.value("Edit2"), "400")
        mark = self.el("DeviationMark")
        self.assertTrue(mark.is_displayed())
        self.assertIn("정의값 392.7273", mark.get_attribute("aria-label"))
        # The mark's words are on the page too, for a finger or a keyboard.
        self.assertIn("정의값 392.7273", self.el("ResultNotes").text)
        # Pressed from the keyboard, the mark switches the mode and keeps the focus.
        self.js("arguments[0].focus();", mark)
        from selenium.webdriver.common.keys import Keys
        mark.send_keys(Keys.ENTER)
        self.assertEqual(self.active_id(), "DeviationMark")
        self.assertTrue(self.el("MenuExactValues").is_selected())
        self.assertEqual(self.value("Edit2"), "392.7273")
        self.assertTrue(self.el("ExactModeBadge").is_displayed())
        self.assertTrue(self.driver.title.endswith(" · 정의값으로 계산"))
        self.el("MenuSwapUnits").click()
        self.assertEqual((self.selected("ListBox1"), self.selected("ListBox2")), ("meter", "리"))
        out, _, _ = cli("--exact", "1", "meter", "리")
        self.assertEqual(self.value("Edit2"), out.strip())
        self.el("MenuExactValues").click()
        self.assertEqual(self.value("Edit2"), "0.0025")
        # Below absolute zero: the result is the formulas', with the warning beside it.
        self.el("BtnTemp").click()
        self.type_input("-300")
        warning = self.el("BelowAbsoluteZero")
        self.assertTrue(warning.is_displayed())
        self.assertIn("절대영도(-273 ℃)", warning.get_attribute("aria-label"))

    def test_copy_puts_the_result_on_the_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.choose("ListBox1", "meter")
        self.choose("ListBox2", "inch")
        self.el("MenuCopyResult").click()
        self.wait_for("document.getElementById('Status').textContent !== ''")
        copied = self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('failed: ' + e));")
        self.assertEqual(copied, "39.37008")

    def test_finder_puts_units_into_either_list(self):
        from selenium.webdriver.common.keys import Keys
        self.el("MenuFindUnit").click()
        field = self.el("FindText")
        self.assertEqual(self.active_id(), "FindText")
        field.send_keys("psi")
        self.assertEqual(self.js("return document.getElementById('FindList').options[0].text;"),
                         "psi — 압력")
        field.send_keys(Keys.ENTER)
        self.assertEqual((self.el("Label3").text, self.selected("ListBox1")), ("압력", "psi"))
        self.el("MenuFindUnit").click()
        self.el("FindText").send_keys("ksi")
        self.el("FindText").send_keys(Keys.SHIFT, Keys.ENTER)
        self.assertEqual(self.selected("ListBox2"), "ksi")
        self.type_input("1")
        out, _, _ = cli("1", "psi", "ksi")
        self.assertEqual(self.value("Edit2"), out.strip())
        # On a touch screen, the buttons do what Enter and Shift+Enter do.
        self.el("MenuFindUnit").click()
        self.el("FindText").send_keys("MPa")
        self.el("FindToTarget").click()
        self.assertEqual((self.selected("ListBox1"), self.selected("ListBox2")), ("psi", "MPa"))
        self.assertEqual(self.value("Edit2"), "0.006894757")
        # A misspelling offers close names under a note.
        self.el("MenuFindUnit").click()
        self.el("FindText").send_keys("inhc")
        self.assertTrue(self.el("FindNote").is_displayed())
        self.assertIn("inch — 길이", self.list_labels("FindList"))
        self.el("FindText").send_keys(Keys.ESCAPE)
        self.wait_for("!document.getElementById('FindUnit').open")

    def test_all_units_and_tables(self):
        self.type_input("2")
        self.el("MenuAllUnits").click()
        rows = self.js("return [...document.querySelectorAll('#AllUnitsGrid tbody tr')]"
                       ".map(r => [...r.cells].map(c => c.textContent));")
        out, _, _ = cli("--category", "1", "2", "nm")
        expected = [line.split("\t") for line in out.splitlines()]
        self.assertEqual([r[:2] for r in rows], expected)
        self.assertEqual(self.el("AllUnitsHeading").text, "길이: 2 nm")
        from selenium.webdriver.common.keys import Keys
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait_for("!document.getElementById('AllUnits').open")
        self.assertEqual(self.active_id(), "Edit1")
        self.el("MenuViewConstTable").click()
        self.assertEqual(self.el("TableName").text, "상수 테이블")
        self.assertIn("Avogadro Number", self.el("ConstGrid").text)
        self.el("BtnTableChange").click()
        self.assertEqual(self.el("TableName").text, "접두어 크기")
        self.assertIn("1 μ(micro)", self.el("ConstGrid").text)
        self.el("BitBtn1").click()
        # Back from a modal dialog the input reads "1" again, its result beside it.
        self.wait_for("!document.getElementById('FrmConst').open")
        self.assertEqual((self.value("Edit1"), self.value("Edit2")), ("1", "1"))

    def test_keyboard_and_screen_reader_names(self):
        names = self.js("""
            return [...document.querySelectorAll('main input, main select, main button, main a')]
              .filter(e => !e.hidden && e.offsetParent !== null)
              .map(e => e.id);""")
        for id_ in names:
            self.assertTrue(self.el(id_).accessible_name.strip(), f"{id_} has no accessible name")
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.common.action_chains import ActionChains
        # Tab from the input reaches the result, then the lists; Enter in a list converts.
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.active_id(), "Edit2")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.active_id(), "ListBox1")
        ActionChains(self.driver).send_keys(Keys.DOWN).perform()
        self.assertEqual((self.selected("ListBox1"), self.value("Edit2")), ("μm", "1000"))
        self.assertEqual(self.active_id(), "ListBox1")

    def test_dark_scheme_and_phone_width(self):
        d = self.driver
        d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                          {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        colours = self.js("""
            const rgb = (c) => c.match(/\\d+/g).slice(0, 3).map(Number);
            const lum = ([r, g, b]) => (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
            const s = getComputedStyle(document.body);
            const f = getComputedStyle(document.getElementById('Edit1'));
            return [lum(rgb(s.backgroundColor)), lum(rgb(s.color)), lum(rgb(f.backgroundColor)),
                    lum(rgb(f.color))];""")
        self.assertLess(colours[0], 0.25)
        self.assertGreater(colours[1], 0.75)
        self.assertLess(colours[2], 0.3)
        self.assertGreater(colours[3], 0.75)
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        d.get(self.site.url)
        self.wait_for("document.body.dataset.ready === 'true'")
        for opener in (None, "MenuFindUnit", "MenuAllUnits", "MenuViewConstTable"):
            if opener:
                self.el(opener).click()
            width = self.js("return [document.documentElement.scrollWidth,"
                            " document.documentElement.clientWidth];")
            self.assertLessEqual(width[0], width[1], f"sideways scrolling with {opener}")
            self.js("document.querySelectorAll('dialog[open]').forEach(d => d.close());")

    def test_installs_and_works_offline_after_a_reload(self):
        # The worker has kept the site once it controls the page (it claims it on
        # activation, after its cache is filled).
        self.wait_for("navigator.serviceWorker.controller !== null")
        # The browser would offer to install it as an app.
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        self.site.stop()
        try:
            self.driver.get(self.site.url)
            self.wait_for("document.body.dataset.ready === 'true'")
            self.choose("ListBox1", "meter")
            self.choose("ListBox2", "inch")
            self.assertEqual(self.value("Edit2"), "39.37008")
        finally:
            self.site.start()


def main():
    global SITE, CLI
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    SITE, CLI = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    reason = missing_tools()
    if reason:
        print(f"page_test: skipped: {reason} (bash scripts/deps.sh browser installs it)")
        return
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        sys.exit(f"page_test: no site in {SITE} (bash scripts/web.sh build writes it)")
    unittest.main(argv=[sys.argv[0], "-v"])


if __name__ == "__main__":
    main()
