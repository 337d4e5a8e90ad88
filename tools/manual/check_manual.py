#!/usr/bin/env python3
"""Reads the user's manual back with pdftotext and checks it against the help
pages: the title page, then every page the contents names, each starting a
new PDF page, in the contents' order, with its text.
Usage: check_manual.py <help folder> <manual.pdf>"""
import html
import os
import re
import shutil
import subprocess
import sys
import unicodedata

SKIP = 77


def words(text):
    return ' '.join(html.unescape(re.sub(r'<[^>]+>', ' ', text)).split())


def letters(text):
    """Letters and digits only: line breaks after a slash and dashes the
    text extraction drops do not count."""
    return ''.join(c for c in text if c.isalnum())


def main():
    folder, pdf = sys.argv[1], sys.argv[2]
    if not shutil.which('pdftotext'):
        print('pdftotext is missing: install poppler-utils (scripts/setup.sh)')
        return SKIP
    text = subprocess.run(['pdftotext', '-enc', 'UTF-8', pdf, '-'], check=True, capture_output=True,
                          text=True).stdout
    # Ligatures (fi, fl) come back as single letters: compare their plain forms.
    text = unicodedata.normalize('NFKC', text)
    pdf_pages = [letters(p) for p in text.split('\f')]
    faults = []
    if not pdf_pages or 'Quorvane' not in pdf_pages[0] or 'UsersManual' not in pdf_pages[0]:
        faults.append('the first page is not the title page')
    contents = open(os.path.join(folder, '00.00.html'), encoding='utf-8').read()
    order = []
    for name in re.findall(r'href="([^"#:/]+\.html)"', contents):
        if name not in order:
            order.append(name)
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
        at = found + 1
    for fault in faults:
        print(fault)
    print('%d PDF pages, %d help pages checked' % (len(pdf_pages), len(order) + 1))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
