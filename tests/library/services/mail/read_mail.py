#!/usr/bin/python3
"""Reads a delivered message with Python's email package: prints its header
lines (decoded, one "Name: value" a line), then "--", then the text body,
and writes each attachment's bytes into the folder given; then "--" and the
Message-ID as the package parses it, with the number of its defects."""
import email
import email.policy
import os
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
for name, value in message.items():
    if name in ("Date", "Message-ID", "Content-Type", "MIME-Version", "X-Peer", "X-MailFrom", "X-RcptTo"):
        continue
    print(f"{name}: {value}")
print("--")
body = message.get_body(preferencelist=("plain",))
text = body.get_content() if body else ""
print(text, end="" if text.endswith("\n") else "\n")
print("--")
for part in message.iter_attachments():
    name = part.get_filename()
    print(f"{name} {part.get_content_type()}")
    with open(os.path.join(sys.argv[2], name), "wb") as f:
        f.write(part.get_payload(decode=True))
print("--")
ids = message.get_all("Message-ID") or []
for value in ids:
    print(f"{value} defects:{len(value.defects)}")
