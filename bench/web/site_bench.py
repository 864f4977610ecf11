#!/usr/bin/env python3
"""The web page's size and first-conversion time, in headless Chromium.

Usage: bench/web/site_bench.py [SITE_DIR] [RUNS]   (defaults: build-web/site, 15)
Prints the site's size, each file compressed with gzip -9 as a server sends it, and the
median time from navigation to the page's first conversion on screen (its
'mervalo-ready' mark), against a plain page of the same markup and style whose script
fills the lists from a fixed table without the core. Each run starts with an empty
browser cache and no service worker, as a first visit does.
Needs: bash scripts/web.sh build; chromium, chromium-driver, python3-selenium
(bash scripts/deps.sh browser). Run with /usr/bin/python3.
"""
import gzip
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")

# The plain page: the same start (lists filled, "1" in the input, ready mark), no core.
PLAIN_SCRIPT = """
const labels = %s;
for (const id of ['ListBox1', 'ListBox2']) {
  const list = document.getElementById(id);
  list.replaceChildren(...labels.map((label) => new Option(label)));
  list.selectedIndex = 0;
}
document.getElementById('Label3').textContent = '길이';
const input = document.getElementById('Edit1');
input.value = '1';
input.focus();
input.select();
document.body.dataset.ready = 'true';
performance.mark('mervalo-ready');
"""


def site_size(site):
    total = 0
    rows = []
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            size = len(gzip.compress(f.read(), 9))
        rows.append((name, size))
        total += size
    return total, rows


def serve(folder):
    process = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "serve_site.py"),
                                folder, "--port", "0"], stdout=subprocess.PIPE, text=True)
    return process, process.stdout.readline().strip()


def first_conversion_ms(driver, url, runs):
    times = []
    origin = url.rstrip("/")
    for _ in range(runs):
        driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
        driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        driver.get("about:blank")
        driver.get(url)
        for _ in range(600):
            t = driver.execute_script(
                "const m = performance.getEntriesByName('mervalo-ready');"
                "return m.length ? m[0].startTime : null;")
            if t is not None:
                times.append(t)
                break
            driver.execute_script("return new Promise(r => setTimeout(r, 10));")
        else:
            sys.exit(f"site_bench: {url} never became ready")
    return statistics.median(times)


def main():
    site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web", "site"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"site_bench: no site in {site} (bash scripts/web.sh build)")
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    total, rows = site_size(site)
    print("site, gzip -9 per file:")
    for name, size in rows:
        print(f"  {name:24} {size:9,} bytes")
    print(f"  {'all':24} {total:9,} bytes ({total / 1024:.1f} KiB)")

    with tempfile.TemporaryDirectory() as plain:
        for name in ("index.html", "style.css"):
            shutil.copy(os.path.join(site, name), plain)
        # The same labels the real page shows first, so both lay out the same lists.
        labels = subprocess.run([os.path.join(ROOT, "build", "cli", "mervalo-cli"), "--category", "1",
                                 "1", "nm"], capture_output=True, text=True).stdout
        labels = [line.split("\t")[0] for line in labels.splitlines()][:27] if labels else ["nm"]
        import json
        with open(os.path.join(plain, "app.js"), "w", encoding="utf-8") as f:
            f.write(PLAIN_SCRIPT % json.dumps(labels, ensure_ascii=False))
        with open(os.path.join(plain, "index.html"), encoding="utf-8") as f:
            html = f.read().replace('<link rel="modulepreload" href="mervalo-core.js">\n', "")
        # Nor does it fetch and compile the core early, as the real page's first script does.
        html = re.sub(r"<script>.*?</script>\n", "", html, flags=re.S)
        with open(os.path.join(plain, "index.html"), "w", encoding="utf-8") as f:
            f.write(html)

        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium")
        for arg in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu"):
            options.add_argument(arg)
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        servers = []
        try:
            results = {}
            for name, folder in (("page", site), ("plain", plain)):
                process, url = serve(folder)
                servers.append(process)
                first_conversion_ms(driver, url, 2)  # warm the browser itself
                results[name] = first_conversion_ms(driver, url, runs)
        finally:
            driver.quit()
            for process in servers:
                process.terminate()
    print(f"navigation to first conversion, median of {runs}:")
    print(f"  page with the core   {results['page']:7.1f} ms")
    print(f"  plain page           {results['plain']:7.1f} ms")
    print(f"  ratio                {results['page'] / results['plain']:7.2f}x")


if __name__ == "__main__":
    main()
