#!/usr/bin/env python3
"""Writes one random test case for ryn into a directory.

    gen.py --seed SEED --dir DIR

The case is made of rule files (r0.ryn, r1.ryn), documents (d0.txt, d1.txt,
d2.txt), a data file (x.txt) and the command line, written to DIR/args as
NUL-separated arguments (and to DIR/args.txt, one quoted argument per line,
for people). The same seed always gives the same case.

The texts are built from the tokens of the document language. Each case
draws an error rate: most constructs are well-formed, so that a run gets
deep into its documents, and with that rate a construct takes one of its
odd or broken forms instead (unterminated strings, comments and tags, deep
nesting, huge numbers, odd ranges, limits near 65535, ...). Some texts are
then mutated at random (byte flips, insertions, deletions, splices).

Texts are Python strings whose characters are bytes 0-255 (latin-1), so any
byte can appear in them.
"""

import argparse
import os
import random

RULE_NAMES = ["a", "b", "r", "t", "box", "hi", "pre", "div", "p", "echo", "x.y", "_", "1", "R",
              "body", "inryn", "greet", "q", "w2"]
INT_VARS = ["i", "j", "n", "k", "x_1"]
STR_VARS = ["s", "u", "S", "t.x"]
FILE_VARS = ["f", "g", "h"]
# Variables named like keywords hide the keywords: only in odd forms.
ODD_VARS = ["echo", "var", "inc", "string", "open", "inryn", "int"]
TAGS = ["b", "i", "div", "p", "span", "ul", "li", "em", "a", "BR", "3", "_x", "x.y", "body"]
VOID_TAGS = ["br", "hr", "img", "link", "meta"]
KEYWORDS = ["dec", "close", "echo", "inc", "inbody", "inryn", "inhtml", "intext", "open", "var"]
READ_FILES = ["d0.txt", "d1.txt", "d2.txt", "x.txt"] * 3 + ["d0.txt.html", "d1.txt.html", "out.html", "r0.ryn"]
BAD_FILES = ["nofile", "", ".", "sub", "sub/none", "d0.txt\x00x", "/nonexistent/x"]
WRITE_FILES = ["w.txt", "x.txt", "d0.txt.html", "d1.txt.html", "out.html", "d2.txt", "d1.txt", "i.html"]
NUMBERS = ["0", "1", "2", "3", "7", "10", "65535", "65536", "2147483647", "1000", "255", "42"]
ODD_NUMBERS = ["2147483648", "4294967295", "4294967296", "99999999999999999999999", "12abc", "3.9",
               "0x1F", "00", "0000000000000000000000000000001"]
ODD_BYTES = ["\x00", "\x01", "\x02", "\x03", "\r", "\t", "\x0b", "\x0c", "\x7f", "\x80", "\xa3",
             "\xe9", "\xe4", "\xff", "\\", "\"", "'", "<", ">", "$", "^", "[", "]", "{", "}", "(",
             ")", ";", ",", "!", "?", "/", "#", "-", "+", "*", "%", ":", "=", "\n", " ", "&"]
TOKENS = ["<", ">", "</", "<\\", "<!--", "-->", "<!", "<?", "</>", "<pre>", "</pre>", "<body>",
          "</body>", "<\\ echo ", "<\\var ", ";", ",", "(", ")", "[", "]", "{", "}", "$a", "^b", "$",
          "^", "\\$", "\"", "'", "\\", "\n", "\n\n", "\r\n", "int", "string", "#", "-2147483648",
          "2147483647", "/", "%", "*", "+", "-", ":", "=", "!", " ", "inryn", "inbody", "open",
          "close", "\"d0.txt\"", "\"d0.txt.html\"", "\"w\"", "\"r\""]


class Gen:
    def __init__(self, rnd):
        self.r = rnd
        self.err = self.pick([0.0, 0.0, 0.0005, 0.001, 0.003, 0.01, 0.03])
        self.fresh = 0  # counter for names of new variables
        self.rules = []  # (name, formals) of the rules defined so far
        self.names = set()
        self.opened = []  # file variables opened so far

    # --- small helpers -------------------------------------------------------

    def chance(self, p):
        return self.r.random() < p

    def bad(self, scale=1.0):
        """Whether this construct takes an odd or broken form."""
        return self.r.random() < self.err * scale

    def pick(self, seq):
        return self.r.choice(seq)

    def long_len(self):
        """A length close to one of the program's limits."""
        base = self.pick([65533, 65534, 65535, 65536, 65537, 131071, 131072])
        return base + self.r.randint(-2, 2)

    def odd_name(self):
        if self.chance(0.3):
            return self.pick(ODD_VARS)
        if self.chance(0.1):
            return "n" * self.long_len()
        return "".join(self.pick("abcXYZ019_.") for _ in range(self.r.randint(1, 12)))

    def int_var(self):
        return self.odd_name() if self.bad() else self.pick(INT_VARS)

    def str_var(self):
        return self.odd_name() if self.bad() else self.pick(STR_VARS)

    def file_var(self):
        if self.bad() or not self.opened:
            return self.odd_name() if self.chance(0.5) else self.pick(FILE_VARS)
        return self.pick(self.opened)

    def new_name(self, prefix):
        if self.bad():
            return self.odd_name()
        self.fresh += 1
        return "%s%d" % (prefix, self.fresh)

    def read_path(self):
        return self.pick(BAD_FILES) if self.bad() else self.pick(READ_FILES)

    def write_path(self):
        return self.pick(BAD_FILES) if self.bad() else self.pick(WRITE_FILES)

    def quote(self, body, q="\""):
        return q + body.replace("\\", "\\\\").replace(q, "\\" + q) + q

    def str_literal(self):
        q = self.pick(["\"", "\"", "'"])
        if self.bad(3):
            k = self.r.random()
            if k < 0.3:
                body = "s" * self.long_len()
            elif k < 0.4:
                body = self.pick(["abc", "x"]) * self.r.randint(1000, 40000)
            else:
                body = "".join(self.pick(ODD_BYTES + list("abcxyz019 ")) for _ in range(self.r.randint(0, 8)))
                body = body.replace(q, "\\" + q)
            if self.chance(0.2):
                return q + body  # unterminated
            return q + body + q
        return q + self.pick(["", "a", "abc", "abcdef", "12", "  42xyz", "-5", "+7", "x y", "\\n",
                              "\\t", "\\\\", "\\" + q, "<b>", "\xe9\xff", "2147483648", "-2147483649",
                              "<\\\\echo 1>", "line\\n"]) + q

    # --- expressions ---------------------------------------------------------

    def deep(self, open_, inner, close):
        n = self.pick([10, 500, 998, 999, 1000, 1001, 5000, 100000])
        return open_ * n + inner + close * n

    def int_expr(self, d=0):
        if self.bad(0.3):
            return self.pick([self.deep("(", "1", ")"), self.deep("-", "1", ""),
                              self.deep("#(", "'a'", ")"), self.deep("int string ", "1", ""),
                              self.pick(["1+", "1-", "2*", "7/", "1%", "-1*"]) * self.pick([100, 1000, 100000]) + "1",
                              "-2147483647-1", "(-2147483647-1)/-1", "(-2147483647-1)%-1", "2147483647+1",
                              "-2147483648", "0-2147483648", "2147483647*2147483647", "1/0", "1%0",
                              "5/2*0", "int '-2147483649'", "int '99999999999'", "int ''", "--2147483648",
                              "-(-2147483647-1)", "(-2147483647-1)*-1", "7%-2", "-7/2", "1 2", "1 ''",
                              "string 1", "'5'", "$a", "", ")", "int", "#", "-", "(1", "1+"])
        k = self.r.random()
        if d > 4 or k < 0.35:
            return self.int_atom()
        if k < 0.6:
            op = self.pick(["+", "-", "*", "/", "%"])
            rhs = self.int_expr(d + 1)
            if op in "/%" and not self.bad(5):
                rhs = self.pick(["1", "2", "3", "7", "-1", "-7"])
            return self.int_expr(d + 1) + self.pick(["", " "]) + op + self.pick(["", " "]) + rhs
        if k < 0.7:
            return "(" + self.int_expr(d + 1) + ")"
        if k < 0.78:
            return self.pick(["-", "+", "- ", "--", "-+-"]) + self.int_expr(d + 1)
        if k < 0.89:
            return "#" + self.str_factor(d + 1)
        return "int " + self.pick(["'12'", "' 42x'", "'-7'", "'+3'", "string 5", "'2147483648'"] +
                                  [self.str_factor(d + 1)] * (1 if self.bad(3) else 0))

    def int_atom(self):
        if self.bad():
            return self.pick(ODD_NUMBERS)
        return self.pick(NUMBERS) if self.chance(0.6) else self.int_var()

    def str_factor(self, d=0):
        k = self.r.random()
        if self.bad(0.3):
            return self.pick([self.deep("(", "'x'", ")"), self.deep("string #", "'x'", ""), "", "3",
                              "$b", "<", "string", "(", "('a'", "string 2+3"])
        if d > 4 or k < 0.45:
            return self.str_literal()
        if k < 0.7:
            return self.str_var()
        if k < 0.77 and self.opened:
            return self.file_var()
        if k < 0.87:
            return "string " + self.pick(["", "-"]) + self.int_atom()
        return "(" + self.str_expr(d + 1) + ")"

    def range_(self, d):
        if self.bad(3):
            forms = ["[{i}]", "[{i}:{j}]", "[:{j}]", "[{i}:]", "[:]", "[]", "[{i}", "[{i}:{j}", "[{i},{j}]",
                     "['x']", "[{i}:{j}][{i}]"]
            i = self.pick(["0", "-1", "2147483647", "-2147483648", "65536", "3", self.int_expr(d + 1)])
            j = self.pick(["0", "2147483647", "65535", "65536", "-1", "7", self.int_expr(d + 1)])
            return self.pick(forms).format(i=i, j=j)
        i = self.pick(["1", "2", "1+1"])
        j = self.pick(["2", "3", "#'ab'+1"])
        return self.pick(["[{i}]", "[{i}:{j}]", "[:{j}]"]).format(i=i, j=j)

    def str_expr(self, d=0):
        s = self.str_factor(d + 1)
        if self.chance(0.2):
            # Ranges are kept within strings of known length unless the case wants it odd.
            s = self.pick(["'abcdef'", "\"abc\"", "('ab' + 'cd')"]) + self.range_(d)
        if d < 4 and self.chance(0.3):
            s += " + " + self.str_expr(d + 1)
        return s

    def value(self, d=0):
        return self.int_expr(d) if self.chance(0.5) else self.str_expr(d)

    # --- directives ----------------------------------------------------------

    def statement(self):
        if self.bad(0.5):
            return self.pick(["ECHO 1", "echo", "var", "open", "close", "inc", "1", "\"x\"", "inc x, y",
                              "echo 1 2", "var a = a", "$p", "echo 1,", "var x", "var x =", "open f",
                              "open f = 'x'", self.odd_name(), "inryn", "inryn 'a' 'b'", "s[2:1] = ''",
                              "s[0] = 'x'", "s[99] = ''", "i[1] = 'x'", "close i", "inc s", "f = 1",
                              "open " + self.pick(FILE_VARS) + " = 'x.txt', 'r+'"])
        k = self.r.random()
        if k < 0.14:
            defs = []
            for _ in range(self.r.randint(1, 3)):
                if self.chance(0.5):
                    defs.append(self.new_name("n") + " = " + self.int_expr())
                else:
                    defs.append(self.new_name("s") + " = " + self.str_expr())
            return "var " + ", ".join(defs)
        if k < 0.3:
            return "echo " + ", ".join(self.value() for _ in range(self.r.randint(1, 3)))
        if k < 0.35:
            return self.pick(["inc ", "dec "]) + self.int_var()
        if k < 0.45:
            v = self.new_name("f")
            self.opened.append(v)
            mode = self.pick(["r", "w", "a", "R", "W", "A"])
            path = self.read_path() if mode in "rR" else self.write_path()
            mode_s = self.pick(["\"%s\"" % mode, "'%s' + ''" % mode])
            return "open " + v + " = " + self.quote(path) + ", " + mode_s
        if k < 0.49:
            v = self.file_var()
            if v in self.opened and not self.bad():
                self.opened.remove(v)
            return "close " + v
        if k < 0.55:
            return self.pick([self.int_var(), self.str_var()] + ([self.file_var()] if self.opened else []))
        if k < 0.62:
            return self.int_var() + " = " + self.int_expr()
        if k < 0.67:
            return self.str_var() + " = " + self.str_expr()
        if k < 0.72 and self.opened:
            return self.file_var() + " = " + ", ".join(self.str_expr() for _ in range(self.r.randint(1, 3)))
        if k < 0.77:
            return self.str_var() + self.range_(0) + " = " + self.str_expr()
        if k < 0.92:
            kw = self.pick(["inryn", "inryn", "inbody", "inhtml", "intext"])
            return kw + " " + self.quote(self.read_path())
        return "! a note " + self.pick(["", ";", ">", "echo 1"]) + "\n"

    def directive(self):
        stmts = [self.statement() for _ in range(self.r.randint(1, 4))]
        sep = self.pick([";", "; ", ";\n", " ;; "])
        end = self.pick([">", ";>", "\n>"]) if not self.bad() else self.pick(["", ";", " x>"])
        return "<\\" + self.pick(["", " ", "\n"]) + sep.join(stmts) + end

    def declarations(self):
        """Defines the variables of the pools, so that statements find them."""
        parts = ["%s = %d" % (v, k) for k, v in enumerate(INT_VARS)]
        parts += ["%s = 'abcdef'" % v for v in STR_VARS]
        return "<\\var " + ", ".join(parts) + ">"

    def many_vars(self):
        n = self.pick([1000, 1010, 1011, 1012])
        return "".join("<\\var v%d = %d>" % (k, k) for k in range(n))

    # --- document text -------------------------------------------------------

    def plain(self):
        if self.bad(2):
            if self.chance(0.2):
                return "L" * self.long_len()
            return "".join(self.pick(ODD_BYTES + list("abc xyz")) for _ in range(self.r.randint(1, 10)))
        return self.pick(["Hello world", "text", " ", "a & b", "x > y", "it's", "\"q\"", "caf\xe9",
                          "\xe4\xff\x80", "\t", "\r", "\x00", "\n", "\n\n", "para", "\xa3\xa7\xb0"])

    def attrs(self):
        if self.bad():
            return self.pick([" x=\"unterminated", " a='x\\'y'", " \"\\\\\"", " x='>"])
        return self.pick(["", "", " class=\"x\"", " title=\"a>b\"", " \xe9", " style='c'", "\n id=1", "/",
                          " a=\"x\\\"y\""])

    def call(self, depth):
        if not self.rules or self.bad():
            name, formals = self.odd_name() if self.chance(0.3) else self.pick(RULE_NAMES), ["$a"] * self.r.randint(0, 2)
        else:
            name, formals = self.pick(self.rules)
        n = len(formals)
        if self.bad():
            n += self.pick([-1, 1])
        s = "<" + self.pick(["", "", " ", "\n"]) + name
        if n > 0:
            args = [self.pick(["x", "12", "\"\"", "\"a b\"", "\"-1\"", "\"$a\"", "\"^b\"", "\"<b>\"",
                               "\"<\\\\echo 1>\"", "'it s'", "\"x\\ny\"", "\"</b>\"", "\"<b>x\""])
                    for _ in range(n)]
            if self.bad():
                args.append(self.pick(["-1", "$a", "(", ""]))
            s += self.pick(["", " ", "\n"]) + "(" + ", ".join(args) + (")" if not self.bad() else "")
        return s + self.attrs() + (">" if not self.bad() else "")

    def fragment(self, depth):
        k = self.r.random()
        if self.bad(0.5):
            return self.pick(["<", "<=", "< b", "<\"x\">", "<$a>", "</\"x\">", "<>", "<\\", "<body",
                              "<\x01>", "<!-- unterminated", "<!", "<!-", "<pre>x", "</pre", "</x>",
                              "</b x>", "<b", "</", "<\\echo 1", "<b title='x>",
                              "<\\echo 'x\\", "<\\echo \"\\\n"])
        if k < 0.25:
            return self.plain()
        if k < 0.37:
            if self.chance(0.2):
                return "<" + self.pick(VOID_TAGS) + self.attrs() + ">"
            t = self.pick(TAGS)
            inner = self.document(depth + 1, 3) if depth < 6 else ""
            return "<" + t + self.attrs() + ">" + inner + self.pick(["</" + t + ">", "</>", "</ " + t + " >"])
        if k < 0.42:
            return self.pick(["<!-- c -->", "<!-- a-b -- c --->", "<!-->x-->", "<!--->", "<!---->",
                              "<!DOCTYPE html>", "<?xml version=\"1.0\"?>", "< !-- x -->", "<!-- -\n- -->",
                              "<!---\n-->", "<!-- <b> -->"])
        if k < 0.46:
            return self.pick(["<pre>", "<PRE>", "<pre class=x>"]) + self.pick(
                ["<b>&", "x < y", "</Pre>", "\xe9", "a\nb", "< /pre"]) + self.pick(["</pre>", "</ PRE >", "</pre\n>"])
        if k < 0.66:
            return self.call(depth)
        if k < 0.93:
            return self.directive()
        if self.chance(0.3):
            # HTML5 markup: raw text, custom names, omitted end tags, a '<' that opens nothing.
            return self.pick(["<script>a<b</p><!--</script>", "<STYLE a='\\'>x</style\n>", "<script/>",
                              "<style>x", "<my-el:x>y</MY-EL:X>", "<o:p/>", "<ul><li>a<li>b</ul>",
                              "<tr><td>x</table>", "</br>", "<input>", "a < b <= c <5 <_", "<p>x</div>",
                              "<x-", "<a title=\"\\\">"])
        return self.pick(["<3>x</3>", "</>", "<\\>", "<\\;;>", "\n\n<b>\n\n</b>", "<body>x</body>", "<br/>",
                          "< b >x</b>"])

    def document(self, depth=0, n=None):
        if n is None:
            n = self.r.randint(1, 14)
        parts = [self.fragment(depth) for _ in range(self.r.randint(0, n))]
        return "".join(p + self.pick(["", "", " ", "\n", "\n\n"]) for p in parts)

    # --- rule files ----------------------------------------------------------

    def formals(self, n):
        pool = ["$a", "^b", "$c", "^t", "$who", "$1", "$"]
        if self.bad():
            pool += ["^", "$x_y", "$a"]
        return self.r.sample(pool, n) if n <= len(pool) else pool

    def body(self, formals, close):
        if self.bad(0.5):
            k = self.r.random()
            if k < 0.3:
                return "y" * self.pick([65533, 65534, 65535, 65536])
            if k < 0.6 and formals:
                return formals[0] * (65534 // len(formals[0]))
            return "\n" * self.pick([65534, 65535, 65536])
        parts = []
        for _ in range(self.r.randint(0, 6)):
            if formals and self.chance(0.35):
                parts.append(self.pick(formals + ["\\$a", "it's", "\"^b\""]))
            elif self.bad():
                parts.append(self.pick(["$zz", "$", "^"]))
            else:
                parts.append(self.fragment(1))
        return "".join(parts).replace(close, "")

    def rule_name(self):
        if self.bad():
            return self.pick(["", "\"x\"", "$a", "(", self.odd_name()] + [n for n, _ in self.rules])
        for _ in range(5):
            name = self.pick(RULE_NAMES) if self.chance(0.8) else self.odd_name()
            if name not in self.names:
                break
        return name

    def rule_item(self):
        if self.chance(0.1):
            if self.bad():
                return self.pick(["<!DOCTYPE x>", "<! -- x -->", "<!-- unterminated", "<!-", "<!-- x --->"])
            return self.pick(["<!-- note -->", "<  !-- x -->", "<!---->", "<!-- a\nb -->", "<!-- a -- b -->"])
        name = self.rule_name()
        formals = self.formals(self.pick([0, 0, 0, 1, 1, 2, 3]))
        head = "<" + name
        if formals:
            head += "(" + ", ".join(formals) + (")" if not self.bad() else self.pick(["", " ^b)", ",)"]))
        elif self.bad():
            head += "()"
        head += (">" if not self.bad() else "") + self.pick([" = ", "=", " =\n", "\n=\n"])
        if self.bad():
            head += self.pick(["\"x\"", "html", ""])
        self.names.add(name)
        self.rules.append((name, formals))
        if self.chance(0.35):
            tag = self.pick(TAGS + VOID_TAGS) if not self.bad() else self.pick(["", "\"x\"", "pre"])
            attrs = self.pick([" class=\"x\"", "", "\nclass=x", " title=\"a\nb\"", " x=\"y\"", " \xe9"])
            if formals:
                attrs += " id=\"%s\" %s" % (self.pick(formals), self.pick(formals))
            return head + "<" + tag + attrs.replace(">", "") + (">" if not self.bad() else "")
        open_, close = self.pick([("[", "]"), ("{", "}")])
        return head + open_ + self.body(formals, close) + (close if not self.bad() else "")

    def rule_file(self):
        items = [self.rule_item() for _ in range(self.r.randint(0, 8))]
        return "".join(i + self.pick(["\n", "\n", " ", "\r\n", ""]) for i in items)

    # --- mutation ------------------------------------------------------------

    def mutate(self, text, others):
        for _ in range(self.r.randint(1, 6)):
            k = self.r.random()
            n = len(text)
            p = self.r.randint(0, n)
            if k < 0.25 and n:
                p = min(p, n - 1)
                text = text[:p] + chr(ord(text[p]) ^ (1 << self.r.randint(0, 7))) + text[p + 1:]
            elif k < 0.5:
                text = text[:p] + self.pick(ODD_BYTES + TOKENS) + text[p:]
            elif k < 0.65 and n:
                q = min(n, p + self.r.randint(1, 40))
                text = text[:p] + text[q:]
            elif k < 0.8 and n:
                q = min(n, p + self.r.randint(1, 60))
                text = text[:p] + text[p:q] * self.r.randint(2, 5) + text[p:]
            elif k < 0.95:
                o = self.pick(others) or " "
                a = self.r.randint(0, len(o))
                text = text[:p] + o[a:a + self.r.randint(1, 80)] + text[p:]
            else:
                text = text[:p]
        return text


def many_lines(g, doc):
    """A document of about 65536 lines, with something at its very end."""
    n = g.pick([65534, 65535, 65536, 65537])
    tail = g.pick([doc, "<a>", "<\\echo 1>", "<!-- x\n-->", "<b>", "<\\inryn 'd1.txt'>"])
    return "\n" * (n - 1) + tail


def command_line(g, istr):
    """The arguments, built as groups so that an option keeps its own arguments."""
    groups = []
    if g.chance(0.3):
        groups.append(["-v"])
    for opt in ("-p", "-t", "-5", "-n"):
        if g.chance(0.25):
            groups.append([opt])
    if g.chance(0.9):
        groups.append(["-r", "r0.ryn"])
    if g.chance(0.25):
        groups.append(["-r", "r1.ryn"])
    if g.chance(0.05):
        groups.append(["-e"])
    if g.chance(0.1):
        groups.append(["-o", g.pick(["out.html", "d1.txt", "d0.txt", "x.txt"])])
    if not g.bad(10):
        groups.append(["v.txt"])
    for d in ["d0.txt"] + [d for d in ("d1.txt", "d2.txt") if g.chance(0.35)]:
        if g.chance(0.15):
            groups.append([g.pick(["-t", "-h", "-p", "-v", "-e", "-5", "-n"])])
        groups.append([d])
    if g.chance(0.2):
        groups.insert(g.r.randint(0, len(groups)), ["-i", istr, g.pick(["out.html", "i.html", "d0.txt.html"])])
    if g.chance(0.03):
        groups.append(["-e", "-r", "r0.ryn", "d0.txt"])
    if g.bad():
        groups.append([g.pick(["-r", "-o", "-i", "-x", "nofile"])])
    return [a for group in groups for a in group]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", required=True)
    ap.add_argument("--dir", required=True)
    a = ap.parse_args()
    g = Gen(random.Random(a.seed))

    files = {}
    files["r0.ryn"] = g.rule_file()
    files["r1.ryn"] = g.rule_file()
    decl = g.declarations()
    for d in ("d0.txt", "d1.txt", "d2.txt"):
        files[d] = g.document()
    files["v.txt"] = decl if not g.bad(10) else ""
    files["x.txt"] = g.pick(["", "one\ntwo", "line\n", "a<b & c>d\n", "\xe9\x00z\n", "q" * 70000 + "\n",
                             "<html><body bgcolor=x>Hi</body></html>\n", "<body\nx>\n<b>y</b></body>",
                             "\n\n\n", "<\\echo 1>\n", "<html><body\nbgcolor=x", "<body", "a\n<body x='>'>b\n</body>\nc"])

    # Scenarios that plain random choice reaches too seldom.
    k = g.r.random()
    if k < 0.05:
        files["d0.txt"] += "<\\inryn \"d0.txt\">"
    elif k < 0.08:
        files["d0.txt"] += "<\\inryn \"d1.txt\">"
        files["d1.txt"] += "<\\" + g.pick(["inryn", "inbody"]) + " \"d0.txt\">"
    elif k < 0.1:
        files["d0.txt"] = many_lines(g, files["d0.txt"])
    elif k < 0.12:
        files["d0.txt"] = g.many_vars() + files["d0.txt"]
    elif k < 0.18:
        files["d0.txt"] = ("<\\open f = \"d0.txt.html\", \"" + g.pick("rwa") + "\">" + files["d0.txt"] +
                           g.pick(["<\\f>", "<\\f = \"z\">", "<\\close f>", "<\\echo f>", "<\\inhtml \"d0.txt.html\">",
                                   "<\\intext \"d0.txt.html\">", "<\\inryn \"d0.txt.html\">"]))
        g.opened.append("f")
    elif k < 0.22:
        files["d0.txt"] = "\n".join("" if g.chance(0.3) else g.document(0, 2) for _ in range(g.r.randint(2, 30)))
    elif k < 0.24:
        files["d0.txt"] = "\r\n".join(g.document(0, 2) for _ in range(5)) + "\r\r\n"
    elif k < 0.26:
        files["r0.ryn"] += "<deep> = [<deep>]\n<ping($n)> = [<pong($n)>]\n<pong($n)> = [<ping(\"$n\")>]\n"
        files["d0.txt"] += g.pick(["<deep>", "<ping(1)>", "<\\inryn \"d0.txt\">"])
    elif k < 0.3:
        files["r0.ryn"] += "<nl> = [a\nb\nc]\n<nl2($a)> = [$a\n$a]\n"
        files["d0.txt"] = "\n" * g.pick([65532, 65533, 65534, 65535]) + g.pick(["<nl>", "<nl2(x)>", "<nl2(\"\")>"])
    elif k < 0.31:
        files["d0.txt"] = "L" * g.pick([1 << 20, 1 << 24]) + files["d0.txt"]
    elif k < 0.33:
        files["d0.txt"] += "<\\" + "; ".join(["open f%d = 'w.txt', 'w'" % n for n in range(g.pick([10, 1100]))]) + ">"

    if g.chance(0.25):
        names = [n for n in files if n != "v.txt" or g.bad(10)]
        texts = list(files.values())
        for name in g.r.sample(names, g.r.randint(1, 3)):
            files[name] = g.mutate(files[name], texts)

    istr = g.document(0, 4).replace("\x00", "").replace("\n", " ")[:100000]
    args = command_line(g, istr)
    os.makedirs(a.dir, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(a.dir, name), "wb") as f:
            f.write(text.encode("latin-1"))
    os.makedirs(os.path.join(a.dir, "sub"), exist_ok=True)
    with open(os.path.join(a.dir, "args"), "wb") as f:
        f.write(b"".join(x.encode("latin-1") + b"\0" for x in args))
    with open(os.path.join(a.dir, "args.txt"), "w", encoding="latin-1") as f:
        for x in args:
            f.write(repr(x)[:300] + "\n")


if __name__ == "__main__":
    main()
