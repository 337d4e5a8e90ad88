#!/usr/bin/env python3
"""Reads the user's manual back with pdftotext and qpdf and checks it against
the help pages: the title page, then every page the contents names, each
starting a new PDF page, in the contents' order, with its text as typed (a
search for "Define" finds every page that shows it); the contents give each
page's number and link to it, and the PDF's outline holds every heading of
the contents and every page, leading to the page.
Usage: check_manual.py <help folder> <manual.pdf>"""
import html
import json
import os
import re
import shutil
import subprocess
import sys

SKIP = 77


def words(text):
    return ' '.join(html.unescape(re.sub(r'<[^>]+>', ' ', text)).split())


def letters(text):
    """Letters and digits only: line breaks after a slash and dashes the
    text extraction drops do not count."""
    return ''.join(c for c in text if c.isalnum())


def contents_order(contents):
    """The headings (h2, h3) and the pages the contents links to, each once, in order."""
    items, seen = [], set()
    for heading, title, page, name in re.findall(
            r'<(h2|h3)>(.*?)</\1>|<a href="([^"#:/]+\.html)">(.*?)</a>', contents, re.S):
        if heading:
            items.append((heading, words(title)))
        elif page != '00.00.html' and page not in seen:
            seen.add(page)
            items.append((page, words(name)))
    return items


def qpdf_json(pdf, key):
    return json.loads(subprocess.run(['qpdf', '--json', '--json-key=' + key, pdf], check=True,
                                     capture_output=True, text=True).stdout)


def check_outline(pdf, items, starts, faults):
    """The outline: Contents, then each h2 with its pages and h3s below it."""
    outline = []

    def walk(nodes, depth):
        for node in nodes:
            outline.append((depth, node['title'], node['destpageposfrom1']))
            walk(node['kids'], depth + 1)
    walk(qpdf_json(pdf, 'outlines')['outlines'], 0)
    expected = [(0, 'Contents', 2)]
    depth = 0
    for kind, title in items:
        if kind == 'h2':
            depth = 1
            expected.append((0, title, None))
        elif kind == 'h3':
            depth = 2
            expected.append((1, title, None))
        else:
            expected.append((depth, title, starts.get(kind)))
    # A heading leads to its first page.
    for i, (d, title, page) in enumerate(expected):
        if page is None:
            expected[i] = (d, title, next((p for _, _, p in expected[i + 1:] if p is not None), None))
    if outline != expected:
        for got, want in zip(outline, expected):
            if got != want:
                faults.append('outline: %s, expected %s' % (got, want))
                break
        if len(outline) != len(expected):
            faults.append('outline: %d items, expected %d' % (len(outline), len(expected)))


def check_contents(pdf, items, starts, contents_pages, faults):
    """Each page's line on the contents gives the page it starts on and links there."""
    text = subprocess.run(['pdftotext', '-layout', '-enc', 'UTF-8', '-f', '2', '-l', str(contents_pages + 1),
                           pdf, '-'], check=True, capture_output=True, text=True).stdout
    lines = [m.groups() for m in (re.match(r'\s*(\S.*?)\s{2,}(\d+)\s*$', line) for line in text.splitlines()) if m]
    info = qpdf_json(pdf, 'qpdf')['qpdf'][1]
    pages = [p['object'] for p in qpdf_json(pdf, 'pages')['pages']]
    links = []
    value = lambda o: info['obj:' + o]['value'] if isinstance(o, str) else o
    for index in range(1, contents_pages + 1):
        for annot in value(value(pages[index]).get('/Annots', [])):
            dest = value(annot).get('/Dest')
            if dest and dest[0] in pages:
                links.append(pages.index(dest[0]) + 1)
    page_items = [(name, title) for name, title in items if name.endswith('.html')]
    if len(lines) != len(page_items):
        faults.append('the contents have %d numbered lines for %d pages' % (len(lines), len(page_items)))
    for (name, title), (shown, number) in zip(page_items, lines):
        if (shown, int(number)) != (title, starts.get(name)):
            faults.append('the contents give %s as page %s; %s starts on page %s' %
                          (shown, number, title, starts.get(name)))
    if links != [starts.get(name) for name, _ in page_items]:
        faults.append('the contents\' links do not lead to the pages in order')


def main():
    folder, pdf = sys.argv[1], sys.argv[2]
    for tool in ('pdftotext', 'qpdf'):
        if not shutil.which(tool):
            print('%s is missing: install poppler-utils and qpdf (scripts/setup.sh)' % tool)
            return SKIP
    # The text as a search in a viewer sees it: no ligatures folded back.
    text = subprocess.run(['pdftotext', '-enc', 'UTF-8', pdf, '-'], check=True, capture_output=True,
                          text=True).stdout
    raw_pages = text.split('\f')
    pdf_pages = [letters(p) for p in raw_pages]
    faults = []
    if not pdf_pages or 'Quorvane' not in pdf_pages[0] or 'UsersManual' not in pdf_pages[0]:
        faults.append('the first page is not the title page')
    contents = open(os.path.join(folder, '00.00.html'), encoding='utf-8').read()
    items = contents_order(contents)
    order = [name for name, _ in items if name.endswith('.html')]
    starts = {}
    at = 1
    for name in ['00.00.html'] + order:
        page = open(os.path.join(folder, name), encoding='utf-8').read()
        title = words(re.search(r'<h1>(.*?)</h1>', page, re.S).group(1))
        # The page's first paragraph is on its first PDF page (a list of
        # links that runs over may start a PDF page with the same words).
        first = re.search(r'<p>(.*?)</p>', page.split('</h1>', 1)[1], re.S)
        start = ' '.join(words(first.group(1)).split()[:8]) if first else ''
        found = next((i for i in range(at, len(pdf_pages))
                      if pdf_pages[i].startswith(letters(title)) and letters(start) in pdf_pages[i]), None)
        if found is None:
            faults.append('%s ("%s", "%s") does not start a page after page %d' % (name, title, start, at + 1))
            continue
        starts[name] = found + 1
        at = found + 1
    # "Define" is found on the pages of every help page that shows it.
    ends = sorted(starts.values()) + [len(raw_pages) + 1]
    for name, first_page in starts.items():
        shown = words(open(os.path.join(folder, name), encoding='utf-8').read().split('<body>', 1)[-1])
        last_page = next(e for e in ends if e > first_page) - 1
        found = 'Define' in ''.join(raw_pages[first_page - 1:last_page])
        if ('Define' in shown) != found:
            faults.append('a search for "Define" %s %s' % ('misses' if not found else 'wrongly finds', name))
    if '00.00.html' in starts and order and order[0] in starts:
        check_contents(pdf, items, starts, starts[order[0]] - starts['00.00.html'], faults)
        check_outline(pdf, items, starts, faults)
    for fault in faults:
        print(fault)
    print('%d PDF pages, %d help pages checked' % (len(pdf_pages), len(order) + 1))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
