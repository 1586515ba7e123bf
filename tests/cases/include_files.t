Inclusion: documents processed in place (inryn), document bodies (inbody),
raw copies (inhtml) and preformatted text (intext); nesting and its bound,
state shared across inclusions, progress messages and positions.

### inryn processes a document in place and the group goes on after it
--- file b.txt
<i>b</i>
--- file a.txt
A<\inryn "b.txt"; echo 1>Z
--- args
a.txt
--- out a.txt.html
A<i>b</i>
1Z
--- stderr
Warning. No rule file loaded

### A includes B which includes C, each at the place of its directive
--- file a.txt
a1<\var p = "b"; inryn p + ".txt">a2
--- file b.txt
b1<\inryn "c.txt">b2
--- file c.txt noeol
c
--- args
a.txt
--- out a.txt.html
a1b1c
b2
a2
--- stderr
Warning. No rule file loaded

### variables and open tags cross inclusions both ways
--- file b.txt
</ul><ol><\var v = 3>
--- file a.txt
<ul><\inryn "b.txt"><\echo v></ol>
<\var v = 4>
--- args
a.txt
--- out a.txt.html
<ul></ul><ol>
3</ol>
--- stderr
Warning. No rule file loaded
a.txt:2:13. Error! Variable 'v' already defined
--- status 1

### messages inside an included document are positioned in it
--- file b.txt
b
<\echo nope>
--- file a.txt
a<\inryn "b.txt">
--- args
a.txt
--- out a.txt.html
ab
--- stderr
Warning. No rule file loaded
b.txt:2:7. Error! Expression expected
--- status 1

### a path that cannot be opened, seen with -v
--- table
-- a document that cannot be opened is reported in the including text behind the path, after the progress message
   args -v
   file      |<\inryn "nope.txt">
   out noeol |
   stderr    |ryn 3.2
             |Warning. No rule file loaded
             |a.txt:1:1. Preprocessing file a.txt into file a.txt.html
             |a.txt:1:20. Including and processing html file 'nope.txt'
             |a.txt:1:20. Error! Can't open file 'nope.txt'
   status 1
-- a file to copy that cannot be opened gives no progress message
   args -v
   file      |<\inhtml "nope.txt">
   out noeol |
   stderr    |ryn 3.2
             |Warning. No rule file loaded
             |a.txt:1:1. Preprocessing file a.txt into file a.txt.html
             |a.txt:1:21. Error! Can't open file 'nope.txt'
   status 1

### progress messages of the four inclusions stand just behind each path
--- file b.txt
x
--- file a.txt
<\inryn "b.txt"; inbody "b.txt"; inhtml "b.txt"; intext "b.txt">
--- args
-v
a.txt
--- out a.txt.html
x
 
x
<pre>
x

</pre>

--- stderr
ryn 3.2
Warning. No rule file loaded
a.txt:1:1. Preprocessing file a.txt into file a.txt.html
a.txt:1:17. Including and processing html file 'b.txt'
a.txt:1:33. Including and processing html file 'b.txt'
a.txt:1:49. Including html file 'b.txt'
a.txt:1:65. Including text file 'b.txt'
a.txt:1:1. Ok.

### an empty file adds nothing, except the pre element of intext
--- file e.txt noeol
--- file a.txt
[<\inryn "e.txt">][<\inbody "e.txt">][<\inhtml "e.txt">][<\intext "e.txt">]
--- args
a.txt
--- out a.txt.html
[][][][<pre>

</pre>
]
--- stderr
Warning. No rule file loaded

### a processed file always ends its last line, a copied one does not
--- file b.txt noeol
x
--- file a.txt
[<\inryn "b.txt">][<\inhtml "b.txt">]
--- args
a.txt
--- out a.txt.html
[x
][x]
--- stderr
Warning. No rule file loaded

### inhtml copies bytes unchanged and intext escapes only < and &
--- file b.txt esc
a<b & c>d \xe9 <\\echo 1>
--- file a.txt
<\inhtml "b.txt">|<\intext "b.txt">
--- args
a.txt
--- out a.txt.html esc
a<b & c>d \xe9 <\\echo 1>
|<pre>
a&lt;b &amp; c>d \xe9 &lt;\\echo 1>

</pre>

--- stderr
Warning. No rule file loaded

### a document can copy its own output as written up to the group
--- file a.txt
ab
<\inhtml "a.txt.html">
--- args
a.txt
--- out a.txt.html
ab
ab

--- stderr
Warning. No rule file loaded

### inbody keeps what stands between the body tags and blanks the other lines
--- file b.txt
<html><head><title>T</title></head>
<body bgcolor="white">Hi</body> tail
</html>
--- file a.txt
<\inbody "b.txt">.
--- args
a.txt
--- out a.txt.html
 
Hi
 
.
--- stderr
Warning. No rule file loaded

### inbody over several lines, and a start tag that ends on a later line
--- file b.txt
head
<body
  class="x">Text <\echo 1>
more</body> tail
after
--- file a.txt
<\inbody "b.txt">
--- args
a.txt
--- out a.txt.html
 
 
Text 1
more
 

--- stderr
Warning. No rule file loaded

### inbody without an end tag keeps the rest of the document
--- file b.txt
<html><body>a
b
--- file a.txt
<\inbody "b.txt">
--- args
a.txt
--- out a.txt.html
a
b

--- stderr
Warning. No rule file loaded

### inbody finds only a lower-case body tag
--- file b.txt
<HTML>
<BODY>x</BODY>
</HTML>
--- file a.txt
<\inbody "b.txt">
--- args
a.txt
--- out a.txt.html
 
 
 

--- stderr
Warning. No rule file loaded

### a body start tag without its > is EOF inside a tag in the included file
--- file b.txt
x
<body class="x"
no end
--- file a.txt
<\inbody "b.txt">
--- args
a.txt
--- out a.txt.html noeol
--- stderr
Warning. No rule file loaded
b.txt:1:1. Error! EOF inside a tag
--- status 1

### the group goes on after an inclusion loaded in paragraph mode
--- file b.txt
Title

Some text

last
--- file a.txt
<\inryn "b.txt"; echo 1>
--- args
-p
a.txt
--- out a.txt.html
Title

<p>Some text</p>

last
1
--- stderr
Warning. No rule file loaded

### a document that includes itself stops after 1000 nested inclusions
--- file a.txt
x<\inryn "a.txt">
--- args
a.txt
--- out a.txt.html noeol repeat=1001
x
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! File 'a.txt' nested too deeply: maximum is 1000
--- status 1

### a chain of two documents shares the same bound
--- file a.txt
a<\inryn "b.txt">
--- file b.txt
b<\inryn "a.txt">
--- args
a.txt
--- out a.txt.html noeol repeat=500
ab
--- out a.txt.html noeol
a
--- stderr
Warning. No rule file loaded
a.txt:1:18. Error! File 'b.txt' nested too deeply: maximum is 1000
--- status 1

### rule calls and inclusions count against one nesting bound
--- file r.txt
<inc> = [<\inryn "a.txt">]
--- file a.txt
x<inc>
--- args
-r
r.txt
a.txt
--- out a.txt.html noeol repeat=501
x
--- stderr
a.txt:1:6. Error! Rule <inc> nested too deeply: maximum is 1000
--- status 1

### a path holding a NUL byte opens no file, not even the one its first part names
--- file x
must not be copied
--- file a.txt esc
<\\inhtml "x\0y">
--- args
a.txt
--- out a.txt.html noeol
--- stderr esc
Warning. No rule file loaded
a.txt:1:16. Error! Can't open file 'x\\x00y'
--- status 1

### control bytes in a path are shown as \x escapes in its message, bytes above 127 as they are
An escape sequence in a name would otherwise reach the terminal and drive it.
--- file a.txt esc
<\\inhtml "\x1b[2J\tx\x7f\xc3\xa9">
--- args
a.txt
--- out a.txt.html noeol
--- stderr esc
Warning. No rule file loaded
a.txt:1:22. Error! Can't open file '\\x1b[2J\\x09x\\x7f\xc3\xa9'
--- status 1

### a control byte in the name of a document is shown escaped in the position of its messages too
--- args esc
d\x01.txt
--- stderr esc
Warning. No rule file loaded
d\\x01.txt:1:1. Error! Can't open file 'd\\x01.txt'
--- status 1

### a document of inryn that cannot be opened is reported in the including text behind the path's '>'
--- file a.txt
one
two
three <\inryn "frag/nosuch.ryn" > tail
--- args
a.txt
--- out a.txt.html noeol
one
two
three 
--- stderr
Warning. No rule file loaded
a.txt:3:34. Error! Can't open file 'frag/nosuch.ryn'
--- status 1

### a document of inbody that cannot be opened is reported behind the path's ';'
--- file b.txt
one
two
three <\ inbody "nosuch.txt"; echo 1 >
--- args
b.txt
--- out b.txt.html noeol
one
two
three 
--- stderr
Warning. No rule file loaded
b.txt:3:30. Error! Can't open file 'nosuch.txt'
--- status 1

### a nested inclusion that cannot be opened is reported in the file that includes it
--- file a.txt
a<\inryn "b.txt">
--- file b.txt
b
  <\inbody "c.txt">
--- args
a.txt
--- out a.txt.html noeol
ab
  
--- stderr
Warning. No rule file loaded
b.txt:2:20. Error! Can't open file 'c.txt'
--- status 1

### a file rewritten or appended to through a file variable is included with its new bytes, under any of its names
While the variable is open the file reads as what has reached it so far
(nothing: the writes are buffered); once closed, the inclusions read every
line written. l.txt is a link to f.txt.
--- file f.txt
old
--- link l.txt f.txt
--- file a.txt
<\inhtml "f.txt">[<\inryn "l.txt">]<\open f = "f.txt", "w"; f = "new"; close f>
<\inhtml "l.txt">[<\inryn "f.txt">]<\open f = "f.txt", "a"; f = "more"; close f>
<\intext "f.txt">[<\inryn "l.txt">]<\open f = "f.txt", "w"; f = "open"; inhtml "f.txt"; inryn "l.txt">
<\close f; inhtml "f.txt"; inryn "l.txt">
--- args
a.txt
--- out a.txt.html
old
[old
]
new
[new
]
<pre>
new
more

</pre>
[new
more
]
open
open

--- out f.txt
open
--- stderr
Warning. No rule file loaded

### later documents include the outputs of earlier ones, and a file included before it became an output
a.txt reads c.txt; b.txt then writes c.txt as its output and copies it into
itself twice, each time as written up to there; d.txt and the -i string
read the outputs as they were left.
--- file c.txt
one
--- file a.txt
<\inhtml "c.txt"><\inryn "c.txt">
--- file b.txt
two
<\inhtml "c.txt">
<\inhtml "c.txt">
--- file d.txt
<\inhtml "a.txt.html">[<\inhtml "c.txt">]<\inryn "c.txt">
--- shared
--- args
a.txt
-o
c.txt
b.txt
-o
d.html
d.txt
-i
<\inhtml "c.txt">
e.html
--- out a.txt.html
one
one

--- out c.txt
two
two

two
two


--- out d.html
one
one

[two
two

two
two


]two
two

two
two



--- out e.html
two
two

two
two



--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
b.txt:1:1. Warning. No rule file loaded

### a file included again gives its own lines, whatever an earlier inclusion or mode made of them
inbody blanks the lines outside the body in a.txt only; c.txt, in paragraph
mode, wraps the same file's paragraph for both of its inclusions.
--- file b.txt
top
<body>

Text

more</body>
tail
--- file a.txt
<\inbody "b.txt"; inryn "b.txt">
--- file c.txt
<\inryn "b.txt"; inbody "b.txt">
--- args
a.txt
-p
c.txt
--- out a.txt.html
 


Text

more
 
top
<body>

Text

more</body>
tail

--- out c.txt.html
top
<body>

<p>Text</p>

more</body>
tail
 


<p>Text</p>

more
 

--- stderr
Warning. No rule file loaded
a.txt:1:1. Warning. No rule file loaded
