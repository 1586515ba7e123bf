#!/usr/bin/env python3
"""Rebuilds the seed corpus fuzz/corpus from the black-box cases.

    fuzz/seeds.py FUZZ-BINARY [CORPUS-DIR...]

Each case of tests/cases/*.t, and each row of a case's table, becomes one
input of the fuzz target: its arguments as the command line, its first rule
file, its first document (or -i string) and one more of its files, with the
names the target uses (r.ryn, a.txt, b.txt; c.txt for a file found through
-I, whose folder becomes sub) put in place of the case's own names, in the
files and on the command line. These seeds, the corpus
kept so far and any CORPUS-DIR given (a longer run's corpus, say), each cut
to MAX_LEN bytes, are then merged with -merge=1 into a fresh fuzz/corpus: a
file is kept only if it covers an edge that no file kept before covers. The
inputs of findings (named regress-*) are kept under their names.
Rerun it when the cases change.
"""

import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "..", "tests", "cases")
CORPUS = os.path.join(HERE, "corpus")
SEPARATOR = b"\n=====\n"
MAX_LEN = 4096  # the -max_len of the runs: no input is longer
PART_LIMIT = 2048  # longer contents (repeat=N) are cut; documents grow them again

# The options that take arguments, with how many (the option table of
# app/options.cc); every other argument that begins with a dash is an option
# without arguments, the rest are source files.
ARITY = {"-r": 1, "-o": 1, "-D": 1, "-M": 1, "-I": 1, "-i": 2}


def unescape(line):
    out = bytearray()
    i = 0
    while i < len(line):
        c = line[i]
        if c != ord("\\"):
            out.append(c)
            i += 1
            continue
        e = chr(line[i + 1])
        if e == "x":
            out.append(int(line[i + 2:i + 4], 16))
            i += 4
            continue
        out += {"\\": b"\\", "t": b"\t", "r": b"\r", "n": b"\n", "0": b"\0"}[e]
        i += 2
    return bytes(out)


def compose(lines, flags):
    esc = "esc" in flags
    unit = b""
    for k, line in enumerate(lines):
        unit += unescape(line) if esc else line
        if "noeol" not in flags or k + 1 < len(lines):
            unit += b"\n"
    repeat = 1
    for f in flags:
        if f.startswith("repeat="):
            repeat = int(f[7:])
    # Enough copies to fill the part, no more.
    if unit:
        repeat = min(repeat, PART_LIMIT // len(unit) + 1)
    return (unit * repeat)[:PART_LIMIT]


def read_table(body):
    """The rows of a table section as cases: the file cell as a.txt, the args
    cell's options before a.txt, as the runner reads them."""
    rows = []
    cell = None  # the lines of the file cell, while '|' lines continue it
    for raw in body:
        text = raw.lstrip(b" \t")
        if not text:
            continue
        if text == b"--" or text.startswith(b"-- "):
            rows.append({"files": {}, "args": ["a.txt"], "file": None})
            cell = None
            continue
        if not rows:
            continue
        row = rows[-1]
        if text.startswith(b"|"):
            if cell is not None:
                cell[1].append(text[1:])
            continue
        bar = text.find(b"|")
        words = (text if bar < 0 else text[:bar]).decode("latin-1").split()
        cell = None
        if words and words[0] == "file" and bar >= 0:
            cell = (words[1:], [text[bar + 1:]])
            row["file"] = cell
        elif words and words[0] == "args":
            row["args"] = words[1:] + ["a.txt"]
    for row in rows:
        if row["file"] is not None:
            flags, lines = row.pop("file")
            row["files"]["a.txt"] = compose(lines, flags)
        else:
            row.pop("file")
    return rows


def read_cases(path):
    """The cases of a case file: (name, files {path: bytes}, args [str])."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    cases = []
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line == b"###" or line.startswith(b"### "):
            cases.append({"files": {}, "args": []})
            continue
        if not (line == b"---" or line.startswith(b"--- ")) or not cases:
            continue
        body = []
        while i < len(lines) and not lines[i].startswith(b"###") and not lines[i].startswith(b"---"):
            body.append(lines[i])
            i += 1
        if i == len(lines) or lines[i].startswith(b"###"):
            while body and body[-1] == b"":
                body.pop()
        words = line[3:].decode("latin-1").split()
        if not words:
            continue
        case = cases[-1]
        if words[0] == "table":
            cases.pop()
            cases += read_table(body)
        elif words[0] == "file" and len(words) >= 2:
            case["files"][words[1]] = compose(body, words[2:])
        elif words[0] == "args":
            esc = "esc" in words[1:]
            case["args"] = [(unescape(b) if esc else b).decode("latin-1") for b in body]
    return cases


def seed_of(case):
    """The fuzz input for a case, or None when it runs no document."""
    args, files = case["args"], case["files"]
    rules = []
    sources = []
    string = None
    folder = None  # the first -I folder's last component
    i = 0
    while i < len(args):
        a = args[i]
        n = ARITY.get(a, 0)
        if a == "-r" and i + 1 < len(args):
            rules.append(args[i + 1])
        elif a == "-I" and i + 1 < len(args) and folder is None:
            folder = args[i + 1].rstrip("/").split("/")[-1]
        elif a == "-i" and i + 2 < len(args) and string is None and not sources:
            string = args[i + 1]
        elif not a.startswith("-") or a == "-":
            sources.append(a)
        i += n + 1
    if string is None and not sources:
        return None
    rule_name = rules[0] if rules else None
    doc_name = sources[0] if string is None else None
    others = [n for n in files if n not in (rule_name, doc_name)]
    # A file of the -I folder, named in the documents by its path inside it.
    found = None
    if folder:
        for n in others:
            if n.startswith(folder + "/") or ("/" + folder + "/") in n:
                found = n
                break
    second_name = sources[1] if len(sources) > 1 else (found or (others[0] if others else None))
    found_as = found[found.find(folder + "/") + len(folder) + 1:] if found == second_name and found else None
    if len(rules) > 1:
        second_name = rules[1]
    renames = [(rule_name, "r.ryn"), (doc_name, "a.txt"), (second_name, "b.txt"), (found_as, "c.txt")]

    def rename(data):
        for old, new in renames:
            if old:
                for q in (b'"', b"'"):
                    data = data.replace(q + old.encode("latin-1") + q, q + new.encode() + q)
        return data

    # The command line with the same names; the first -i string is the
    # document (%a), and an argument that holds a blank cannot be a word.
    words = []
    i = 0
    while i < len(args):
        a = args[i]
        taken = args[i:i + ARITY.get(a, 0) + 1]
        i += len(taken)
        if a == "-I":
            taken = ["-I", "sub"]
        elif a == "-i" and len(taken) == 3 and taken[1] == string:
            taken = ["-i", "%a", taken[2]]
        taken = [dict((o, n) for o, n in renames if o).get(w, w) for w in taken]
        if any(not w or any(c in w for c in " \t\r\n") for w in taken):
            continue
        words += taken

    rule_text = files.get(rule_name, b"") if rule_name else b""
    if string is not None:
        doc = string.encode("latin-1")
    else:
        doc = files.get(doc_name, b"")
    second = files.get(second_name, b"") if second_name else b""
    line = " ".join(words).encode("latin-1")
    return (line + b"\n" + SEPARATOR.join([rename(rule_text), rename(doc), rename(second)]))[:MAX_LEN]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    extra = [os.path.abspath(d) for d in sys.argv[2:]]
    with tempfile.TemporaryDirectory() as tmp:
        seeds = os.path.join(tmp, "seeds")
        os.mkdir(seeds)
        n = 0
        for name in sorted(os.listdir(CASES)):
            if not name.endswith(".t"):
                continue
            for case in read_cases(os.path.join(CASES, name)):
                seed = seed_of(case)
                if seed is None:
                    continue
                with open(os.path.join(seeds, "%s-%04d" % (name[:-2], n)), "wb") as f:
                    f.write(seed)
                n += 1
        print("%d seeds from the cases" % n)
        # The corpus kept so far and the folders given, each input cut to MAX_LEN.
        old = os.path.join(tmp, "old")
        os.mkdir(old)
        for k, d in enumerate([CORPUS] + extra):
            if not os.path.isdir(d):
                continue
            for name in os.listdir(d):
                with open(os.path.join(d, name), "rb") as f:
                    data = f.read(MAX_LEN)
                with open(os.path.join(old, "%d-%s" % (k, name)), "wb") as f:
                    f.write(data)
        fresh = os.path.join(tmp, "corpus")
        os.mkdir(fresh)
        # An input is kept for the edges it covers first, not for hit counts
        # or comparisons, which would keep thousands.
        subprocess.run([binary, "-merge=1", "-use_counters=0", "-use_cmp=0", "-close_fd_mask=3", "-timeout=10", "-max_len=%d" % MAX_LEN,
                        "-artifact_prefix=" + tmp + "/", fresh, old, seeds],
                       check=True, cwd=tmp)
        # The inputs of findings, named regress-*, stay under their names
        # whatever the merge keeps.
        kept = os.path.join(tmp, "kept")
        os.mkdir(kept)
        for name in os.listdir(CORPUS) if os.path.isdir(CORPUS) else []:
            if name.startswith("regress-"):
                shutil.copy(os.path.join(CORPUS, name), kept)
        shutil.rmtree(CORPUS, ignore_errors=True)
        shutil.copytree(fresh, CORPUS)
        for name in os.listdir(kept):
            with open(os.path.join(kept, name), "rb") as f:
                data = f.read()
            same = os.path.join(CORPUS, hashlib.sha1(data).hexdigest())
            if os.path.exists(same):
                os.remove(same)
            shutil.copy(os.path.join(kept, name), CORPUS)
        print("%d files in %s" % (len(os.listdir(CORPUS)), os.path.relpath(CORPUS)))


if __name__ == "__main__":
    main()
