Make dependencies (-M file): each output with its source, the rule files in
force and every file its processing read, written when the run succeeds,
then an empty rule for each file read that is no source or rule file.

### each output lists its source, the rules in force and the files read, in first-read order
The header fragment is read through a rule expansion and includes the
navigation fragment; it is read again later and listed once. The -i output
has no source; after -e only the rule file loaded since is in force.
--- file r1.ryn
<hdr> = [<\ inryn "head.txt" >]
--- file r2.ryn
<em2> = <em>
--- file head.txt
<\ inryn "nav.txt" >
--- file nav.txt
nav
--- file data.txt
line
--- file notes.txt
n
--- file body.html
<body>b</body>
--- file page.txt
<hdr><\ open f = "data.txt", "r"; f; intext "notes.txt"; inryn "head.txt" >
--- file two.txt
<em2>two</em2>
--- args
-M
deps.d
-r
r1.ryn
-r
r2.ryn
page.txt
-e
-r
r2.ryn
two.txt
-i
<\ inbody "body.html" >
s.html
--- out deps.d
page.txt.html: page.txt r1.ryn r2.ryn head.txt nav.txt data.txt notes.txt
two.txt.html: two.txt r2.ryn
s.html: r2.ryn body.html

head.txt:
nav.txt:
data.txt:
notes.txt:
body.html:

### blanks, '#' and '$' are escaped and a long rule is continued
The first document writes the fragment with the awkward name; a file opened
for writing is not listed.
--- file make.txt
<\ open w = "x y$z#.txt", "w"; w = "x"; close w >
--- file an-included-fragment-with-a-rather-long-name.txt
y
--- file another-included-fragment-with-a-long-name.html
z
--- file page.txt
<\ inryn "x y$z#.txt"; inryn "an-included-fragment-with-a-rather-long-name.txt"; inhtml "another-included-fragment-with-a-long-name.html" >
--- shared
--- args
-M
deps.d
make.txt
-o
out put.html
page.txt
--- out deps.d
make.txt.html: make.txt
out\ put.html: page.txt x\ y$$z\#.txt \
 an-included-fragment-with-a-rather-long-name.txt \
 another-included-fragment-with-a-long-name.html

x\ y$$z\#.txt:
an-included-fragment-with-a-rather-long-name.txt:
another-included-fragment-with-a-long-name.html:
--- stderr
Warning. No rule file loaded
make.txt:1:1. Warning. No rule file loaded

### paths stand as the run used them, each once by exact string
A fragment that is also a source file, and the source file read by its own
document, get no empty rule. "./f.txt" and "f.txt" are two paths.
--- file f.txt
f
--- file page.txt
<\ inryn "f.txt"; inryn "./f.txt"; inryn "page2.txt" >
--- file page2.txt
<\ inhtml "page.txt" >
--- args
-M
deps.d
-r
r.ryn
page.txt
f.txt
--- file r.ryn
<x> = <b>
--- out deps.d
page.txt.html: page.txt r.ryn f.txt ./f.txt page2.txt
f.txt.html: f.txt r.ryn

./f.txt:
page2.txt:

### open with R is a read; files opened for writing are not listed
--- file in.txt
i
--- file page.txt
<\ open a = "in.txt", "R"; open b = "w.txt", "w"; open c = "x.txt", "a" >
--- args
-M
deps.d
page.txt
--- out deps.d
page.txt.html: page.txt in.txt

in.txt:
--- stderr
Warning. No rule file loaded

### an output written twice keeps its last record, in the place of the first
--- file a.txt
<\ inhtml "fa.txt" >
--- file b.txt
<\ inhtml "fb.txt" >
--- file c.txt
c
--- file fa.txt
--- file fb.txt
--- args
-M
deps.d
-o
out.html
a.txt
-o
c.html
c.txt
-o
out.html
b.txt
--- out deps.d
out.html: b.txt fb.txt
c.html: c.txt

fb.txt:
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
c.txt:1:1. Warning. No rule file loaded

### outputs before the first -M are not recorded, and a second -M takes every record
--- file a.txt
a
--- file b.txt
b
--- file c.txt
c
--- args
a.txt
-M
first.d
b.txt
-M
second.d
c.txt
--- missing first.d
--- out second.d
b.txt.html: b.txt
c.txt.html: c.txt
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded

### a run without outputs writes an empty file
--- args
-M
deps.d
--- out deps.d

### a failing run leaves the file as it was
--- file deps.d
old: rule
--- file page.txt
<\ inryn "f.txt" >
--- file f.txt
<\ nope >
--- args
-M
deps.d
page.txt
--- out deps.d
old: rule
--- stderr
Warning. No rule file loaded
f.txt:1:8. Error! 'nope' is not a valid function or variable
--- status 1

### a path holding a line end cannot be written, and the file stays as it was
--- file deps.d
old: rule
--- file page.txt
p
--- args esc
-M
deps.d
-o
a\nb.html
page.txt
--- out deps.d
old: rule
--- stderr esc
Warning. No rule file loaded
page.txt:1:1. Error! Can't write dependency of 'a\\x0ab.html'
--- status 1

### a name that make or ninja would read otherwise is refused when the file would be written
Each document creates a file with a hostile name, then reads it, so that it
would be recorded.
--- table
-- ':' starts a list of targets
   args      -M d.d
   file      |<\ open f = "x:y", "w"; close f; open f = "x:y", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'x:y'
   status 1
-- ';' starts a recipe and '=' an assignment: the name that gave out.html a recipe
   args      -M d.d
   file      |<\ open f = "V=x;+touch${IFS}PWNED", "w"; close f; open f = "V=x;+touch${IFS}PWNED", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'V=x;+touch${IFS}PWNED'
   status 1
-- '|' starts the order-only prerequisites
   args      -M d.d
   file      |<\ open f = "a|b", "w"; close f; open f = "a|b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a|b'
   status 1
-- '%' makes a pattern rule
   args      -M d.d
   file      |<\ open f = "50%", "w"; close f; open f = "50%", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of '50%'
   status 1
-- '*' is a glob
   args      -M d.d
   file      |<\ open f = "*.txt", "w"; close f; open f = "*.txt", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of '*.txt'
   status 1
-- '?' is a glob
   args      -M d.d
   file      |<\ open f = "a?", "w"; close f; open f = "a?", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a?'
   status 1
-- '[' and ']' are globs
   args      -M d.d
   file      |<\ open f = "[x]", "w"; close f; open f = "[x]", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of '[x]'
   status 1
-- ']' alone is refused as well
   args      -M d.d
   file      |<\ open f = "x]", "w"; close f; open f = "x]", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'x]'
   status 1
-- a tab splits the name
   args      -M d.d
   file      |<\ open f = "a\tb", "w"; close f; open f = "a\tb", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a\x09b'
   status 1
-- a blank at the end is dropped with the line's trailing blanks, its escape read as part of the name
   args      -M d.d
   file      |<\ open f = "a ", "w"; close f; open f = "a ", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a '
   status 1
-- a backslash escapes the byte after it, a line end when it is the last
   args      -M d.d
   file      |<\ open f = "back\\", "w"; close f; open f = "back\\", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'back\'
   status 1
-- a single quote ends a name for ninja
   args      -M d.d
   file      |<\ open f = "it's", "w"; close f; open f = "it's", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'it's'
   status 1
-- a double quote ends a name for ninja
   args      -M d.d
   file      |<\ open f = "say \"x\"", "w"; close f; open f = "say \"x\"", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'say "x"'
   status 1
-- '&' ends a name for ninja
   args      -M d.d
   file      |<\ open f = "a&b", "w"; close f; open f = "a&b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a&b'
   status 1
-- '<' ends a name for ninja
   args      -M d.d
   file      |<\ open f = "a<b", "w"; close f; open f = "a<b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a<b'
   status 1
-- '>' ends a name for ninja
   args      -M d.d
   file      |<\ open f = "a>b", "w"; close f; open f = "a>b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a>b'
   status 1
-- '^' ends a name for ninja
   args      -M d.d
   file      |<\ open f = "a^b", "w"; close f; open f = "a^b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a^b'
   status 1
-- '`' ends a name for ninja
   args      -M d.d
   file      |<\ open f = "a`b", "w"; close f; open f = "a`b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a`b'
   status 1
-- '.' and an upper-case letter may name a special target
   args      -M d.d
   file      |<\ open f = ".IGNORE", "w"; close f; open f = ".IGNORE", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of '.IGNORE'
   status 1
-- a leading '~' is a home folder
   args      -M d.d
   file      |<\ open f = "~root", "w"; close f; open f = "~root", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of '~root'
   status 1
-- x(y) is the member y of the archive x
   args      -M d.d
   file      |<\ open f = "lib(m.o)", "w"; close f; open f = "lib(m.o)", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'lib(m.o)'
   status 1
-- any other control byte ends a name for ninja
   args      -M d.d
   file esc  |<\\ open f = "a\x01b", "w"; close f; open f = "a\x01b", "r" >
   out       |
   stderr    |Warning. No rule file loaded
             |a.txt:1:1. Error! Can't write dependency of 'a\x01b'
   status 1

### names that both make and ninja read as written are kept
--- file page.txt esc
<\\ open f = ".hidden", "w"; close f; open f = ".hidden", "r"; close f; open g = "photo (1).jpg", "w" >
<\\ close g; inhtml "photo (1).jpg"; open f = "a~b,c@d+e!f{g}-h", "w"; close f; inhtml "a~b,c@d+e!f{g}-h" >
<\\ open f = "x()", "w"; close f; inhtml "x()"; open f = "(y)", "w"; close f; inhtml "(y)" >
<\\ open f = "caf\xc3\xa9", "w"; close f; inhtml "caf\xc3\xa9" >
--- args
-M
deps.d
page.txt
--- out deps.d esc
page.txt.html: page.txt .hidden photo\\ (1).jpg a~b,c@d+e!f{g}-h x() (y) caf\xc3\xa9

.hidden:
photo\\ (1).jpg:
a~b,c@d+e!f{g}-h:
x():
(y):
caf\xc3\xa9:
--- stderr
Warning. No rule file loaded

### a dependency file that is a link is not replaced, nor is the file it points to written
--- file target.txt
kept
--- link deps.d target.txt
--- file page.txt
p
--- args
-M
deps.d
page.txt
--- out target.txt
kept
--- stderr
Warning. No rule file loaded
page.txt:1:1. Error! Can't open file 'deps.d'
--- status 1

### a dependency file that cannot be written
--- file page.txt
p
--- args
-M
nofolder/deps.d
page.txt
--- out page.txt.html
p
--- stderr
Warning. No rule file loaded
page.txt:1:1. Error! Can't open file 'nofolder/deps.d'
--- status 1

### a path found through -I is recorded as found
--- file inc/h.txt
h
--- file page.txt
<\ inryn "h.txt" >
--- args
-I
inc
-M
deps.d
page.txt
--- out deps.d
page.txt.html: page.txt inc/h.txt

inc/h.txt:
--- stderr
Warning. No rule file loaded

### -M as the last argument is the usage error
--- args
-M
--- stderr esc
Error! Usage:\t ryn [option] file1 [... [option] filen]

--- status 1

### a file that several outputs include is listed for each of them
--- file h.txt
h
--- file a.txt
<\inryn "h.txt">
--- file b.txt
<\inhtml "h.txt"><\intext "h.txt">
--- args
-M
deps.d
a.txt
b.txt
-i
<\inryn "h.txt">
s.html
--- out deps.d
a.txt.html: a.txt h.txt
b.txt.html: b.txt h.txt
s.html: h.txt

h.txt:
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded

### -d writes one file per output beside it, listing only what that output read
The argument file is the command line's, not read by either output; -M
lists it, -d does not.
--- file r.ryn
<hdr> = [<\ inryn "head.txt" >]
--- file head.txt
head
--- file nav.txt
nav
--- file a.txt
<hdr>a
--- file b.txt
<\ inryn "nav.txt" >b
--- file list
b.txt
-i
<\ inryn "nav.txt" >
out/s.html
-o
out/a.html
a.txt
--- dir out
--- args
-M
all.d
-r
r.ryn
-d
@list
--- out out/a.html.d
out/a.html: a.txt r.ryn head.txt

head.txt:
--- out out/s.html.d
out/s.html: r.ryn nav.txt

nav.txt:
--- out b.txt.html.d
b.txt.html: b.txt r.ryn nav.txt

nav.txt:
--- out all.d
b.txt.html: b.txt r.ryn list nav.txt
out/s.html: r.ryn list nav.txt
out/a.html: a.txt r.ryn list head.txt

list:
nav.txt:
head.txt:

### -d acts on the outputs after it; a failing document leaves the files of those before it
--- file a.txt
<\ inryn "x.txt" >
--- file x.txt
x
--- file b.txt
b
--- file c.txt
<\ nope >
--- file c.txt.html.d
old
--- args
a.txt
-d
b.txt
c.txt
b.txt
--- out a.txt.html
x

--- missing a.txt.html.d
--- out b.txt.html.d
b.txt.html: b.txt
--- out c.txt.html.d
old
--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded
c.txt:1:8. Error! 'nope' is not a valid function or variable
--- status 1

### a dependency file of -d that cannot be written ends the run after its output
--- file a.txt
a
--- dir a.txt.html.d
--- args
-d
a.txt
--- out a.txt.html
a
--- stderr
Warning. No rule file loaded
a.txt:2:1. Error! Can't open file 'a.txt.html.d'
--- status 1
