Markdown inclusions: a file converted to HTML (inmd), a page after its
header (inmdbody), a string (mdecho); raw HTML by confinement; the bytes
under the modes; and the file found, recorded and confined as the other
inclusions' files are.

### inmd writes the HTML of the file, with tables, strikethrough, bare links and task lists
--- file g.md
# Title

| a | b |
|:--|--:|
| ~~x~~ | y |

- [ ] todo
- [x] done, see www.example.org
--- file a.txt
<\inmd "g.md">
--- args
a.txt
--- out a.txt.html
<h1>Title</h1>
<table>
<thead>
<tr>
<th align="left">a</th>
<th align="right">b</th>
</tr>
</thead>
<tbody>
<tr>
<td align="left"><del>x</del></td>
<td align="right">y</td>
</tr>
</tbody>
</table>
<ul>
<li><input type="checkbox" disabled="" /> todo</li>
<li><input type="checkbox" checked="" disabled="" /> done, see <a href="http://www.example.org">www.example.org</a></li>
</ul>

--- stderr
Warning. No rule file loaded

### under -5 a table's columns are aligned by styles, and under -x void elements are closed
--- file t.md
| a |
|:-:|
| b |

***
![x](y.png)
--- file a.txt
<\inmd "t.md">
--- args
-5
a.txt
-x
-o
x.html
a.txt
--- out a.txt.html
<table>
<thead>
<tr>
<th style="text-align: center">a</th>
</tr>
</thead>
<tbody>
<tr>
<td style="text-align: center">b</td>
</tr>
</tbody>
</table>
<hr />
<p><img src="y.png" alt="x" /></p>

--- out x.html
<table>
<thead>
<tr>
<th align="center">a</th>
</tr>
</thead>
<tbody>
<tr>
<td align="center">b</td>
</tr>
</tbody>
</table>
<hr />
<p><img src="y.png" alt="x" /></p>

--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### inmdbody leaves out a page header of either form; lines that are not all keys are text
--- file dashes.md esc
---\ntitle: Post\ntags: a, b\n---\nText *here*.
--- file keys.md
title: Post
date: 2027-01-03

Text.
--- file crlf.md esc
title: Post\r\n\r\nText.\r\n
--- file note.md
Note: this line
is a paragraph.
--- file open.md esc
---\ntitle: no end
--- file a.txt
[<\inmdbody "dashes.md"; inmdbody "keys.md"; inmdbody "crlf.md"; inmdbody "note.md">]
[<\inmdbody "open.md"; inmd "keys.md">]
--- args
a.txt
--- out a.txt.html
[<p>Text <em>here</em>.</p>
<p>Text.</p>
<p>Text.</p>
<p>Note: this line
is a paragraph.</p>
]
[<hr />
<p>title: no end</p>
<p>title: Post
date: 2027-01-03</p>
<p>Text.</p>
]
--- stderr
Warning. No rule file loaded

### inmd of a file whose header a header statement read converts its body, as inhtml copies it
--- file p.md
title: Post

*Body*
--- file a.txt
<\inmd "p.md"; header p. = "p.md", title; echo p.title><\inmd "p.md">
--- args
a.txt
--- out a.txt.html
<p>title: Post</p>
<p><em>Body</em></p>
Post<p><em>Body</em></p>

--- stderr
Warning. No rule file loaded

### mdecho converts a string, and the group goes on after it
--- file a.txt
<\var s = "*" + "x*"; mdecho s + " and `code`"; echo 1>
<\mdecho 1>
--- args
a.txt
--- out a.txt.html
<p><em>x</em> and <code>code</code></p>
1
--- stderr
Warning. No rule file loaded
a.txt:2:11. Error! '1' is not a valid function or variable
--- status 1

### raw HTML and unsafe links are written without -s and left out under -s
--- file r.md
Raw <b onclick="x()">bold</b>, [link](javascript:alert(1)), ![i](data:image/png;base64,AA), [ok](https://e.org)

<div>
block
</div>
--- file a.txt
<\inmd "r.md">
--- args
a.txt
-s
-o
s.html
a.txt
--- out a.txt.html
<p>Raw <b onclick="x()">bold</b>, <a href="javascript:alert(1)">link</a>, <img src="data:image/png;base64,AA" alt="i" />, <a href="https://e.org">ok</a></p>
<div>
block
</div>

--- out s.html
<p>Raw <!-- raw HTML omitted -->bold<!-- raw HTML omitted -->, <a href="">link</a>, <img src="data:image/png;base64,AA" alt="i" />, <a href="https://e.org">ok</a></p>
<!-- raw HTML omitted -->

--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### -m trusts the Markdown that follows it: raw HTML and every link kept under -s, for mdecho too
--- file r.md
<kbd>K</kbd> [j](javascript:go())
--- file a.txt
<\inmd "r.md"; mdecho "<i>x</i>">
--- args
-s
-o
s.html
a.txt
-m
-o
m.html
a.txt
--- out s.html
<p><!-- raw HTML omitted -->K<!-- raw HTML omitted --> <a href="">j</a></p>
<p><!-- raw HTML omitted -->x<!-- raw HTML omitted --></p>

--- out m.html
<p><kbd>K</kbd> <a href="javascript:go()">j</a></p>
<p><i>x</i></p>

--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### bytes 128-255 are ISO 8859-1 and become references, or stay bytes in text mode; under -u UTF-8 is kept
--- file l.md esc
caf\xe9 &hearts; \xc3\xa9\n
--- file a.txt
<\inmd "l.md">
--- args
-o
l.html
a.txt
-x
-o
x.html
a.txt
-t
-o
t.html
a.txt
-h
-u
-o
u.html
a.txt
--- out l.html
<p>caf&eacute; &#9829; &#195;&#169;</p>

--- out x.html
<p>caf&#233; &#9829; &#195;&#169;</p>

--- out t.html esc
<p>caf\xe9 &#9829; \xc3\xa9</p>\n
--- out u.html esc
<p>caf&eacute; \xe2\x99\xa5 \xc3\xa9</p>\n
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### the file is found through -I, recorded by -M and announced under -v; a file read twice is read once
--- file w/here.md
x
--- file inc/i.md
*inc*
--- file w/a.txt
<\inmd "here.md"; inmd "i.md"; inmdbody "here.md">
--- cwd w
--- args
-v
-I
../inc
-M
d.mk
a.txt
--- out w/a.txt.html
<p>x</p>
<p><em>inc</em></p>
<p>x</p>

--- out w/d.mk
a.txt.html: a.txt here.md ../inc/i.md

here.md:
../inc/i.md:
--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:18. Including Markdown file 'here.md'
a.txt:1:31. Including Markdown file '../inc/i.md'
a.txt:1:51. Including Markdown file 'here.md'
a.txt:1:1. Ok.

### a file outside the folder is denied under -s
--- file s.md
secret
--- file w/a.txt
<\inmd "../s.md">
--- cwd w
--- args
-s
a.txt
--- out w/a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! Access denied: '../s.md'
--- status 1

### a file that cannot be opened is reported behind the path
--- file a.txt
<\inmdbody "nope.md">
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
a.txt:1:22. Error! Can't open file 'nope.md'
--- status 1

### under -j the documents convert as they do one after another: one conversion's end does not turn another's extensions off
--- file p.md repeat=200
~~a~~ www.x.org

--- file d1.txt
<\inmd "p.md">
--- file d2.txt
<\inmd "p.md">
--- file d3.txt
<\inmd "p.md">
--- file d4.txt
<\inmd "p.md">
--- file d5.txt
<\inmd "p.md">
--- file d6.txt
<\inmd "p.md">
--- file d7.txt
<\inmd "p.md">
--- file d8.txt
<\inmd "p.md">
--- args
-j
4
d1.txt
d2.txt
d3.txt
d4.txt
d5.txt
d6.txt
d7.txt
d8.txt
--- out d1.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d1.txt.html

--- out d2.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d2.txt.html

--- out d3.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d3.txt.html

--- out d4.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d4.txt.html

--- out d5.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d5.txt.html

--- out d6.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d6.txt.html

--- out d7.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d7.txt.html

--- out d8.txt.html repeat=200
<p><del>a</del> <a href="http://www.x.org">www.x.org</a></p>
--- out d8.txt.html

--- stderr
Warning. No rule file loaded
d1.txt:1:1. Warning. No rule file loaded
d2.txt:1:1. Warning. No rule file loaded
d3.txt:1:1. Warning. No rule file loaded
d4.txt:1:1. Warning. No rule file loaded
d5.txt:1:1. Warning. No rule file loaded
d6.txt:1:1. Warning. No rule file loaded
d7.txt:1:1. Warning. No rule file loaded
