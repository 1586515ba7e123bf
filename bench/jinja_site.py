#!/usr/bin/python3
"""The 2 000-page site of bench/run's blog workload rendered with Jinja2, in
one process, as a blogger who picks Python would write it: each page a
template that calls the macros of site.j2, written to a file of its own.

    jinja_site.py TEMPLATE-FOLDER OUTPUT-FOLDER COUNT

renders TEMPLATE-FOLDER/pK.j2 into OUTPUT-FOLDER/pK.html for K = 1..COUNT.
Debian's python3-jinja2; run by /usr/bin/python3, so that it is that one.
"""

import sys

import jinja2


def main():
    templates, out, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    env = jinja2.Environment(loader=jinja2.FileSystemLoader(templates),
                             autoescape=False, keep_trailing_newline=True)
    for k in range(1, count + 1):
        page = env.get_template(f"p{k}.j2").render()
        with open(f"{out}/p{k}.html", "w", encoding="utf-8") as f:
            f.write(page)


if __name__ == "__main__":
    main()
